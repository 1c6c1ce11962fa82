#pragma once

#include "GUI/Puzzle/Mechanisms/LookNeeds.h"
#include "GUI/Puzzle/Obstacles/BaseObsControl.h"

// A band of fire sprites flowing for ever; touching them kills, in every frame she touches them, through every
// death and revive, with no check point to arm them again. A tap on them does nothing and goes on to what lies
// beneath.
class HuoYanJingLingInLevel11ObsControl : public vuq::Creatable<HuoYanJingLingInLevel11ObsControl, BaseObsControl> {
public:
    using LookNeeds = lookneeds::Needs<lookneeds::Animation<"liujiang">>;

    void initWithValueArr(engine::ValueMap& values) override;
};
