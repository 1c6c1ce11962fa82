/*
 * Drives the wooden box from its lock to the seated gear. A tap on the lock opens the code panel,
 * whose answer comes back through lockBoxGameResultCall; a right code plays the lid animation, and
 * its end event frees the gear for dragging. judgeChiLunPos then decides each drop: on the seat,
 * the turret named by the map is told to rise; elsewhere the gear slides back and can be tried
 * again. The panel's answer and the lid's event each count only in the state that waits for them.
 */
#include "GUI/Puzzle/PuzzleObses8/LockBoxInLevel8.h"

#include "Actions/Actions.h"
#include "GUI/Puzzle/Mechanisms/DragMath.h"
#include "GUI/Puzzle/Mechanisms/DropOnTarget.h"
#include "GUI/Puzzle/Mechanisms/FrameEvents.h"
#include "GUI/Puzzle/Mechanisms/LayoutParts.h"
#include "GUI/Puzzle/Mechanisms/LookTimeline.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"
#include "GUI/Puzzle/Mechanisms/PanelHandshake.h"
#include "GUI/Puzzle/PuzzleObses8/LockBoxGameLevel8.h"
#include "Input/Touch.h"

#include <algorithm>

void ShowPaoTaiJiGuanInLevel8ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    turretName = mapvalue::readText(values, "paoTaiName");
    if (engine::Node* lid = childByPath(getImageNode(), "coverImag"))
        lock = childByPath(lid, "coverLockImag");
    gear = childByPath(getImageNode(), "chilunImag1");
    if (gear)
        gearStart = gear->getPosition();
    setCanCol(false);
    // Touches are taken only when both parts exist, which is why the drag code below uses gear
    // without a null check.
    setTheTouchEnabled(lock && gear);
    playLook(this, "normalAnim");
    setActionTimeLineCallLinstener(byFrameEvent({{"endOpenCover", [this] { lidOpened(); }}}));
}

bool ShowPaoTaiJiGuanInLevel8ObsControl::onTouchBegan(engine::Touch* touch)
{
    if (state == State::Locked)
        gripped = drag::touchOnNode(lock, touch);
    else if (state == State::GearLoose)
        gripped = drag::touchOnNode(gear, touch);
    else
        gripped = false;
    return gripped;
}

void ShowPaoTaiJiGuanInLevel8ObsControl::onTouchEnded(engine::Touch* touch)
{
    if (!gripped)
        return;
    gripped = false;
    if (state == State::GearLoose) {
        judgeChiLunPos();
    } else if (state == State::Locked && drag::touchOnNode(lock, touch)) {
        setTheTouchEnabled(false);
        playTheSound(kLockSound);
        playLockBoxGameCall();
    }
}

void ShowPaoTaiJiGuanInLevel8ObsControl::onTouchCancelled(engine::Touch* /*touch*/)
{
    // Worked out before gripped is cleared: a cancelled gear drag still counts as a drop, a
    // cancelled press on the lock does nothing.
    const bool holdingGear = gripped && state == State::GearLoose;
    gripped = false;
    if (holdingGear)
        judgeChiLunPos();
}

void ShowPaoTaiJiGuanInLevel8ObsControl::playLockBoxGameCall()
{
    LockBoxGameInLevel8Class* lockPanel = LockBoxGameInLevel8Class::createInst(this);
    if (!lockPanel || !panel::open(stage(), lockPanel)) {
        // Without its panel, or without a stage to show it on, the box stays locked and takes taps.
        setTheTouchEnabled(true);
        return;
    }
    state = State::PanelOpen;
    lockPanel->showGameCall();
}

void ShowPaoTaiJiGuanInLevel8ObsControl::lockBoxGameResultCall(bool opened)
{
    if (state != State::PanelOpen)
        return;
    panel::closed(stage());
    if (!opened) {
        state = State::Locked;
        setTheTouchEnabled(true);
        return;
    }
    state = State::LidOpening;
    playUnlessPlaying(SoundRoad::Stage, kLidSound);
    // If the animation cannot play, its end event will not come, so the lid counts as open at
    // once.
    if (!playLookUntil(this, "openCoverAnim", "endOpenCover"))
        lidOpened();
}

void ShowPaoTaiJiGuanInLevel8ObsControl::lidOpened()
{
    if (state != State::LidOpening)
        return;
    state = State::GearLoose;
    stopTheSound(kLidSound);
    setTheTouchEnabled(true);
}

// The gear follows the finger within its bounds; a finger that leaves the gear drops it there.
void ShowPaoTaiJiGuanInLevel8ObsControl::onTouchMoved(engine::Touch* touch)
{
    if (state != State::GearLoose || !gripped)
        return;
    if (!drag::touchOnNode(gear, touch)) {
        // Clearing the grip first makes the later lift of the finger return early, so one drag is
        // judged once.
        gripped = false;
        judgeChiLunPos();
        return;
    }
    const engine::Vec2 moved = gear->getPosition() + touch->getDelta();
    // The bounds run from -57 to 57 across and from 48 to 142 up, so a move to (70, 40) ends at
    // (57, 48).
    gear->setPosition({std::clamp(moved.x, kGearBounds.getMinX(), kGearBounds.getMaxX()),
        std::clamp(moved.y, kGearBounds.getMinY(), kGearBounds.getMaxY())});
}

void ShowPaoTaiJiGuanInLevel8ObsControl::judgeChiLunPos()
{
    setTheTouchEnabled(false);
    // With the seat at (0, 90) and a reach of 15, a drop at (10, 100) is off by 10 on each axis
    // and counts; one at (0, 110) is 20 too high and slides back.
    if (drop::withinSquare(gear->getPosition(), kGearSeat, kSeatReach)) {
        state = State::Done;
        playTheSound(kSeatedSound);
        passTheJiGuanAndMoveUpPaoTai();
        return;
    }
    state = State::GearReturning;
    drop::slideTo(gear, gearStart, kReturnSeconds, [this] {
        state = State::GearLoose;
        setTheTouchEnabled(true);
    });
}

void ShowPaoTaiJiGuanInLevel8ObsControl::passTheJiGuanAndMoveUpPaoTai()
{
    playLook(this, "zhuandongAnim");
    if (auto* turret = findSolid<PaoTaiInLevel8ObsControl>(turretName))
        turret->paoTaiMoveUp();
}
