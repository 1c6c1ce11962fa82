#pragma once

#include "GUI/Puzzle/Mechanisms/SlidingGate.h"

// The iron garden gate, which slides away when the gate dog falls asleep.
class HuaYuanTieMenInLevel5ObsControl : public vuq::Creatable<HuaYuanTieMenInLevel5ObsControl, SlidingGateObsControl> {
public:
    static constexpr const char* kDoorSound = "doorOpenLevel5";

    HuaYuanTieMenInLevel5ObsControl()
        : Creatable(kDoorSound)
    { }

    void tieMenBeOpend() { open(); }
};
