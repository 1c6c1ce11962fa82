#pragma once

#include "Core/Ref.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"
#include "GUI/Puzzle/Obstacles/BaseObsControl.h"
#include "GUI/Puzzle/PuzzleObses2/CrushingStoneInLevel2.h"
#include "GUI/Puzzle/PuzzleObses2/PoisonDripInLevel2.h"

#include <string>

// An unseen rectangle of the map that makes a mechanism audible only while the heroine is inside it. It
// asks every frame whether her box meets its own; her death silences it at once.
class SoundZoneInLevel2 : public BaseObsControl {
public:
    void otherRelationWithRoleInUpdate(float dt) override;
    void roleDiedCall() override { heroineInside(false); }

protected:
    virtual void heroineInside(bool inside) = 0;
};

// The bubbling of a gas vent, a loop of its own for each vent ("duqishuipaoLevel2_<tag>").
class DuQiShuiPaoSoundChuFaInLevel2ObsControl
    : public vuq::Creatable<DuQiShuiPaoSoundChuFaInLevel2ObsControl, SoundZoneInLevel2> {
public:
    void initWithValueArr(engine::ValueMap& values) override;
    void playDuQiSound();
    void stopDuQiSound();

protected:
    void heroineInside(bool inside) override;

private:
    int duqiTag = 0;
    std::string soundName;
};

// A zone that lets its partner mechanism thud and shake the screen while she is inside. The partner is
// found by name once and kept; a name that finds nothing is tried again at the next call.
template <class Partner, ObsList List> class PartnerSoundZone : public SoundZoneInLevel2 {
public:
    explicit PartnerSoundZone(const char* nameKey)
        : nameKey(nameKey)
    { }

    void initWithValueArr(engine::ValueMap& values) override
    {
        SoundZoneInLevel2::initWithValueArr(values);
        partnerName = mapvalue::readText(values, nameKey);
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
    const char* nameKey = "";
    std::string partnerName;
    engine::WeakPtr<Partner> partner;
};

// The zone of a crushing slab.
class upDownStoneSoundControlInLevel2ObsControl
    : public vuq::Creatable<upDownStoneSoundControlInLevel2ObsControl,
          PartnerSoundZone<UpDownMoveShiTaiInLevel2ObsControl, ObsList::Solid>> {
public:
    upDownStoneSoundControlInLevel2ObsControl()
        : Creatable("upDownStoneName")
    { }
};

// The zone of a poison drip, whose splash it lets be heard.
class DuYeYinXiaoStartInLevel2ObsControl : public vuq::Creatable<DuYeYinXiaoStartInLevel2ObsControl,
                                               PartnerSoundZone<DuYeInLevel2ObsControl, ObsList::Trigger>> {
public:
    DuYeYinXiaoStartInLevel2ObsControl()
        : Creatable("duyeObsName")
    { }
};

// The zone of a falling-rock trap.
class FallRockJiGuanSoundControlInLevel2ObsControl
    : public vuq::Creatable<FallRockJiGuanSoundControlInLevel2ObsControl,
          PartnerSoundZone<FallRockJiGuanInLevel2ObsControl, ObsList::Solid>> {
public:
    FallRockJiGuanSoundControlInLevel2ObsControl()
        : Creatable("fallRockName")
    { }
};
