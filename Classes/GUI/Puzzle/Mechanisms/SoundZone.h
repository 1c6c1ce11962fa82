#pragma once

#include "Core/Ref.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"
#include "GUI/Puzzle/Obstacles/BaseObsControl.h"

#include <string>
#include <type_traits>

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
class LoopSoundZone : public SoundZone {
public:
    // Whether the loop still starts once the result form is up; the later levels' zones go straight to the sound
    // manager and are heard there too.
    enum class OverResult { Silent, Heard };

    LoopSoundZone(const char* numberKey, const char* soundPrefix, OverResult overResult = OverResult::Silent)
        : numberKey(numberKey)
        , soundPrefix(soundPrefix)
        , overResult(overResult)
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
    OverResult overResult = OverResult::Silent;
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
