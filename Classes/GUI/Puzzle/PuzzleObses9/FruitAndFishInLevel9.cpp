#include "GUI/Puzzle/PuzzleObses9/FruitAndFishInLevel9.h"

#include "Common/SoundManage.h"
#include "GUI/Puzzle/Mechanisms/ActionTags.h"
#include "GUI/Puzzle/Mechanisms/DragMath.h"
#include "GUI/Puzzle/Mechanisms/FrameEvents.h"
#include "GUI/Puzzle/Mechanisms/LayoutParts.h"
#include "GUI/Puzzle/Mechanisms/LookTimeline.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"
#include "GUI/Puzzle/Mechanisms/Swim.h"
#include "Ui/Widget.h"

#include <cmath>

void BigFishInLevel9ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    moveSpeed = mapvalue::readFloat(values, "moveSpeed");
    if (!std::isfinite(moveSpeed) || moveSpeed <= 0)
        logMapFault(
            "swims nowhere: its speed " + std::to_string(moveSpeed) + " is not above 0, it will be there at once");
    engine::Node* root = getImageNode();
    fishNode = childByPath(root, "daYuNode");
    body = hitpicture::AnchoredBox(childByPath(root, "daYuNode/daYuColImag"),
        hitpicture::AnchoredBox::Hang::FromBottomCentre, hitpicture::AnchoredBox::Scaling::Unscaled);
    if (fishNode) {
        LayoutWithTimeline splash = LayoutWithTimeline::load(kSplashLook);
        if (splash.root) {
            splash.root->setPosition(kSplashAt);
            fishNode->addChild(splash.root);
            splash.play("shuihua", true);
        }
    }
    fruitInMouth = childByPath(root, "daYuNode/huolongguo");
    if (fruitInMouth)
        fruitInMouth->setVisible(false);
    startPos = getPosition();
    setActionTimeLineCallLinstener(byFrameEvent({{"endEatFruit", [this] {
                                                      if (fruitInMouth)
                                                          fruitInMouth->setVisible(false);
                                                  }}}));
    setOnCheckCallListener([this](int tag) {
        if (tag == getEffectCheckTag())
            backToStart();
    });
    playLook(this, "normalAnim", true);
    setCanCol(true);
}

void BigFishInLevel9ObsControl::moveToPos(float x)
{
    SoundManage* sounds = SoundManage::instance();
    if (!sounds->findPlaySound(kSwimSound))
        sounds->playSound(kSwimSound);
    stopActionByTag(ACTION_TAG_SWIM);
    swimming = true;
    playLook(this, "moveAnim", true);
    swimTo(this, {x, getPositionY()}, moveSpeed, [this] {
        swimming = false;
        playLook(this, "normalAnim", true);
        SoundManage::instance()->stopSound(kSwimSound);
    });
}

void BigFishInLevel9ObsControl::eatFruit()
{
    if (fruitInMouth)
        fruitInMouth->setVisible(true);
    playLook(this, "zhangzui", false);
}

void BigFishInLevel9ObsControl::backToStart()
{
    stopActionByTag(ACTION_TAG_SWIM);
    swimming = false;
    SoundManage::instance()->stopSound(kSwimSound);
    setPosition(startPos);
    playLook(this, "normalAnim", true);
}

void ShuiGuoInLevel9ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    fishName = mapvalue::readText(values, "fishObsName");
    fruit = childByPath<engine::Widget>(getImageNode(), "shuiguoNode/shuiGuoImag");
    setActionTimeLineCallLinstener(byFrameEvent({
        {"startFallDown", [] { SoundManage::instance()->playSound(kFallSound); }},
        {"endMoveDown", [this] { landed(); }},
    }));
    setOnCheckCallListener([this](int tag) {
        if (tag != getEffectCheckTag())
            return;
        if (fruit)
            fruit->setVisible(true);
        state = State::Hanging;
        playLook(this, "normalAnim");
        setTheTouchEnabled(true);
    });
    setTheTouchEnabled(fruit != nullptr);
    fishFound = nullptr;
    playLook(this, "normalAnim");
    setCanCol(false);
}

engine::Vec2 ShuiGuoInLevel9ObsControl::getNowPos()
{
    if (!getParent() || !fruit)
        return {0, 0};
    return positionIn(fruit, getParent());
}

engine::Rect ShuiGuoInLevel9ObsControl::getCollisionRectByPosition(const engine::Vec2& position)
{
    const engine::Size size = fruit ? fruit->getContentSize() : engine::Size{};
    return {position.x - size.width / 2, position.y, size.width, size.height};
}

// Twice the picture's size about its middle, so a small fruit is easy to hit.
bool ShuiGuoInLevel9ObsControl::onFruit(const engine::Touch* touch) const
{
    const engine::Size size = fruit->getContentSize();
    return drag::touchInRect(fruit, {-size.width / 2, -size.height / 2, size.width * 2, size.height * 2}, touch);
}

bool ShuiGuoInLevel9ObsControl::onTouchBegan(engine::Touch* touch)
{
    return state == State::Hanging && fruit && onFruit(touch);
}

void ShuiGuoInLevel9ObsControl::onTouchEnded(engine::Touch* touch)
{
    if (state != State::Hanging || !fruit || !onFruit(touch))
        return;
    setTheTouchEnabled(false);
    state = State::Falling;
    if (!playLookUntil(this, "moveDownAnim", "endMoveDown"))
        landed();
}

BigFishInLevel9ObsControl* ShuiGuoInLevel9ObsControl::fish()
{
    if (!fishFound.get())
        fishFound = findSolid<BigFishInLevel9ObsControl>(fishName);
    return fishFound.get();
}

void ShuiGuoInLevel9ObsControl::landed()
{
    if (state != State::Falling)
        return;
    state = State::InWater;
    if (BigFishInLevel9ObsControl* found = fish())
        found->moveToPos(getNowPos().x);
    scheduleUpdate();
}

void ShuiGuoInLevel9ObsControl::update(float /*dt*/)
{
    BigFishInLevel9ObsControl* found = fish();
    // With no fish to eat it the fruit floats where it fell.
    if (!found || state != State::InWater) {
        unscheduleUpdate();
        return;
    }
    if (!found->getCollisionRectByPosition(found->getNowPos()).containsPoint(getNowPos()))
        return;
    SoundManage::instance()->playSound(kEatSound);
    if (fruit)
        fruit->setVisible(false);
    state = State::Eaten;
    found->eatFruit();
    unscheduleUpdate();
}
