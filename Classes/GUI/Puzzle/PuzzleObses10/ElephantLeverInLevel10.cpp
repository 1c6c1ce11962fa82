/*
 * Lets a finger drag turn a handle until it counts as pulled, then raises a road. The touch
 * handlers only work out a target rotation; the per-frame update applies it, runs the sound and
 * marks the pull as real. Every way of ending a drag meets in afterTouchMoveCall, which either
 * returns to Idle or completes the turn and then calls the road by name. The road ignores
 * collision until that call, then records its position, becomes solid and starts moving.
 */
#include "GUI/Puzzle/PuzzleObses10/ElephantLeverInLevel10.h"

#include "Actions/Actions.h"
#include "GUI/Puzzle/Mechanisms/ActionTags.h"
#include "GUI/Puzzle/Mechanisms/DialMath.h"
#include "GUI/Puzzle/Mechanisms/DragMath.h"
#include "GUI/Puzzle/Mechanisms/FingerTurn.h"
#include "GUI/Puzzle/Mechanisms/LayoutParts.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"
#include "Input/Touch.h"

void DaXiangJiGuanRoadInLevel10ObsControl::initWithValueArr(engine::ValueMap& values)
{
    MoveObsControl::initWithValueArr(values);
    road = hitpicture::AnchoredBox(childByPath(getImageNode(), "roadImag/roadColImag"),
        hitpicture::AnchoredBox::Hang::AroundCentre, hitpicture::AnchoredBox::Scaling::Unscaled);
    setSignalMoveEndCall([this] { stopTheSound(kRoadSound); });
    setCanCol(false);
}

void DaXiangJiGuanRoadInLevel10ObsControl::passJiGuanCall()
{
    // Never tested while lowered: its first test starts from where it stands now.
    recardLastPos(getNowPos());
    setCanCol(true);
    // A road that cannot move, which the mover logs, stands where it lies without a rumble that never ends.
    if (canMove())
        playSound(SoundRoad::Straight, kRoadSound);
    startMove();
}

void DaXiangJiGuanRoadInLevel10ObsControl::roleDiedCall()
{
    stopTheSound(kRoadSound);
}

void DaXiangJiGuanInLevel10ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    roadName = mapvalue::readText(values, "roadName");
    hub = childByPath(getImageNode(), "jiguanNode");
    handle = hub ? childByPath(hub, "bashouImag") : nullptr;
    handleHit = handle ? childByPath(handle, "bashouColImag") : nullptr;
    // Hidden from view, this picture still serves as the touch area in onTouchBegan and
    // onTouchMoved.
    if (handleHit)
        handleHit->setVisible(false);
    state = State::Idle;
    moved = false;
    // A found handleHit implies a found hub and handle, so later code uses all three unchecked.
    setTheTouchEnabled(handleHit != nullptr);
    setCanCol(false);
}

bool DaXiangJiGuanInLevel10ObsControl::onTouchBegan(engine::Touch* touch)
{
    if (state != State::Idle || !handleHit || !drag::touchOnNode(handleHit, touch))
        return false;
    state = State::Dragging;
    lastRotation = targetRotation = handle->getRotation();
    scheduleUpdate();
    return true;
}

void DaXiangJiGuanInLevel10ObsControl::onTouchMoved(engine::Touch* touch)
{
    if (state != State::Dragging)
        return;
    if (!drag::touchOnNode(handleHit, touch)) {
        afterTouchMoveCall();
        return;
    }
    const engine::Vec2 delta = touch->getLocation() - touch->getPreviousLocation();
    float step = fingerturn::unwrappedTurnOf(drag::touchIn(hub, touch), delta, dial::Precision::Float);
    // Only a counter-clockwise drag, which lowers the rotation, turns it.
    if (step >= 0)
        step = 0;
    // A handle at 30 with a step of -40 would land at -10 and is held at 0, so it cannot be pulled
    // past its end.
    float wanted = dial::wrap(handle->getRotation() + step, dial::HalfTurn::AtMinus180);
    if (wanted <= kEndAngle)
        wanted = kEndAngle;
    targetRotation = wanted;
}

void DaXiangJiGuanInLevel10ObsControl::update(float /*dt*/)
{
    if (state != State::Dragging)
        return;
    const bool turned = targetRotation != lastRotation;
    lastRotation = targetRotation;
    handle->setRotation(lastRotation);
    if (!turned) {
        stopTheSound(kLeverSound);
        return;
    }
    playUnlessPlaying(SoundRoad::Straight, kLeverSound);
    // Set only once a new rotation reaches the handle, so a touch that ends before then still
    // counts as no pull.
    moved = true;
    if (targetRotation <= kEndAngle)
        afterTouchMoveCall();
}

void DaXiangJiGuanInLevel10ObsControl::onTouchEnded(engine::Touch* /*touch*/)
{
    if (state == State::Dragging)
        afterTouchMoveCall();
}

void DaXiangJiGuanInLevel10ObsControl::afterTouchMoveCall()
{
    unscheduleUpdate();
    stopTheSound(kLeverSound);
    if (!moved) {
        state = State::Idle;
        return;
    }
    // Leaving Dragging first keeps the finger's later lift, after a slide-off or the end stop,
    // from completing the pull twice: onTouchEnded acts only while Dragging.
    state = State::Completing;
    setTheTouchEnabled(false);
    handle->stopActionByTag(ACTION_TAG_LEVER_HOME);
    engine::Action* home = engine::sequence(engine::rotateTo(kHomeSeconds, kEndAngle), engine::call([this] {
        state = State::Done;
        passJiGuanCall();
    }));
    home->setTag(ACTION_TAG_LEVER_HOME);
    handle->runAction(home);
}

void DaXiangJiGuanInLevel10ObsControl::passJiGuanCall()
{
    // Looked up by name at first need, and again if the weak pointer has emptied; with no road
    // found, the lever still ends as Done.
    if (!road.get())
        road = findSolid<DaXiangJiGuanRoadInLevel10ObsControl>(roadName);
    if (auto* found = road.get())
        found->passJiGuanCall();
}

void DaXiangJiGuanInLevel10ObsControl::roleDiedCall()
{
    stopTheSound(kLeverSound);
}
