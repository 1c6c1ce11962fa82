#pragma once

#include "GUI/Puzzle/Mechanisms/Windmill.h"

// The fourth level's windmill: its wheel takes touches from the start, and the plank takes up the wheel's
// angle every frame the wheel is held.
class FengLunInLevel4ObsControl : public vuq::Creatable<FengLunInLevel4ObsControl, WindmillObsControl> {
public:
    static constexpr const char* kTurnSound = "fengLunRotaLevel4";

protected:
    const char* turnSound() const override { return kTurnSound; }
    PlankFollows plankFollows() const override { return PlankFollows::EachFrame; }
    bool wheelTouchableAtStart() const override { return true; }
};
