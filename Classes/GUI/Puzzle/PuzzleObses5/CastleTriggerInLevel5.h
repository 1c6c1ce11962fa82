#pragma once

#include "GUI/Puzzle/Mechanisms/NextPartTrigger.h"
#include "GUI/Puzzle/Obstacles/BaseObsControl.h"

// The castle's gate at the end of the first part: her first touch takes the stage on to the second part.
class CanstalInLevel5ObsControl : public vuq::Creatable<CanstalInLevel5ObsControl, NextPartTrigger> {
public:
    static constexpr int kNextPart = 2;

    CanstalInLevel5ObsControl()
        : Creatable(kNextPart)
    { }
    void gotoStep2() { gotoNextPart(); }
};

// A marker of the way into the second part; it does nothing of its own.
class GoToStep2InLevel5ObsControl : public vuq::Creatable<GoToStep2InLevel5ObsControl, BaseObsControl> { };
