#pragma once

#include "Core/Ref.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"
#include "GUI/Puzzle/Obstacles/BaseObsControl.h"

#include <string>
#include <type_traits>
#include <utility>

// An unseen rectangle of the map that makes a mechanism audible only while the heroine is inside it: a trigger
// with no callback, which asks every frame whether her box meets its own; her death silences it at once.
class SoundZone : public BaseObsControl {
public:
    void otherRelationWithRoleInUpdate(float dt) override;
    void roleDiedCall() override { heroineInside(false); }

protected:
    virtual void heroineInside(bool inside) = 0;
};

// A zone with a loop of its own, named by a prefix and the zone's number key ("<prefix><number>"), so that
// each zone of a level plays its own loop. Entering while the loop plays does not start it again. Without its
// number a zone has no loop of its own, so the level's class declares the key:
//
//     class BubbleZone : public vuq::Creatable<BubbleZone, LoopSoundZone> {
//     public:
//         using MapNeeds = mapneeds::Key<"duqiTag">;
//         BubbleZone() : Creatable("duqiTag", "duqishuipaoLevel2_") { }
//     };
//
// A zone whose loop goes on under the result form says so as it is made: `Creatable("zhaozeTag",
// "zhaoZeSound", LoopSoundZone::AfterTheResult::Heard)`.
class LoopSoundZone : public SoundZone {
public:
    enum class AfterTheResult { Silent, Heard };

    LoopSoundZone(const char* numberKey, const char* soundPrefix, AfterTheResult afterResult = AfterTheResult::Silent)
        : numberKey(numberKey)
        , soundPrefix(soundPrefix)
        , afterResult(afterResult)
    { }

    void initWithValueArr(engine::ValueMap& values) override;
    void playLoop();
    void stopLoop();
    const std::string& getSoundName() const { return soundName; }

protected:
    void heroineInside(bool inside) override;

private:
    const char* numberKey = "";
    const char* soundPrefix = "";
    AfterTheResult afterResult = AfterTheResult::Silent;
    std::string soundName;
};

// A zone that lets its partner mechanism be heard while she is inside, by the partner's
// `setCanPlaySound(bool)`. The partner, named by the zone's key, must be a `Partner` of the list, which the
// runner checks as it loads the part; at play it is found once and kept, and a name that finds nothing is tried
// again at the next call.
//
//     class SlabZone : public vuq::Creatable<SlabZone, PartnerSoundZone<Slab, ObsList::Solid, "upDownStoneName">> { };
template <class Partner, ObsList List, mapneeds::Name NameKey> class PartnerSoundZone : public SoundZone {
public:
    using MapNeeds = std::conditional_t<List == ObsList::Solid, mapneeds::Solid<NameKey, Partner>,
        mapneeds::Trigger<NameKey, Partner>>;

    void initWithValueArr(engine::ValueMap& values) override
    {
        SoundZone::initWithValueArr(values);
        partnerName = mapvalue::readText(values, std::string(NameKey.view()));
    }
    void setCanPlaySound(bool on)
    {
        if (!partner.get())
            partner = List == ObsList::Solid ? findSolid<Partner>(partnerName) : findTrigger<Partner>(partnerName);
        if (Partner* found = partner.get())
            found->setCanPlaySound(on);
    }
    Partner* getPartner() const { return partner.get(); }

protected:
    void heroineInside(bool inside) override { setCanPlaySound(inside); }

private:
    std::string partnerName;
    engine::WeakPtr<Partner> partner;
};

// A zone with a loop of its own that is heard while she is inside and its partner allows it, by the partner's
// answer to `Heard` each time she is inside; while the partner does not allow it, the loop stops. The partner
// is named by the zone's key, checked as it loads and found as a partner zone finds its own. A level names the
// loop when it is built, or from its values in `initWithValueArr`:
//
//     class SnoreZone
//         : public vuq::Creatable<SnoreZone, PartnerLoopSoundZone<Dog, ObsList::Trigger, "dogName", &Dog::isAsleep>> {
//     public:
//         SnoreZone() : Creatable("snore") { }
//     };
template <class Partner, ObsList List, mapneeds::Name NameKey, bool (Partner::*Heard)() const>
class PartnerLoopSoundZone : public SoundZone {
public:
    using MapNeeds = std::conditional_t<List == ObsList::Solid, mapneeds::Solid<NameKey, Partner>,
        mapneeds::Trigger<NameKey, Partner>>;

    explicit PartnerLoopSoundZone(std::string soundName = {})
        : soundName(std::move(soundName))
    { }

    void initWithValueArr(engine::ValueMap& values) override
    {
        SoundZone::initWithValueArr(values);
        partnerName = mapvalue::readText(values, std::string(NameKey.view()));
    }
    void playLoop()
    {
        if (!partner.get())
            partner = List == ObsList::Solid ? findSolid<Partner>(partnerName) : findTrigger<Partner>(partnerName);
        Partner* found = partner.get();
        if (!found || !(found->*Heard)()) {
            stopLoop();
            return;
        }
        // Through the stage, and not again while it plays, so that entering again does not restart it.
        playUnlessPlaying(SoundRoad::Stage, soundName);
    }
    void stopLoop() { stopTheSound(soundName); }
    const std::string& getSoundName() const { return soundName; }

protected:
    void heroineInside(bool inside) override
    {
        if (inside)
            playLoop();
        else
            stopLoop();
    }
    void setSoundName(std::string name) { soundName = std::move(name); }

private:
    std::string partnerName;
    engine::WeakPtr<Partner> partner;
    std::string soundName;
};
