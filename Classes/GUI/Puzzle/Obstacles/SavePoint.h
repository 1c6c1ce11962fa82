#pragma once

#include "GUI/Puzzle/Obstacles/BaseObsControl.h"

// The check point ("SaveNode"): the heroine's first contact records it with the runner, which revives her
// at its bottom centre and bounds its camera by its x plus the range.
class SaveNodeObsControl : public vuq::Creatable<SaveNodeObsControl, BaseObsControl> {
public:
    // Its tag is what a revive hands every obstacle; without it a check point would move nothing on.
    using MapNeeds = mapneeds::Key<"saveTag">;

    void initWithValueArr(engine::ValueMap& values) override;
    void collisionSaveNode();

private:
    int saveTag = 0;
    float rangDis = 0;
};
