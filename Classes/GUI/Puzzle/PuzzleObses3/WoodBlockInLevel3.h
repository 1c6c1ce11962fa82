#pragma once

#include "GUI/Puzzle/Obstacles/BaseObsControl.h"

// A wooden block that lies tipped on its side, no obstacle at all. A tap stands it up; then the player drags
// it sideways within its range and up, and on release it drops back to the ground with a small bounce.
// Upright and at rest it is a platform she lands on from above and walks and jumps through otherwise.
class TouchMoveMuKuaiInLevel3ObsControl : public vuq::Creatable<TouchMoveMuKuaiInLevel3ObsControl, BaseObsControl> {
public:
    using MapNeeds
        = mapneeds::Needs<mapneeds::Key<"leftRangePosx">, mapneeds::Key<"rightRangePosx">, mapneeds::Key<"moveSpeed">>;

    enum BlockState : int {
        BLOCK_LYING = 1,
        BLOCK_UPRIGHT = 2,
    };

    static constexpr float kLyingRotation = -90;
    static constexpr float kStandSeconds = 0.3f;
    static constexpr float kRockRotation = -5;
    static constexpr float kRockOutSeconds = 0.1f;
    static constexpr float kRockBackSeconds = 0.05f;
    // A drop from higher than this bounces, at least this high.
    static constexpr float kBounceFrom = 10;
    static constexpr float kBounceShare = 0.05f;
    static constexpr float kLeastBounceSeconds = 0.01f;
    static constexpr float kMostBounceSeconds = 0.1f;
    // A drop from this high or more is heard.
    static constexpr float kHeardFrom = 7;
    static constexpr const char* kLandSound = "stone_down";

    void initWithValueArr(engine::ValueMap& values) override;
    ColStruct colWithRole(PuzzleRole* role, const engine::Vec2& next) override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;

    int getBlockState() const { return blockState; }
    float getRightLimitX() const { return rightLimitX; }

private:
    bool touchOnBlock(engine::Touch* touch);
    void standUp();
    void drop();
    // Collision and touch on again; the swept test starts from where the block now rests.
    void rest();

    int blockState = BLOCK_LYING;
    float groundY = 0;
    float leftLimitX = 0;
    float rightLimitX = 0;
    float dropSpeed = 0;
};
