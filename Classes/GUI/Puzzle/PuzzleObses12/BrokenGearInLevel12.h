#pragma once

#include "GUI/Puzzle/Mechanisms/LookNeeds.h"
#include "GUI/Puzzle/Mechanisms/PictureHazard.h"

// A broken gear that turns for ever, a hidden box inside it orbiting with the turn: touching the box kills.
// After its start delay the look's own animation plays as well, in a loop.
class PoSuiChiLunInLevel12ObsControl : public vuq::Creatable<PoSuiChiLunInLevel12ObsControl, PictureHazardObsControl> {
public:
    using LookNeeds
        = lookneeds::Needs<lookneeds::Child<"Image_2/bitiColImag">, lookneeds::Animation<"chilunyundongAnim">>;

    // One whole turn a second, clockwise.
    static constexpr float kTurnSeconds = 1.0f;

    void initWithValueArr(engine::ValueMap& values) override;
    // The gear's own frame events change nothing.
    void animFrameCall(engine::Frame* frame);
};
