#pragma once

#include "Scene/Node.h"

#include <string>

namespace engine {
class EventListenerTouchOneByOne;
class Sprite;
class Touch;
} // namespace engine

// What hears the joystick: the start and end of a push and one of eight directions while it lasts, each
// with the thumb's offset from the centre as fractions of its travel.
class CtrlJoystickListener {
public:
    virtual ~CtrlJoystickListener() = default;
    virtual void onJoystickStart() { }
    virtual void onJoystickEnd() { }
    virtual void onJoystickLeft(engine::Vec2) { }
    virtual void onJoystickUp(engine::Vec2) { }
    virtual void onJoystickRight(engine::Vec2) { }
    virtual void onJoystickDown(engine::Vec2) { }
    virtual void onJoystickUpLeft(engine::Vec2) { }
    virtual void onJoystickUpRight(engine::Vec2) { }
    virtual void onJoystickDownLeft(engine::Vec2) { }
    virtual void onJoystickDownRight(engine::Vec2) { }
};

// An on-screen stick: a base with a thumb that appears under the finger after a short hold, follows it with
// easing and reports where the thumb points. No screen uses it.
class CtrlJoystick : public engine::Node {
public:
    // The thumb may leave the centre by this many times half the spare room of the base.
    static constexpr float kThumbReach = 1.5f;
    // How long a finger is held before the stick appears under it.
    static constexpr float kDefaultDelay = 0.2f;
    // Each frame the base covers one part in this many of the way to where it is headed.
    static constexpr float kEasingDivisor = 6;

    static CtrlJoystick* create(const std::string& basePicture, const std::string& thumbPicture);
    ~CtrlJoystick() override;

    bool Init(const std::string& basePicture, const std::string& thumbPicture);

    // The listener is the screen that holds the joystick, so it outlives it; null stops the reports.
    void SetListener(CtrlJoystickListener* listener) { this->listener = listener; }
    void SetEnabled(bool enabled);
    void SetDelayShow(float seconds) { delayShow = seconds; }
    float GetDelayShow() const { return delayShow; }

    void update(float dt) override;
    bool onTouchBegan(engine::Touch* touch);
    void onTouchMoved(engine::Touch* touch);
    void onTouchEnded(engine::Touch* touch);
    // Tells the listener the direction of `direction`; a null vector has none.
    void NotityListener(engine::Vec2 direction);

    engine::Sprite* getBase() const { return base; }
    engine::Sprite* getThumb() const { return thumb; }

private:
    engine::Vec2 baseCentre() const;

    CtrlJoystickListener* listener = nullptr;
    engine::RefPtr<engine::EventListenerTouchOneByOne> touchListener;
    engine::Sprite* base = nullptr;
    engine::Sprite* thumb = nullptr;
    bool enabled = false;
    float elapsed = 0;
    float delayShow = kDefaultDelay;
    engine::Size travel;
    engine::Vec2 target;
    float easing = kEasingDivisor;
};
