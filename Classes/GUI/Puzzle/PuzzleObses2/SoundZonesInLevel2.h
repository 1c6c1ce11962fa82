#pragma once

#include "GUI/Puzzle/Mechanisms/SoundZone.h"
#include "GUI/Puzzle/PuzzleObses2/CrushingStoneInLevel2.h"
#include "GUI/Puzzle/PuzzleObses2/PoisonDripInLevel2.h"

// The bubbling of a gas vent, a loop of its own for each vent ("duqishuipaoLevel2_<tag>").
class DuQiShuiPaoSoundChuFaInLevel2ObsControl
    : public vuq::Creatable<DuQiShuiPaoSoundChuFaInLevel2ObsControl, LoopSoundZone> {
public:
    using MapNeeds = mapneeds::Key<"duqiTag">;

    DuQiShuiPaoSoundChuFaInLevel2ObsControl()
        : Creatable("duqiTag", "duqishuipaoLevel2_")
    { }
    void playDuQiSound() { playLoop(); }
    void stopDuQiSound() { stopLoop(); }
};

// The zone of a crushing slab.
class upDownStoneSoundControlInLevel2ObsControl
    : public vuq::Creatable<upDownStoneSoundControlInLevel2ObsControl,
          PartnerSoundZone<UpDownMoveShiTaiInLevel2ObsControl, ObsList::Solid, "upDownStoneName">> { };

// The zone of a poison drip, whose splash it lets be heard.
class DuYeYinXiaoStartInLevel2ObsControl
    : public vuq::Creatable<DuYeYinXiaoStartInLevel2ObsControl,
          PartnerSoundZone<DuYeInLevel2ObsControl, ObsList::Trigger, "duyeObsName">> { };

// The zone of a falling-rock trap.
class FallRockJiGuanSoundControlInLevel2ObsControl
    : public vuq::Creatable<FallRockJiGuanSoundControlInLevel2ObsControl,
          PartnerSoundZone<FallRockJiGuanInLevel2ObsControl, ObsList::Solid, "fallRockName">> { };
