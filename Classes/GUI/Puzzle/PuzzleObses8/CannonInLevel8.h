#pragma once

#include "GUI/Puzzle/Mechanisms/Cannon.h"
#include "GUI/Puzzle/Mechanisms/SmallSpider.h"
#include "GUI/Puzzle/Mechanisms/SoundZone.h"

// The shell of the eighth level's cannon: a hidden template and its flying copies.
class PaoDanInLevel8ObsControl : public vuq::Creatable<PaoDanInLevel8ObsControl, CannonShellObsControl> {
protected:
    CannonShellObsControl* newShell() const override { return createInst(); }
};

// The cannon of the eighth level: never in her way, it starts firing by itself ten seconds after the part
// loads and goes on for as long as the part lives.
class DaPaoInLevel8ObsControl : public vuq::Creatable<DaPaoInLevel8ObsControl, CannonObsControl> {
public:
    using MapNeeds = mapneeds::Needs<mapneeds::Trigger<"paoDanName", PaoDanInLevel8ObsControl>>;
    static constexpr const char* kShotSound = "kaipaoLevel8";
    static constexpr float kFirstShotSeconds = 10;

    DaPaoInLevel8ObsControl()
        : Creatable(kShotSound)
    { }

    void initWithValueArr(engine::ValueMap& values) override;
};

// Where the cannon's shot is heard.
class DaPaoSoundControlInLevel8ObsControl
    : public vuq::Creatable<DaPaoSoundControlInLevel8ObsControl,
          PartnerSoundZone<DaPaoInLevel8ObsControl, ObsList::Trigger, "dapaoObsname">> { };

// The small spider of the eighth level, reached by overlap in the trigger list.
class SmallSpiderInLevel8ObsControl : public vuq::Creatable<SmallSpiderInLevel8ObsControl, SmallSpiderObsControl> { };
