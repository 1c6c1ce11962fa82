/*
 * Lowers a lift by a hand-turned crank and sends the stage on once the heroine is above the lift.
 * The crank control waits for showControl, plays its show, and takes touches after that. Finger
 * moves go through CrankRule as steps in degrees to LiftMoveDown, whose true result finishes the
 * crank. Boarding is checked apart from this, in the lift's own update.
 */
#include "GUI/Puzzle/PuzzleObses5/LiftCrankInLevel5.h"

#include "GUI/Puzzle/Mechanisms/FrameEvents.h"
#include "GUI/Puzzle/Mechanisms/LayoutParts.h"
#include "GUI/Puzzle/Mechanisms/LookTimeline.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"
#include "GUI/Puzzle/Mechanisms/Platforms.h"
#include "GUI/Puzzle/PuzzlePublic.h"
#include "GUI/Puzzle/PuzzleRole.h"

#include <cmath>

void LiftInStep2InLevel5ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    // The lift's position is its bottom edge, so its height is taken off and "downPosy" marks
    // where its top comes to rest. If the converted height is 500 and the lift is 60 high, the
    // lowest position is 440.
    lowestPosY
        = static_cast<float>(mapvalue::editorYToNodeY(mapvalue::readFloat(values, "downPosy"), getTmxMapSize().height)
            - getCollisionSize().height);
}

bool LiftInStep2InLevel5ObsControl::LiftMoveDown(float step)
{
    // A step that is not a number would spoil the position for good, as the comparison below would
    // not catch it.
    if (!std::isfinite(step))
        return false;
    // A step of -25 sinks the lift by 2.5 points. From 441 that gives 438.5, which is set back to
    // a lowest height of 440 and reported as down.
    float y = getPositionY() + step / kDegreesPerPoint;
    const bool lowest = y <= lowestPosY;
    if (lowest)
        y = lowestPosY;
    setPosition({getPositionX(), y});
    return lowest;
}

ColStruct LiftInStep2InLevel5ObsControl::colWithRole(PuzzleRole* role, const engine::Vec2& next)
{
    return landingOnly(PuzzlePublic::roleColWithObs(role, next, this), next);
}

void LiftInStep2InLevel5ObsControl::otherRelationWithRoleInUpdate(float /*dt*/)
{
    PuzzleRole* role = stage().heroine();
    if (boarded || !role)
        return;
    const engine::Vec2 at = getPosition();
    // For a lift at (200, 100) that is 60 high, this spans 160 to 240 across and 160 to 460 up.
    const engine::Rect boarding{
        at.x - kBoardingWidth / 2, at.y + getCollisionSize().height, kBoardingWidth, kBoardingHeight};
    if (!boarding.intersectsRect(role->getCollisionRectByPos(role->getPosition())))
        return;
    boarded = stage().holdControls(Stage::Held::Controls);
    stage().goToNextPart(kNextPart);
}

void LiftControlInStep2InLevel5ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    liftName = mapvalue::readText(values, "liftName");
    crank.setParts(childByPath(getImageNode(), kHub), childByPath(getImageNode(), kHandle));
    setActionTimeLineCallLinstener(byFrameEvent({{kShownEvent, [this] { shown(); }}}));
    setTheTouchEnabled(false);
}

void LiftControlInStep2InLevel5ObsControl::showControl()
{
    if (state != State::Waiting)
        return;
    state = State::Showing;
    playUnlessPlaying(SoundRoad::Stage, kShowSound);
    // A look without its show is logged, and the crank is simply there.
    if (!playLook(this, kShowAnimation))
        shown();
}

// Reached from the frame event or straight from showControl; the state check lets one of them
// count.
void LiftControlInStep2InLevel5ObsControl::shown()
{
    if (state != State::Showing)
        return;
    state = State::Usable;
    stopTheSound(kShowSound);
    setTheTouchEnabled(true);
}

bool LiftControlInStep2InLevel5ObsControl::onTouchBegan(engine::Touch* touch)
{
    return state == State::Usable && crank.grab(touch);
}

void LiftControlInStep2InLevel5ObsControl::onTouchMoved(engine::Touch* touch)
{
    if (state != State::Usable)
        return;
    // The lift is looked up by name at a step; while it can't be found the step reports false and
    // the crank stays usable.
    const bool down = crank.turn(touch, [this](float step) {
        auto* lift = findSolid<LiftInStep2InLevel5ObsControl>(liftName);
        return lift && lift->LiftMoveDown(step);
    });
    if (down)
        state = State::Finished;
}

void LiftControlInStep2InLevel5ObsControl::onTouchEnded(engine::Touch* /*touch*/)
{
    if (state == State::Usable)
        crank.release();
}

void LiftControlInStep2InLevel5ObsControl::onTouchCancelled(engine::Touch* /*touch*/)
{
    if (state == State::Usable)
        crank.release();
}

void LiftControlInStep2InLevel5ObsControl::update(float /*dt*/)
{
    crank.show();
}
