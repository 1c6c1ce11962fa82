#pragma once

#include "GUI/Puzzle/Obstacles/BaseObsControl.h"

// A beam of ice the player picks up, slides sideways within its range and lifts; let go, it drops back to its
// resting height, bounces once and is solid again. While held it is not solid.
class TouchMoveIceInLevel6ObsControl : public vuq::Creatable<TouchMoveIceInLevel6ObsControl, BaseObsControl> {
public:
    static constexpr const char* kLandSound = "hengmuDownLevel6";
    // A drop from lower than this makes no sound.
    static constexpr float kSilentDrop = 7;
    // A drop from this high or lower does not bounce.
    static constexpr float kNoBounceDrop = 10;
    static constexpr float kBounceShare = 0.05f;
    static constexpr float kLeastBounce = 10;
    static constexpr float kLongestBounceSeconds = 0.1f;
    static constexpr float kStillBounceSeconds = 0.01f;

    void initWithValueArr(engine::ValueMap& values) override;
    ColStruct colWithRole(PuzzleRole* role, const engine::Vec2& next) override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override { onTouchEnded(touch); }

    float getLeftLimit() const { return leftLimit; }
    float getRightLimit() const { return rightLimit; }

private:
    float restY = 0;
    float leftLimit = 0;
    float rightLimit = 0;
    float dropSpeed = 0;
    // Settled after a release, she may stand inside it: the first test that is no landing lets her go.
    bool justReleased = false;
};
