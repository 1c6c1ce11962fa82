#pragma once

#include "GUI/Puzzle/Obstacles/BaseObsControl.h"

// The castle's gate at the end of the first part: her first touch takes the stage on to the second part.
class CanstalInLevel5ObsControl : public vuq::Creatable<CanstalInLevel5ObsControl, BaseObsControl> {
public:
    static constexpr int kNextPart = 2;

    void initWithValueArr(engine::ValueMap& values) override;
    void gotoStep2();
};

// A marker of the way into the second part; it does nothing of its own.
class GoToStep2InLevel5ObsControl : public vuq::Creatable<GoToStep2InLevel5ObsControl, BaseObsControl> { };
