#pragma once

#include "GUI/Puzzle/Mechanisms/Tutorial.h"
#include "GUI/Puzzle/Obstacles/BaseObsControl.h"

// A standing tree the player taps: two taps make it tremble, the third fells it to its side, where it lies
// as a plank the heroine walks on. Standing it never collides; lying it is a platform she lands on from
// above or steps onto from the side, and passes through from below.
class TreeBridgeObsInLevel1Control : public vuq::Creatable<TreeBridgeObsInLevel1Control, BaseObsControl> {
public:
    using MapNeeds
        = mapneeds::Needs<mapneeds::Key<"touchWidth">, mapneeds::Key<"touchHeight">, mapneeds::Key<"bridgeType">>;

    static constexpr int kTutorialStep = tutorial::STEP_BRIDGE;
    static constexpr const char* kTutorialFlag = tutorial::kBridgeFlag;
    static constexpr const char* kTutorialTree = tutorial::kBridgeName;
    static constexpr int kTapsToFell = 3;

    // Which way a felled tree falls: the map object's "bridgeType". Any other value never falls.
    enum BridgeType : int { FALLS_RIGHT = 1, FALLS_LEFT = 2 };

    void initWithValueArr(engine::ValueMap& values) override;
    engine::Rect getCollisionRectByPosition(const engine::Vec2& position) override;
    ColStruct colWithRole(PuzzleRole* role, const engine::Vec2& next) override;

    virtual void onTouchCall();
    virtual void doudongAct();
    virtual void fallDownAct();
    virtual void fallDwonResetRolePos();

    int getTapCount() const { return tapCount; }
    bool hasFallen() const { return state == State::Lying; }

private:
    enum class State { Standing, Trembling, Falling, Lying };

    void settle();

    State state = State::Standing;
    int bridgeType = 0;
    int tapCount = 0;
};
