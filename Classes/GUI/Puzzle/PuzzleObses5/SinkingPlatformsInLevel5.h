#pragma once

#include "GUI/Puzzle/Mechanisms/SinkingPlatform.h"

// A beam over the water that sinks without limit while she stands on it, creaking as it goes, and floats
// back up when she leaves.
class CaiDownHengMuInLevel5ObsControl
    : public vuq::Creatable<CaiDownHengMuInLevel5ObsControl, SinkingPlatformObsControl> {
public:
    using MapNeeds = mapneeds::Needs<mapneeds::Key<"downSpeedy">, mapneeds::Key<"upSpeedy">>;
    static constexpr const char* kCreak = "shuilaodiaoqiaoLevel5";

    CaiDownHengMuInLevel5ObsControl()
        : Creatable(Rule{"downSpeedy", "upSpeedy", nullptr, kCreak, false})
    { }
};

// A floating wooden block that sinks down to its floor while she stands on it, silently, and starts rising
// at a revive.
class PiaoFuMuKuaiInLevel5ObsControl
    : public vuq::Creatable<PiaoFuMuKuaiInLevel5ObsControl, SinkingPlatformObsControl> {
public:
    using MapNeeds
        = mapneeds::Needs<mapneeds::Key<"moveDownSpeedy">, mapneeds::Key<"moveUpSpeedy">, mapneeds::Key<"downPosy">>;

    PiaoFuMuKuaiInLevel5ObsControl()
        : Creatable(Rule{"moveDownSpeedy", "moveUpSpeedy", "downPosy", nullptr, true})
    { }
};
