/*
 * Couples a tappable fruit to a fish that comes and eats it. The tap starts the fall, the landing
 * sends the fish off towards the fruit's x, and from then on the fruit checks in each update
 * whether the fish's body has reached it. The fruit leads throughout: it finds the fish by name
 * and calls moveToPos and then eatFruit, while the fish knows nothing of the fruit. Both return to
 * their first state when their own check point tag is reported.
 */
#include "GUI/Puzzle/PuzzleObses9/FruitAndFishInLevel9.h"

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
    // The negated finite test also catches NaN, which would pass a plain comparison with 0. The
    // speed is reported but kept as it was read.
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
    // Taken once here, before any swim, so that backToStart has a fixed place to return to.
    startPos = getPosition();
    frameEvents = byFrameEvent({{"endEatFruit", [this] {
                                     if (fruitInMouth)
                                         fruitInMouth->setVisible(false);
                                 }}});
    setActionTimeLineCallLinstener([this](engine::Frame* frame) { animFrameCall(frame); });
    setOnCheckCallListener([this](int tag) {
        if (tag == getEffectCheckTag())
            backToStart();
    });
    fishNormalAnim();
    setCanCol(true);
}

void BigFishInLevel9ObsControl::animFrameCall(engine::Frame* frame)
{
    frameEvents(frame);
}

void BigFishInLevel9ObsControl::moveToPos(float x)
{
    // A swim still running is stopped first, or the old and the new target would both move the
    // fish.
    stopActionByTag(ACTION_TAG_SWIM);
    swim.setMoving(true);
    fishMoveAnim();
    // The fish keeps its own y. The end of the swim stops the loop sound and brings back the idle
    // look.
    swimTo(this, {x, getPositionY()}, moveSpeed, [this] {
        swim.stop();
        fishNormalAnim();
    });
}

void BigFishInLevel9ObsControl::eatFruit()
{
    if (fruitInMouth)
        fruitInMouth->setVisible(true);
    fishOpenMouthAnim();
}

void BigFishInLevel9ObsControl::backToStart()
{
    // The swim has to stop before the position is set, or it would carry the fish away from its
    // start again.
    stopActionByTag(ACTION_TAG_SWIM);
    swim.stop();
    setPosition(startPos);
    fishNormalAnim();
}

void ShuiGuoInLevel9ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    fishName = mapvalue::readText(values, "fishObsName");
    fruit = childByPath<engine::Widget>(getImageNode(), "shuiguoNode/shuiGuoImag");
    frameEvents = byFrameEvent({
        {"startFallDown", [this] { playSound(SoundRoad::Straight, kFallSound); }},
        {"endMoveDown", [this] { landed(); }},
    });
    setActionTimeLineCallLinstener([this](engine::Frame* frame) { animFrameCall(frame); });
    setOnCheckCallListener([this](int tag) {
        // State, picture and touch are all set back together; a fruit that was eaten is hidden and
        // has its touch off, so leaving one out would keep it from being used again.
        if (tag != getEffectCheckTag())
            return;
        if (fruit)
            fruit->setVisible(true);
        state = State::Hanging;
        shuiGuoNormalAnim();
        setTheTouchEnabled(true);
    });
    setTheTouchEnabled(fruit != nullptr);
    fishFound = nullptr;
    shuiGuoNormalAnim();
    setCanCol(false);
}

void ShuiGuoInLevel9ObsControl::animFrameCall(engine::Frame* frame)
{
    frameEvents(frame);
}

// A look whose fall has no end lands the fruit at once, so the fish is still sent for.
void ShuiGuoInLevel9ObsControl::shuiGuoFallDownAnim()
{
    if (!playLookUntil(this, "moveDownAnim", "endMoveDown"))
        landed();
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
    // The position is the middle of the bottom edge: a 40 by 60 fruit at (100, 50) spans (80, 50)
    // to (120, 110).
    return {position.x - size.width / 2, position.y, size.width, size.height};
}

// Twice the picture's size about its middle, so a small fruit is easy to hit.
bool ShuiGuoInLevel9ObsControl::onFruit(const engine::Touch* touch) const
{
    const engine::Size size = fruit->getContentSize();
    // A 40 by 60 picture is hit from (-20, -30) to (60, 90), half its size further out on each
    // side.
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
    shuiGuoFallDownAnim();
}

BigFishInLevel9ObsControl* ShuiGuoInLevel9ObsControl::fish()
{
    // The weak pointer saves a search by name in each update, and the search is made again if the
    // fish has gone.
    if (!fishFound.get())
        fishFound = findSolid<BigFishInLevel9ObsControl>(fishName);
    return fishFound.get();
}

void ShuiGuoInLevel9ObsControl::landed()
{
    // An end event that comes after a check point has hung the fruit back up is ignored here.
    if (state != State::Falling)
        return;
    state = State::InWater;
    // The x is in the space of the fruit's parent and the fish uses it in its own parent's, so the
    // two spaces must agree.
    if (BigFishInLevel9ObsControl* found = fish())
        found->moveToPos(getNowPos().x);
    scheduleUpdate();
}

void ShuiGuoInLevel9ObsControl::update(float /*dt*/)
{
    BigFishInLevel9ObsControl* found = fish();
    // With no fish to eat it the fruit floats where it fell.
    if (!found || state != State::InWater) {
        // This also ends the updates when a check point changed the state while the fish was still
        // on its way.
        unscheduleUpdate();
        return;
    }
    // The test is on one point, the fruit's position, against the fish's whole body rectangle. The
    // swim is not stopped by a hit.
    if (!found->getCollisionRectByPosition(found->getNowPos()).containsPoint(getNowPos()))
        return;
    playSound(SoundRoad::Straight, kEatSound);
    if (fruit)
        fruit->setVisible(false);
    state = State::Eaten;
    found->eatFruit();
    unscheduleUpdate();
}
