/*
 * Touches drive a one-way sequence kept in `step`. onTouchBegan decides whether the finger takes
 * hold, onTouchMoved routes the drag to the current step's handler, and a judge method tests the
 * result and moves the puzzle on. A hold is stored as the step it began in, so advancing `step`
 * ends it and the next part needs a fresh touch. Once both ropes are hooked, the finger's turn
 * about the hub moves the tablet through its own phases, while update shows the turning gear. The
 * touch handlers use the look's parts unchecked, relying on initWithValueArr to enable touch only
 * when all were found.
 */
#include "GUI/Puzzle/PuzzleObses8/StoneTabletPulleyInLevel8.h"

#include "Core/Director.h"
#include "GUI/Puzzle/Mechanisms/DialMath.h"
#include "GUI/Puzzle/Mechanisms/DragMath.h"
#include "GUI/Puzzle/Mechanisms/DropOnTarget.h"
#include "GUI/Puzzle/Mechanisms/FingerTurn.h"
#include "GUI/Puzzle/Mechanisms/LayoutParts.h"
#include "Input/Touch.h"

#include <algorithm>
#include <cmath>

namespace {

// Stretches a rope picture, anchored at its fixed end, from where it stands to `end` of its parent's space.
void stretch(engine::Node* line, const engine::Vec2& end)
{
    if (!line)
        return;
    // `end` must be in the same space as the line's own position. Only the length changes, so the
    // rope keeps its thickness: an offset of (30, 40) makes it 50 long.
    const engine::Vec2 d = end - line->getPosition();
    line->setRotation(-dial::degreesOf(d));
    line->setContentSize({d.length(), line->getContentSize().height});
}

} // namespace

void ShiTouJiGuanLunHuaInLevel8ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    engine::Node* root = getImageNode();
    firstRopePiece = childByPath(root, "startLineImag");
    hookedRope1 = childByPath(root, "staticLineImag1");
    hookedRope2 = childByPath(root, "staticLineImag2");
    tablet = childByPath(root, "shibeiImag");
    tabletHookPoint = childByPath(root, "shibeiImag/shibeiTieNode");
    first.line = childByPath(root, "touchLine1");
    first.head = childByPath(root, "linHeadNode1");
    second.line = childByPath(root, "touchLine2");
    second.head = childByPath(root, "lineHeadNode2");
    hookPoint = childByPath(root, "guagouImag/guaGouTieNode");
    gear = childByPath(root, "chilunNode");
    gearPicture = childByPath(root, "chilunNode/chilunImag");
    // A look that lacks a part is logged by the lookups; the tablet then stands as a plain block.
    if (!lookComplete())
        return;
    for (engine::Node* piece : {firstRopePiece, hookedRope1, hookedRope2})
        piece->setVisible(false);
    for (Rope* rope : {&first, &second}) {
        rope->restSize = rope->line->getContentSize();
        rope->restRotation = rope->line->getRotation();
        const engine::Size size = rope->restSize;
        rope->headRest = pointIn(rope->line, {size.width, size.height / 2}, rope->head->getParent());
        // A rope's loose end shows only with its rope, so no knot floats before the rope is there or after it
        // is hooked.
        showRope(*rope, false);
        rope->head->setPosition(rope->headRest);
    }
    // This is both the place a misplaced gear returns to and the lowest height it can be dragged
    // to.
    gearStart = gear->getPosition();
    gearTurn.startFrom(gearPicture->getRotation());
    setTheTouchEnabled(true);
}

bool ShiTouJiGuanLunHuaInLevel8ObsControl::lookComplete() const
{
    for (engine::Node* part : {firstRopePiece, hookedRope1, hookedRope2, tablet, tabletHookPoint, first.line,
             first.head, second.line, second.head, hookPoint, gear, gearPicture})
        if (!part)
            return false;
    return true;
}

engine::Vec2 ShiTouJiGuanLunHuaInLevel8ObsControl::getNowPos()
{
    // Follows the tablet rather than this object, which stays put while the tablet moves. Without
    // a parent or a tablet the result is the zero point.
    if (!getParent() || !tablet)
        return {};
    return positionIn(tablet, getParent());
}

engine::Rect ShiTouJiGuanLunHuaInLevel8ObsControl::getCollisionRectByPosition(const engine::Vec2& position)
{
    if (!tablet)
        return BaseObsControl::getCollisionRectByPosition(position);
    // The box is centred on the given position and stays upright at any tilt: a 40 by 100 tablet
    // at (548, 126) gives a box from (528, 76).
    const engine::Size size = tablet->getContentSize();
    return {position.x - size.width / 2, position.y - size.height / 2, size.width, size.height};
}

bool ShiTouJiGuanLunHuaInLevel8ObsControl::nearGear(engine::Touch* touch, float reach) const
{
    return drag::touchIn(gear, touch).length() <= reach;
}

bool ShiTouJiGuanLunHuaInLevel8ObsControl::onRopeHead(const Rope& rope, engine::Touch* touch) const
{
    return drag::touchInRect(
        rope.head, {-kRopeHeadReach, -kRopeHeadReach, 2 * kRopeHeadReach, 2 * kRopeHeadReach}, touch);
}

bool ShiTouJiGuanLunHuaInLevel8ObsControl::onTouchBegan(engine::Touch* touch)
{
    // Each case that calls grip also clears an older hold when the touch misses, so held() below
    // answers for this touch alone.
    switch (step) {
    case Step::Gear:
        grip(nearGear(touch, kGearReach));
        break;
    case Step::FirstRope:
        grip(onRopeHead(first, touch));
        break;
    case Step::SecondRope:
        grip(onRopeHead(second, touch));
        break;
    case Step::Turning:
        grip(nearGear(touch, kGearReach));
        // Frame updates start only with a real hold on the gear; onTouchEnded or the tablet's
        // arrival at the top stops them.
        if (held())
            scheduleUpdate();
        break;
    case Step::Lifted:
        return false;
    }
    return held();
}

void ShiTouJiGuanLunHuaInLevel8ObsControl::onTouchMoved(engine::Touch* touch)
{
    // After a slip or a change of step the same finger may still be moving; those moves are
    // ignored.
    if (!held())
        return;
    switch (step) {
    case Step::Gear:
        touchmoveCallStep1(touch);
        break;
    case Step::FirstRope:
        touchmoveCallStep2(touch);
        break;
    case Step::SecondRope:
        touchmoveCallStep3(touch);
        break;
    case Step::Turning:
        touchmoveCallStep4(touch);
        break;
    case Step::Lifted:
        break;
    }
}

void ShiTouJiGuanLunHuaInLevel8ObsControl::onTouchEnded(engine::Touch* /*touch*/)
{
    // This comes before the held() test because a finger that strayed too far has already lost its
    // hold while the updates still run, and they must be stopped here.
    if (step == Step::Turning) {
        unscheduleUpdate();
        gearTurn.stopCreak();
        grip(false);
        return;
    }
    if (!held())
        return;
    grip(false);
    if (step == Step::Gear)
        judgeTheChilunNodePos1();
    else if (step == Step::FirstRope)
        lineBackToInitState2();
    else if (step == Step::SecondRope)
        lineBackToInitState3();
}

void ShiTouJiGuanLunHuaInLevel8ObsControl::touchmoveCallStep1(engine::Touch* touch)
{
    // A finger that outruns the gear counts as letting go, so the gear is judged where it stands.
    if (!nearGear(touch, kGearReach)) {
        judgeTheChilunNodePos1();
        return;
    }
    const float half = gearPicture->getContentSize().width / 2;
    const float screenWidth = engine::Director::instance().getWinSize().width;
    engine::Vec2 at = gear->getPosition() + touch->getDelta();
    // Half the picture's width is kept clear at both sides: with a half width of 50 on a 960 wide
    // screen, x stays within 50 to 910. The inner max keeps the upper bound from dropping below
    // the lower one, which std::clamp requires.
    at.x = std::clamp(at.x, half, std::max(half, screenWidth - half));
    at.y = std::max(at.y, gearStart.y);
    gear->setPosition(at);
}

void ShiTouJiGuanLunHuaInLevel8ObsControl::judgeTheChilunNodePos1()
{
    // Touch stays off while the gear settles, so it can't be grabbed midway; both callbacks turn
    // it on again. Only the first advances `step`, so after a miss the gear can be tried again.
    setTheTouchEnabled(false);
    grip(false);
    const bool placed = drop::settle(
        gear, kAxle, gearStart, kAxleReach, drop::kSettleSeconds,
        [this] {
            step = Step::FirstRope;
            firstRopePiece->setVisible(true);
            showRope(first, true);
            setTheTouchEnabled(true);
        },
        [this] { setTheTouchEnabled(true); });
    if (placed)
        playTheSound(kGearPlacedSound);
}

bool ShiTouJiGuanLunHuaInLevel8ObsControl::dragRope(Rope& rope, engine::Touch* touch)
{
    // The finger is tested against the head's place before this move, so one jump out of the 80 by
    // 80 square around it loses the rope.
    if (!onRopeHead(rope, touch)) {
        grip(false);
        return false;
    }
    rope.head->setPosition(rope.head->getPosition() + touch->getDelta());
    // Head and line are both direct children of the look's root, so the head's position serves as
    // the line's end unconverted.
    stretch(rope.line, rope.head->getPosition());
    return true;
}

void ShiTouJiGuanLunHuaInLevel8ObsControl::showRope(Rope& rope, bool shown)
{
    rope.line->setVisible(shown);
    rope.head->setVisible(shown);
}

void ShiTouJiGuanLunHuaInLevel8ObsControl::rest(Rope& rope)
{
    rope.line->setContentSize(rope.restSize);
    rope.line->setRotation(rope.restRotation);
    rope.head->setPosition(rope.headRest);
}

bool ShiTouJiGuanLunHuaInLevel8ObsControl::hooked(Rope& rope, engine::Node* target)
{
    // The distance is measured in the target's space, and the limit itself counts: an offset of
    // (18, 24) is exactly 30 and hooks.
    const engine::Vec2 head = pointIn(rope.head->getParent(), rope.head->getPosition(), target);
    if (!(head.length() <= kHookReach))
        return false;
    showRope(rope, false);
    rest(rope);
    return true;
}

void ShiTouJiGuanLunHuaInLevel8ObsControl::touchmoveCallStep2(engine::Touch* touch)
{
    if (!dragRope(first, touch)) {
        lineBackToInitState2();
        return;
    }
    judgeTheLineHeadPos2();
}

void ShiTouJiGuanLunHuaInLevel8ObsControl::judgeTheLineHeadPos2()
{
    if (!hooked(first, hookPoint))
        return;
    hookedRope1->setVisible(true);
    showRope(second, true);
    // The finger's hold still names the first rope's step, so it can't drag the second rope until
    // it touches again.
    step = Step::SecondRope;
}

void ShiTouJiGuanLunHuaInLevel8ObsControl::lineBackToInitState2()
{
    rest(first);
}

void ShiTouJiGuanLunHuaInLevel8ObsControl::touchmoveCallStep3(engine::Touch* touch)
{
    if (!dragRope(second, touch)) {
        lineBackToInitState3();
        return;
    }
    judgeTheLineHeadPos3();
}

void ShiTouJiGuanLunHuaInLevel8ObsControl::judgeTheLineHeadPos3()
{
    if (!hooked(second, tabletHookPoint))
        return;
    hookedRope2->setVisible(true);
    phase = TabletPhase::Slide;
    step = Step::Turning;
}

void ShiTouJiGuanLunHuaInLevel8ObsControl::lineBackToInitState3()
{
    rest(second);
}

void ShiTouJiGuanLunHuaInLevel8ObsControl::touchmoveCallStep4(engine::Touch* touch)
{
    const engine::Vec2 at = drag::touchIn(gear, touch);
    // Taking hold needs the finger within kGearReach, but keeping hold allows the wider
    // kTurnReach. Coming back inside after letting go does not resume the turn.
    if (at.length() > kTurnReach) {
        grip(false);
        return;
    }
    // The finger's earlier place about the hub against its place now: counter-clockwise comes out negative.
    const float diff = fingerturn::turnOf(at - touch->getDelta(), touch->getDelta(), dial::HalfTurn::AtPlus180);
    // Works as a ratchet: clockwise or zero turns change neither the gear nor the tablet, so the
    // tablet never moves back.
    if (!(diff < 0))
        return;
    // Wrapping keeps the wanted angle within half a turn either way: -175 with a turn of -10
    // becomes 175, not -185.
    gearTurn.want(dial::wrap(gearPicture->getRotation() + diff, dial::HalfTurn::AtPlus180));
    judgeTheShiBeiPosAndRota(diff);
}

void ShiTouJiGuanLunHuaInLevel8ObsControl::judgeTheShiBeiPosAndRota(float diff)
{
    const float turned = -diff;
    switch (phase) {
    case TabletPhase::Slide: {
        float x = tablet->getPositionX() - turned / kTurnPerUnit;
        // Turn left over past the end of a phase is dropped; the next phase starts with the next
        // move. A turn of 40 degrees slides the tablet 2 units.
        if (x <= kSlideEnd.x) {
            x = kSlideEnd.x;
            phase = TabletPhase::Tilt;
        }
        tablet->setPositionX(x);
        break;
    }
    case TabletPhase::Tilt: {
        float r = tablet->getRotation() + turned / kTurnPerTilt;
        if (r >= kTiltEnd) {
            r = kTiltEnd;
            phase = TabletPhase::Lift;
        }
        tablet->setRotation(r);
        // The place is computed from the tilt, not accumulated, so it can't drift: 0 degrees gives
        // the slide end, 6 degrees gives about (538.8, 130).
        tablet->setPosition({kSlideEnd.x - kTiltShiftX * r, kSlideEnd.y + kTiltShiftY * r});
        break;
    }
    case TabletPhase::Lift: {
        // Rising from 136 to 220 takes 84 units, or 1680 degrees of gear turn.
        float y = tablet->getPositionY() + turned / kTurnPerUnit;
        if (y >= kLiftEnd.y) {
            y = kLiftEnd.y;
            step = Step::Lifted;
            setTheTouchEnabled(false);
        }
        tablet->setPositionY(y);
        break;
    }
    }
    // The hidden second head is reused as a marker for the tablet's hook point, so the hooked rope
    // follows after every change of the tablet above.
    second.head->setPosition(positionIn(tabletHookPoint, second.head->getParent()));
    stretch(hookedRope2, second.head->getPosition());
}

// Runs only while the gear is being turned, and once more after the tablet reaches the top.
void ShiTouJiGuanLunHuaInLevel8ObsControl::update(float /*dt*/)
{
    // Shown before the check, so the last turn still reaches the picture before updates stop.
    gearTurn.show(gearPicture);
    if (step == Step::Lifted) {
        gearTurn.stopCreak();
        unscheduleUpdate();
    }
}
