#pragma once

#include "GUI/Puzzle/Mechanisms/HitPictures.h"
#include "GUI/Puzzle/Mechanisms/LookNeeds.h"
#include "GUI/Puzzle/Obstacles/MoveObsControl.h"

// The elephant's road: not there for her until the lever raises it, then a solid whose box follows its
// picture along its path (move type 4), rumbling until it arrives, and carrying her.
class DaXiangJiGuanRoadInLevel10ObsControl
    : public vuq::Creatable<DaXiangJiGuanRoadInLevel10ObsControl, MoveObsControl> {
public:
    using LookNeeds = lookneeds::Needs<lookneeds::Child<"roadImag/roadColImag">>;

    static constexpr const char* kRoadSound = "daXiangRoadUpLevel10";

    void initWithValueArr(engine::ValueMap& values) override;
    engine::Vec2 getNowPos() override { return road.nowPos(this); }
    engine::Rect getCollisionRectByPosition(const engine::Vec2& position) override { return road.rectAt(position); }
    void roleDiedCall() override;

    void passJiGuanCall();

private:
    hitpicture::AnchoredBox road;
};

// The elephant's lever: a handle turned counter-clockwise about its hub by a finger, down to 0 at most.
// Once it has turned at all, letting go, sliding off it or reaching 0 completes the pull: the handle turns
// to 0 and the road ("roadName") rises. A touch that never turns it changes nothing.
class DaXiangJiGuanInLevel10ObsControl : public vuq::Creatable<DaXiangJiGuanInLevel10ObsControl, BaseObsControl> {
public:
    using MapNeeds = mapneeds::Needs<mapneeds::Solid<"roadName", DaXiangJiGuanRoadInLevel10ObsControl>>;
    using LookNeeds = lookneeds::Needs<lookneeds::Child<"jiguanNode/bashouImag/bashouColImag">>;

    enum class State { Idle, Dragging, Completing, Done };

    static constexpr const char* kLeverSound = "daXiangLaGanLevel10";
    static constexpr float kEndAngle = 0;
    static constexpr float kHomeSeconds = 0.1f;

    void initWithValueArr(engine::ValueMap& values) override;
    void update(float dt) override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override { onTouchEnded(touch); }
    void roleDiedCall() override;

    void afterTouchMoveCall();
    void passJiGuanCall();

    State getState() const { return state; }
    engine::Node* getHandle() const { return handle; }
    engine::Node* getHub() const { return hub; }

private:
    std::string roadName;
    engine::WeakPtr<DaXiangJiGuanRoadInLevel10ObsControl> road;
    // Nodes of the lever's own look.
    engine::Node* hub = nullptr;
    engine::Node* handle = nullptr;
    engine::Node* handleHit = nullptr;
    float lastRotation = 0;
    float targetRotation = 0;
    State state = State::Idle;
    bool moved = false;
};
