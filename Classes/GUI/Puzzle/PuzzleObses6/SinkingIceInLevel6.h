#pragma once

#include "GUI/Puzzle/Mechanisms/SinkingPlatform.h"

// An ice floe that sinks down to its floor while she stands on it and floats back up when she leaves, or at a
// revive.
class CaiChenIceInLevel6ObsControl : public vuq::Creatable<CaiChenIceInLevel6ObsControl, SinkingPlatformObsControl> {
public:
    using MapNeeds
        = mapneeds::Needs<mapneeds::Key<"moveDownSpeedy">, mapneeds::Key<"moveUpSpeedy">, mapneeds::Key<"downPosy">>;

    CaiChenIceInLevel6ObsControl()
        : Creatable(Rule{"moveDownSpeedy", "moveUpSpeedy", "downPosy", nullptr, true})
    { }
};
