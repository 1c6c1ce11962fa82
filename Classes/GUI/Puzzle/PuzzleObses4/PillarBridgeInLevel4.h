#pragma once

#include "GUI/Puzzle/Obstacles/BaseObsControl.h"

// A standing pillar that a tap topples to the right; it bounces twice, shakes the scene at its first
// impact and at rest, and then lies as a bridge whose box is the pillar on its side. It stays down through
// revives.
class ShiZhuBridgeInLevel4ObsControl : public vuq::Creatable<ShiZhuBridgeInLevel4ObsControl, BaseObsControl> {
public:
    static constexpr const char* kLandSound = "stone_down";

    enum class State { Standing, Falling, Laid };

    void initWithValueArr(engine::ValueMap& values) override;
    // Standing, the base box; laid, the box turned on its side from the pivot to the right.
    engine::Rect getCollisionRectByPosition(const engine::Vec2& position) override;
    virtual void onTouchCall();

    State getState() const { return state; }
    bool isLaid() const { return state == State::Laid; }

private:
    void lieDown();

    State state = State::Standing;
};
