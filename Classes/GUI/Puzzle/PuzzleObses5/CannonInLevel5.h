#pragma once

#include "GUI/Puzzle/Mechanisms/Cannon.h"
#include "GUI/Puzzle/Mechanisms/SoundZone.h"

#include <string>

// The shell of the fifth level's cannon: a hidden template and its flying copies.
class PaoDanInLevel5ObsControl : public vuq::Creatable<PaoDanInLevel5ObsControl, CannonShellObsControl> {
protected:
    CannonShellObsControl* newShell() const override { return createInst(); }
};

// The cannon of the fifth level, a solid body; its start trigger sets it firing.
class DaPaoInLevel5ObsControl : public vuq::Creatable<DaPaoInLevel5ObsControl, CannonObsControl> {
public:
    using MapNeeds = mapneeds::Needs<mapneeds::Trigger<"paoDanName", PaoDanInLevel5ObsControl>>;
    static constexpr const char* kShotSound = "kaipaoLevel5";

    DaPaoInLevel5ObsControl()
        : Creatable(kShotSound)
    { }
};

// Where the cannon's shot is heard.
class DaPaoSoundControlLevel5ObsControl
    : public vuq::Creatable<DaPaoSoundControlLevel5ObsControl,
          PartnerSoundZone<DaPaoInLevel5ObsControl, ObsList::Solid, "dapaoobsname">> { };

// The place whose first touch starts the cannon; it never starts it again.
class StartDaPaoNodeInLevel5ObsControl : public vuq::Creatable<StartDaPaoNodeInLevel5ObsControl, BaseObsControl> {
public:
    using MapNeeds = mapneeds::Needs<mapneeds::Solid<"dapaoName", DaPaoInLevel5ObsControl>>;

    void initWithValueArr(engine::ValueMap& values) override;

private:
    std::string cannonName;
};
