#pragma once

#include "GUI/Puzzle/Obstacles/BaseObsControl.h"

// A still, deadly thing the heroine must not touch: the abyss, deadly water, spikes, a poisoned block. Its
// first contact kills her and disarms it, so that standing on it kills once; every revive arms it again, at
// whatever save point. The abyss, the water and the levels' spikes and blocks are this with their own names.
class OneShotHazard : public BaseObsControl {
public:
    void initWithValueArr(engine::ValueMap& values) override;
};
