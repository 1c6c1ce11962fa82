/*
 * Runs a ride in stages held in one variant, state, which decides what a touch means. Dragging the
 * loose balloon near the third place calls attach, which starts moveUpAct; a tap on the risen
 * board starts moveLeftAct; after that, taps reach pop. The rise and the shift left set the next
 * state only in their closing callbacks, with touch off until then, so a stage can't open while
 * the board is still on its way.
 */
#include "GUI/Puzzle/PuzzleObses12/BalloonPlatformInLevel12.h"

#include "Actions/Actions.h"
#include "GUI/Puzzle/Mechanisms/DragMath.h"
#include "GUI/Puzzle/Mechanisms/DropOnTarget.h"
#include "GUI/Puzzle/Mechanisms/LayoutParts.h"
#include "GUI/Puzzle/Mechanisms/LookTimeline.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"
#include "GUI/Puzzle/Mechanisms/Timing.h"
#include "Input/Touch.h"

#include <cmath>
#include <string>
#include <utility>

namespace {

// Positions are relative to the parent, and the two pictures compared through this hang under
// different nodes, so both are brought into world space first.
engine::Vec2 worldPositionOf(const engine::Node* node)
{
    return node->getParent() ? node->getParent()->convertToWorldSpace(node->getPosition()) : node->getPosition();
}

} // namespace

void QiQiuLuDiInLevel12ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    start = getPosition();
    moveupDis = mapvalue::readFloat(values, "moveupDis");
    moveleftDis = mapvalue::readFloat(values, "moveleftDis");
    movedownDis = mapvalue::readFloat(values, "movedownDis");
    moveupSpeed = mapvalue::readFloat(values, "moveupSpeed");
    moveleftSpeed = mapvalue::readFloat(values, "moveleftSpeed");
    movedownSpeed = mapvalue::readFloat(values, "movedownSpeed");
    upTarget = {start.x, start.y + moveupDis};

    engine::Node* holder = childByPath(getImageNode(), "QiQiuNode");
    board = childByPath(holder, "MuBanImg");
    for (int i = 0; i < kBalloons; ++i) {
        Balloon& balloon = balloons[i];
        balloon.node = childByPath(holder, "QiQiuNode" + std::to_string(i + 1));
        balloon.picture = childByPath(balloon.node, "QiQiuImg");
        balloon.string = childByPath(balloon.node, "ShengZiImg");
    }
    // QiQiuNode3 is the empty place. It is hidden rather than removed, because looseOnItsPlace
    // still measures against its picture and attach shows it again.
    if (balloons[2].node)
        balloons[2].node->setVisible(false);
    loose.node = childByPath(holder, "TouchQiQiuNode");
    loose.picture = childByPath(loose.node, "QiQiuImg");
    loose.string = childByPath(loose.node, "ShengZiImg");
    // A drag moves picture and string separately, so each keeps its own home to return to.
    if (loose.picture)
        looseStart = loose.picture->getPosition();
    if (loose.string)
        looseStringStart = loose.string->getPosition();

    setTheTouchEnabled(true);
    playLook(this, "putongAnim", true);
}

bool QiQiuLuDiInLevel12ObsControl::onTouchBegan(engine::Touch* touch)
{
    if (auto* waiting = std::get_if<WaitingForBalloon>(&state)) {
        if (!loose.picture || !loose.string || !drag::touchOnNode(loose.picture, touch))
            return false;
        waiting->held = true;
        return true;
    }
    if (isIn<WaitingForTap>()) {
        if (!board || !drag::touchOnNode(board, touch))
            return false;
        setTheTouchEnabled(false);
        moveLeftAct();
        return true;
    }
    if (isIn<Popping>())
        for (Balloon& balloon : balloons) {
            if (!balloon.picture || !drag::touchOnNode(balloon.picture, touch))
                continue;
            // A popped balloon still takes the touch but isn't popped twice.
            if (!balloon.popped)
                pop(balloon);
            return true;
        }
    return false;
}

void QiQiuLuDiInLevel12ObsControl::onTouchMoved(engine::Touch* touch)
{
    auto* waiting = std::get_if<WaitingForBalloon>(&state);
    if (!waiting || !waiting->held)
        return;
    // held is set only after both nodes were found, so neither is checked here.
    loose.picture->setPosition(loose.picture->getPosition() + touch->getDelta());
    loose.string->setPosition(loose.string->getPosition() + touch->getDelta());
    if (looseOnItsPlace(kAttachWhileMoving))
        attach();
}

void QiQiuLuDiInLevel12ObsControl::onTouchEnded(engine::Touch* touch)
{
    auto* waiting = std::get_if<WaitingForBalloon>(&state);
    if (!waiting || !std::exchange(waiting->held, false))
        return;
    loose.picture->setPosition(loose.picture->getPosition() + touch->getDelta());
    loose.string->setPosition(loose.string->getPosition() + touch->getDelta());
    if (looseOnItsPlace(kAttachAtRelease))
        return;
    // Touch stays off for the 0.1 s glide and the 0.1 s rest, so a new drag can't start from a
    // half-returned balloon.
    setTheTouchEnabled(false);
    loose.string->runAction(engine::moveTo(kHomeSeconds, looseStringStart));
    loose.picture->runAction(engine::sequence(engine::moveTo(kHomeSeconds, looseStart), engine::delayTime(kHomeRest),
        engine::call([this] { setTheTouchEnabled(true); })));
}

// The loose picture's own place, not the finger, is what must come near the empty place.
bool QiQiuLuDiInLevel12ObsControl::looseOnItsPlace(float square) const
{
    const engine::Node* place = balloons[2].picture;
    if (!place)
        return false;
    // The constant is the full side, so it is halved: 50 allows 25 each way on either axis.
    return drop::withinSquare(worldPositionOf(loose.picture), worldPositionOf(place), square / 2);
}

void QiQiuLuDiInLevel12ObsControl::attach()
{
    setTheTouchEnabled(false);
    // Clearing held makes later events of the same finger return early, so attach can't run again
    // during the rise, when the state is still WaitingForBalloon.
    if (auto* waiting = std::get_if<WaitingForBalloon>(&state))
        waiting->held = false;
    loose.node->setVisible(false);
    if (balloons[2].node)
        balloons[2].node->setVisible(true);
    moveUpAct();
}

void QiQiuLuDiInLevel12ObsControl::pop(Balloon& balloon)
{
    balloon.popped = true;
    if (balloon.string)
        balloon.string->setVisible(false);
    // Off at least until isAllKill, 0.07 s later, so only one balloon swells at a time.
    setTheTouchEnabled(false);
    pauseLook(this);
    balloon.picture->runAction(engine::sequence(
        engine::scaleTo(kSwellSeconds, kBurstScale), engine::scaleTo(kBurstSeconds, 0), engine::call([this] {
            isAllKill();
            movedownAct();
        })));
}

void QiQiuLuDiInLevel12ObsControl::moveUpAct()
{
    const float seconds = legSeconds(std::abs(getPositionY() - upTarget.y), moveupSpeed);
    runAction(engine::sequence(engine::delayTime(kRiseAfter), engine::moveTo(seconds, upTarget), engine::call([this] {
        state = WaitingForTap{};
        setTheTouchEnabled(true);
    })));
}

void QiQiuLuDiInLevel12ObsControl::moveLeftAct()
{
    // Measured from where the board is when tapped, not from start: x 500 with moveleftDis 200
    // gives 300.
    leftTarget = {getPositionX() - moveleftDis, getPositionY()};
    const float seconds = legSeconds(std::abs(getPositionX() - leftTarget.x), moveleftSpeed);
    runAction(engine::sequence(engine::delayTime(kLeftAfter), engine::moveTo(seconds, leftTarget), engine::call([this] {
        state = Popping{};
        setTheTouchEnabled(true);
    })));
}

// Hides the burst balloons, then either reopens touch for the next pop or ends the ride. With
// balloons 1 and 3 popped, balloon 2 makes all false and touch returns; the last pop gives Done
// and touch stays off.
bool QiQiuLuDiInLevel12ObsControl::isAllKill()
{
    bool all = true;
    for (Balloon& balloon : balloons) {
        if (balloon.popped && balloon.node)
            balloon.node->setVisible(false);
        all = all && balloon.popped;
    }
    if (!all) {
        setTheTouchEnabled(true);
        return false;
    }
    playLook(this, "stopAnim");
    state = Done{};
    return true;
}

// Each pop sinks the board a step, the last one too; a quick second pop sinks it while the first still runs.
void QiQiuLuDiInLevel12ObsControl::movedownAct()
{
    // abs serves only the duration; the move keeps the sign of movedownDis. Being relative, three
    // pops of 40 add up to 120.
    const float seconds = legSeconds(std::abs(movedownDis), movedownSpeed);
    runAction(engine::sequence(engine::moveBy(seconds, {0, -movedownDis}), engine::call([this] { resumeLook(this); })));
}
