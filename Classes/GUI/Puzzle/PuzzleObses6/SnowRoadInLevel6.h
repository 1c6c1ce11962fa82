#pragma once

#include "GUI/Puzzle/Obstacles/BaseObsControl.h"

// A stretch of snow-covered road: she lands on it and walks on it, but passes through its ends and jumps
// up through it from below. Deep snow halves her pace while her feet are on it or up to 150 above it.
class XueQiaoLuMianInLevel6ObsControl : public vuq::Creatable<XueQiaoLuMianInLevel6ObsControl, BaseObsControl> {
public:
    static constexpr float kSlowZoneHeight = 150;

    void initWithValueArr(engine::ValueMap& values) override;
    ColStruct colWithRole(PuzzleRole* role, const engine::Vec2& next) override;
    void otherRelationWithRoleInUpdate(float dt) override;

    // The strip above the road's top surface in which she is slowed, in the obstacle's parent space.
    engine::Rect slowZone() const;

private:
    engine::Size slowZoneSize;
};
