/*
 * Drives a chain of touch puzzles through one phase value: touch events are routed by the phase,
 * and finishing a task moves it on. setTheFenZhenRotation is the hub for the minute hand, as it
 * limits the turn and advances the phase at either end. Some steps finish later, in action
 * callbacks or after the grown chick's frame event. The egg and the lever borrow the touching flag
 * of face to mark that a finger holds them.
 */
#include "GUI/Puzzle/PuzzleObses12/ClockAndChickInLevel12.h"

#include "Actions/Actions.h"
#include "GUI/Puzzle/Mechanisms/DragMath.h"
#include "GUI/Puzzle/Mechanisms/DropOnTarget.h"
#include "GUI/Puzzle/Mechanisms/FrameEvents.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"
#include "GUI/Puzzle/Mechanisms/Pop.h"
#include "GUI/Puzzle/Mechanisms/Timing.h"
#include "Input/Touch.h"

namespace {

// Whether the touch lies on a node's place in its parent's space, the node's unscaled size round its
// position: a node at scale 0 can still be tapped where it will appear.
bool touchOnPlace(const engine::Node* node, const engine::Touch* touch)
{
    if (!node || !node->getParent())
        return false;
    // Takes the position as the middle of the node: 80 by 100 at (200, 150) gives a rectangle
    // starting at (160, 100).
    const engine::Size size = node->getContentSize();
    const engine::Vec2 at = node->getPosition();
    return drag::touchInRect(
        node->getParent(), {at.x - size.width / 2, at.y - size.height / 2, size.width, size.height}, touch);
}

} // namespace

void ShiZhongJiGuanInLevel12ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    platformName = mapvalue::readText(values, "needFindName");
    engine::Node* base = childByPath(getImageNode(), "BaseNode");
    clock = face.addSharedClock(childByPath(base, "ZhongBiaoNode"));
    face.hideAtBuild(ClockFace::MarkHiding::Invisible);
    startGroup = childByPath(base, "InitNode");
    table = childByPath(base, "KongZhiTaiNode");
    if (table) {
        // The pieces are hidden in different ways because each comes back differently: the table
        // by opacity, the chick by its scaling pop, the rune by a fade, the egg by visibility.
        table->setOpacity(0);
        chick = childByPath(table, "XiaoJiImg");
        lever = childByPath(table, "KongZhiGanImg");
        rune = childByPath(table, "FuWenImg");
        egg = childByPath(table, "JiDanImg");
        if (engine::Node* nestImg = childByPath(table, "JiWoImg"))
            nest = nestImg->getPosition();
    }
    if (chick)
        chick->setScale(0);
    if (rune)
        rune->setOpacity(0);
    if (egg) {
        egg->setVisible(false);
        eggStart = egg->getPosition();
    }
    grownChick = LayoutWithTimeline::load(kChickLayout);
    if (engine::Node* holder = childByPath(base, "XiaoJiNode"); holder && grownChick.root) {
        holder->addChild(grownChick.root);
        grownChick.play("yincangAnim", true);
        // The end of growing is told by the endzhangda frame event, not by a timer; 0.5 s after it
        // the chick idles and the egg appears.
        chickEvents = byFrameEvent({{"endzhangda", [this] {
                                         callAfter(this, kGrownWaitSeconds, [this] {
                                             xiaojidaijiAnim();
                                             if (egg)
                                                 egg->setVisible(true);
                                         });
                                     }}});
        if (grownChick.timeline)
            grownChick.timeline->setFrameEventCallFunc([this](engine::Frame* frame) { xiaojiAnimFrameCall(frame); });
    }
    setTheTouchEnabled(true);
    setCanCol(false);
}

bool ShiZhongJiGuanInLevel12ObsControl::onTouchBegan(engine::Touch* touch)
{
    switch (phase) {
    case Phase::Dial:
        return face.grabDial(this, touch);
    case Phase::MinuteBack:
    case Phase::MinuteForward:
        return face.grabHand(face.minuteHand(), touch);
    case Phase::TapChick:
        if (!touchOnPlace(chick, touch))
            return false;
        // Touch stays off through the pop and its rest, and the phase moves on only then, so one
        // tap can't count for both chick phases.
        setTheTouchEnabled(false);
        chick->runAction(
            engine::sequence(popAction(kChickPopPeak), engine::delayTime(kChickPopRest), engine::call([this] {
                phase = Phase::TapChickAgain;
                setTheTouchEnabled(true);
            })));
        return true;
    case Phase::TapChickAgain:
        // The walk to the nest takes the tap without holding the finger.
        if (touchOnPlace(chick, touch)) {
            // Chick and nest both sit under the table, so their positions compare directly. A nest
            // at y 50 and a chick 100 tall give a seat at y 110.
            const engine::Vec2 seat{nest.x, nest.y + kChickSitsAbove * chick->getContentSize().height};
            chick->runAction(engine::sequence(engine::moveTo(kChickWalkSeconds, seat),
                engine::delayTime(kChickSettledAfter), engine::call([this] { phase = Phase::MinuteForward; })));
        }
        return false;
    case Phase::Egg:
        if (!touchOnPlace(egg, touch))
            return false;
        face.setTouching(true);
        return true;
    case Phase::Lever:
        return face.grabHand(lever, touch);
    case Phase::Done:
        break;
    }
    return false;
}

void ShiZhongJiGuanInLevel12ObsControl::onTouchMoved(engine::Touch* touch)
{
    switch (phase) {
    case Phase::Dial:
        if (face.turnDial(touch)) {
            phase = Phase::MinuteBack;
            biaoZhiZhenChuXian();
        }
        break;
    case Phase::MinuteBack:
    case Phase::MinuteForward: {
        const auto direction
            = phase == Phase::MinuteBack ? ClockFace::Direction::CounterClockwise : ClockFace::Direction::Clockwise;
        // The value is handed on as the rotation itself, not added to the current one as pullLever
        // does.
        if (const std::optional<float> turned = face.handTurnedBy(face.minuteHand(), touch, direction))
            setTheFenZhenRotation(*turned);
        break;
    }
    case Phase::Egg:
        if (!face.isTouching() || !egg)
            break;
        egg->setPosition(egg->getPosition() + touch->getDelta());
        // Checked on every move, so the egg is taken as it passes over the rune, without a
        // release. Clearing the flag stops the rest of the drag from moving it.
        if (eggOnRune()) {
            face.setTouching(false);
            phase = Phase::Lever;
            egg->setVisible(false);
            if (rune)
                rune->runAction(engine::fadeIn(kRuneFadeSeconds));
        }
        break;
    case Phase::Lever:
        pullLever(touch);
        break;
    default:
        break;
    }
}

bool ShiZhongJiGuanInLevel12ObsControl::eggOnRune() const
{
    if (!egg || !rune)
        return false;
    // Half of 20 is 10 each way: for a rune at (300, 200) an egg at (308, 195) counts, one at x
    // 315 doesn't.
    return drop::withinSquare(egg->getPosition(), rune->getPosition(), kRuneBox / 2);
}

// The lever turns either way about the middle of its bottom edge, measured in its own space.
void ShiZhongJiGuanInLevel12ObsControl::pullLever(engine::Touch* touch)
{
    if (!face.isTouching() || !lever)
        return;
    // Sliding off the lever ends the pull but leaves its angle, so the next grab goes on from
    // there.
    if (!ClockFace::touchOnHand(lever, touch)) {
        face.setTouching(false);
        return;
    }
    lever->setRotation(lever->getRotation() + ClockFace::handStep(touch, lever, ClockFace::Direction::Both));
    // Only an angle above 20 counts: 18 plus a step of 3 passes, while exactly 20 or a negative
    // angle doesn't.
    if (lever->getRotation() <= kLeverPulled)
        return;
    // With the phase closed, later moves can't send the platform a second time. If its name isn't
    // found, the puzzle still ends.
    phase = Phase::Done;
    face.setTouching(false);
    setTheTouchEnabled(false);
    if (auto* platform = findSolid<ZhongBiaoLuDiInLevel12ObsControl>(platformName))
        platform->MyStartMove();
}

void ShiZhongJiGuanInLevel12ObsControl::onTouchEnded(engine::Touch* touch)
{
    if (phase == Phase::MinuteBack)
        face.setTouching(false);
    if (phase == Phase::Egg && face.isTouching() && egg) {
        egg->setPosition(egg->getPosition() + touch->getDelta());
        if (!eggOnRune())
            egg->runAction(engine::sequence(engine::moveTo(kEggHomeSeconds, eggStart),
                engine::delayTime(kEggHomeSeconds), engine::call([this] { face.setTouching(false); })));
    }
    unscheduleUpdate();
}

void ShiZhongJiGuanInLevel12ObsControl::update(float /*dt*/)
{
    face.showDial();
}

void ShiZhongJiGuanInLevel12ObsControl::biaoZhiZhenChuXian()
{
    face.reveal({face.hourHand(), face.minuteHand()});
}

void ShiZhongJiGuanInLevel12ObsControl::xiaojizhangdaAnim()
{
    grownChick.play("zhangdaAnim", false);
}

void ShiZhongJiGuanInLevel12ObsControl::xiaojiAnimFrameCall(engine::Frame* frame)
{
    chickEvents(frame);
}

void ShiZhongJiGuanInLevel12ObsControl::xiaojidaijiAnim()
{
    grownChick.play("daijiAnim", true);
}

void ShiZhongJiGuanInLevel12ObsControl::setTheFenZhenRotation(float rotation)
{
    if (phase == Phase::MinuteBack) {
        // The start group fades over the first half turn back, the table comes up over the second.
        if (rotation < kFullCircleBack) {
            phase = Phase::TapChick;
            rotation = kFullCircleBack;
        } else {
            ClockFace::handOverWhileTurnedBack(rotation, startGroup, table);
        }
    } else if (phase == Phase::MinuteForward && rotation > 0) {
        // The forward turn climbs from -360, and a value such as 3 is cut to 0. The small chick is
        // hidden as the grown one starts growing, and that animation's frame event later brings
        // the egg.
        rotation = 0;
        phase = Phase::Egg;
        if (chick)
            chick->setVisible(false);
        xiaojizhangdaAnim();
    }
    // Comes after the limits, so the hands get the corrected angle and rest exactly on the end
    // point.
    face.setHands(rotation, rotation);
}
