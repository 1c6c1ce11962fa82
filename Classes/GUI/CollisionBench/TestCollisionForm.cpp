/*
 * Sets up the bench with one platform and one box. A touch puts the box under the finger and gives
 * it a speed towards the platform; each update then applies gravity to that speed and moves the
 * platform along its legs.
 */
#include "GUI/CollisionBench/TestCollisionForm.h"

#include "Core/Director.h"
#include "GUI/CollisionBench/AidNode.h"
#include "GUI/CollisionBench/MainRole.h"
#include "Input/EventDispatcher.h"
#include "Input/EventListener.h"

namespace {
constexpr float kThrowAcross = 100;
constexpr float kThrowUp = 200;
} // namespace

bool TestCollisionForm::init()
{
    if (!Form::init())
        return false;
    platform = AidNode::createInst();
    // The same point as the bases of both first legs, so the first step goes on from here without
    // a jump.
    platform->setPosition({200, 400});
    platform->setStepx(0);
    platform->setStepy(0);
    addChild(platform, 10);
    role = MainRole::createInst();
    role->setPosition({586, 320});
    addChild(role, 20);

    auto* touches = engine::EventListenerTouchOneByOne::create();
    touches->setSwallowTouches(false);
    touches->onTouchBegan = [this](engine::Touch* touch) { return onTouchBegan(touch); };
    touches->onTouchMoved = [this](engine::Touch* touch) { onTouchMoved(touch); };
    touches->onTouchEnded = [this](engine::Touch* touch) { onTouchEnded(touch); };
    engine::Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(touches, this);
    scheduleUpdate();
    return true;
}

bool TestCollisionForm::onTouchBegan(engine::Touch* touch)
{
    engine::Vec2 at = touch->getLocation();
    engine::Vec2 platformAt = platform->getPosition();
    role->setPosition(at);
    // The throw heads for the platform: a touch at (300, 200) with the platform at (200, 400)
    // gives (-100, 200). Straight above or below there is no speed across, and level with it or
    // higher none upwards.
    float across = at.x > platformAt.x ? -kThrowAcross : at.x < platformAt.x ? kThrowAcross : 0;
    float up = at.y < platformAt.y ? kThrowUp : 0;
    role->setSpeed({across, up});
    return true;
}

void TestCollisionForm::update(float dt)
{
    role->updateSpeed(dt);
    platform->setPosition(platform->updateMove(dt));
}
