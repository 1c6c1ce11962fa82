#include "GUI/Controls/CtrlJoystick.h"

#include "Core/Director.h"
#include "Input/EventDispatcher.h"
#include "Input/EventListener.h"
#include "Render/Sprite.h"

#include <algorithm>

namespace {
// Above the touches of the screen, so the stick hears every finger first.
constexpr int kTouchPriority = -1;
constexpr engine::Vec2 kBaseStart{125, 125};

// cos 22.5° and cos 67.5°, cut after five decimals.
constexpr float kNearAxis = 0.92387f;
constexpr float kNearDiagonal = 0.38268f;
} // namespace

CtrlJoystick* CtrlJoystick::create(const std::string& basePicture, const std::string& thumbPicture)
{
    auto* joystick = new CtrlJoystick();
    if (!joystick->Init(basePicture, thumbPicture)) {
        joystick->release();
        return nullptr;
    }
    joystick->autorelease();
    return joystick;
}

CtrlJoystick::~CtrlJoystick()
{
    if (touchListener)
        engine::Director::instance().getEventDispatcher().removeEventListener(touchListener.get());
}

bool CtrlJoystick::Init(const std::string& basePicture, const std::string& thumbPicture)
{
    listener = nullptr;
    base = engine::Sprite::create(basePicture);
    thumb = engine::Sprite::create(thumbPicture);
    base->addChild(thumb);

    touchListener = engine::EventListenerTouchOneByOne::create();
    touchListener->setSwallowTouches(false);
    touchListener->onTouchBegan = [this](engine::Touch* touch) { return onTouchBegan(touch); };
    touchListener->onTouchMoved = [this](engine::Touch* touch) { onTouchMoved(touch); };
    touchListener->onTouchEnded = [this](engine::Touch* touch) { onTouchEnded(touch); };
    engine::Director::instance().getEventDispatcher().addEventListenerWithFixedPriority(
        touchListener.get(), kTouchPriority);
    scheduleUpdate();
    setVisible(false);
    addChild(base);

    const engine::Size baseSize = base->getContentSize();
    const engine::Size thumbSize = thumb->getContentSize();
    travel = {(baseSize.width - thumbSize.width) / 2, (baseSize.height - thumbSize.height) / 2};
    delayShow = kDefaultDelay;
    base->setPosition(kBaseStart);
    thumb->setPosition(baseCentre());

    SetEnabled(true);
    // The base glides from where it was put to the joystick's origin.
    target = {0, 0};
    easing = kEasingDivisor;
    return true;
}

engine::Vec2 CtrlJoystick::baseCentre() const
{
    return base->getAnchorPointInPoints();
}

void CtrlJoystick::SetEnabled(bool on)
{
    if (on != enabled) {
        elapsed = 0;
        enabled = on;
    }
    setVisible(on);
}

void CtrlJoystick::update(float dt)
{
    if (!enabled)
        return;
    elapsed += dt;
    const engine::Vec2 at = base->getPosition();
    if (at != target)
        base->setPosition(at + (target - at) / easing);
}

bool CtrlJoystick::onTouchBegan(engine::Touch*)
{
    if (enabled)
        elapsed = 0;
    return enabled;
}

void CtrlJoystick::onTouchMoved(engine::Touch* touch)
{
    if (!enabled || elapsed <= delayShow)
        return;
    if (!isVisible()) {
        setVisible(true);
        const engine::Vec2 at = convertToNodeSpace(touch->getLocation());
        base->setPosition(at);
        target = at;
        thumb->setPosition(baseCentre());
        if (listener)
            listener->onJoystickStart();
        return;
    }
    const engine::Vec2 moved = touch->getDelta();
    engine::Vec2 offset = thumb->getPosition() - baseCentre() + moved;
    const float reach = kThumbReach * travel.width;
    if (offset.length() > reach) {
        offset = offset.normalized() * reach;
        thumb->setPosition(baseCentre() + offset);
    } else {
        thumb->setPosition(thumb->getPosition() + moved);
    }
    target += moved;
    const float x = travel.width > 0 ? std::clamp(offset.x, -travel.width, travel.width) / travel.width : 0;
    const float y = travel.height > 0 ? std::clamp(offset.y, -travel.height, travel.height) / travel.height : 0;
    NotityListener({x, y});
}

void CtrlJoystick::onTouchEnded(engine::Touch*)
{
    if (listener && isVisible())
        listener->onJoystickEnd();
    target = base->getPosition();
    thumb->setPosition(baseCentre());
    setVisible(false);
}

void CtrlJoystick::NotityListener(engine::Vec2 direction)
{
    if (!listener || direction.lengthSquared() == 0)
        return;
    const engine::Vec2 n = direction.normalized();
    const float a = n.x;
    const bool up = n.y > 0;
    if (a > kNearAxis)
        listener->onJoystickRight(direction);
    else if (a > kNearDiagonal)
        up ? listener->onJoystickUpRight(direction) : listener->onJoystickDownRight(direction);
    else if (a > -kNearDiagonal)
        up ? listener->onJoystickUp(direction) : listener->onJoystickDown(direction);
    else if (a <= -kNearAxis)
        listener->onJoystickLeft(direction);
    else
        up ? listener->onJoystickUpLeft(direction) : listener->onJoystickDownLeft(direction);
}
