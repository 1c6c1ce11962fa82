#pragma once

#include "GUI/Puzzle/Obstacles/BaseObsControl.h"

#include <string>
#include <vector>

// A stone platform of a pair: while the heroine stands on it, its partner climbs at its rise speed; a
// platform that reaches its top height falls back to its start at its fall speed (and climbs again while
// she stays). She lands on it from above and passes through it otherwise. A revive glides every one back
// to its start.
class UpDownShiTaiInLevel4ObsControl : public vuq::Creatable<UpDownShiTaiInLevel4ObsControl, BaseObsControl> {
public:
    using MapNeeds
        = mapneeds::Needs<mapneeds::Key<"moveUpSpeed">, mapneeds::Key<"fallDownSpeed">, mapneeds::Key<"upPosy">,
            mapneeds::Optional<mapneeds::Solid<"relativeShiTaiName", UpDownShiTaiInLevel4ObsControl>>>;
    void initWithValueArr(engine::ValueMap& values) override;
    ColStruct colWithRole(PuzzleRole* role, const engine::Vec2& next) override;
    void updateChange(float dt) override;
    void notCollisionWithRoleCall(float dt) override;

    // Climbing at the rise speed, or still.
    void startMoveUp(bool on);
    // Has the partner climb while she stands here.
    void setRelativeMoveUpState(bool on);
    void fallDownAct();

    bool isFalling() const { return state == State::Falling || state == State::ReturningToFall; }
    bool isReturning() const { return state == State::Returning || state == State::ReturningToFall; }
    const engine::Vec2& getStartPos() const { return startPos; }
    float getTopY() const { return topY; }

private:
    // Rising covers standing still (a rise speed of 0). A check point's glide home holds what the platform was
    // doing, a fall included, and gives it back when it ends.
    enum class State { Rising, Falling, Returning, ReturningToFall };

    void returnToStart();

    engine::Vec2 startPos;
    float riseSpeed = 0;
    float fallSpeed = 0;
    float topY = 0;
    std::string partnerName;
    float currentRiseSpeed = 0;
    State state = State::Rising;
};

// A button on the screen that sends a list of stone platforms down at the moment it is pressed; its pressed
// picture shows while the finger stays on it.
class upDownShiTaiControlInLevel4ObsControl
    : public vuq::Creatable<upDownShiTaiControlInLevel4ObsControl, BaseObsControl> {
public:
    static constexpr const char* kPressSound = "caiUpShiTaiControlLevel4";

    void initWithValueArr(engine::ValueMap& values) override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;

    void fallDownAllShiTai();

    bool isPressed() const { return pressed; }
    engine::Node* getButton() const { return button; }
    engine::Node* getPressedPicture() const { return pressedPicture; }

private:
    bool onButton(const engine::Touch* touch) const;
    void showPressed(bool on);

    std::vector<std::string> platformNames;
    // Children of the button's own layout.
    engine::Node* button = nullptr;
    engine::Node* pressedPicture = nullptr;
    bool pressed = false;
};
