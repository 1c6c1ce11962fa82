/*
 * Lets a finger turn the cover picture and starts the chip's fall once it is turned far enough. A
 * touch on the picture begins the per-frame update; a move only sets the angle wanted of `turn`,
 * and `update` shows it and tests the limit. Released is the final state.
 */
#include "GUI/Puzzle/Obstacles/ChipCover.h"

#include "GUI/Puzzle/Mechanisms/DialMath.h"
#include "GUI/Puzzle/Mechanisms/DragMath.h"
#include "GUI/Puzzle/Mechanisms/LayoutParts.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"
#include "GUI/Puzzle/Obstacles/Chip.h"
#include "Input/Touch.h"

void SuiPianZheDangObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    coverImage = childByPath(imageNode, "CoverImage");
    startMoveSuiPian = mapvalue::readText(values, "startMoveSuiPian");
    // Without its picture the cover has nothing to turn.
    setTheTouchEnabled(coverImage != nullptr);
}

bool SuiPianZheDangObsControl::inCover(engine::Touch* touch) const
{
    return drag::touchOnNode(coverImage, touch);
}

bool SuiPianZheDangObsControl::onTouchBegan(engine::Touch* touch)
{
    if (state == State::Released || !inCover(touch))
        return false;
    // Turns add up over several drags: a cover left at 15 degrees needs just over 10 more the same
    // way.
    turn.startFrom(coverImage->getRotation());
    state = State::Dragging;
    scheduleUpdate();
    return true;
}

void SuiPianZheDangObsControl::onTouchMoved(engine::Touch* touch)
{
    if (state != State::Dragging)
        return;
    // The turn that carries the finger's point on by its last movement, about the picture's lower left corner.
    const engine::Vec2 p = drag::touchIn(coverImage, touch);
    const engine::Vec2 q = p + touch->getDelta();
    // With the picture at 5 degrees and the two points at 40 and 30, 5 - (40 - 30) wants -5.
    turn.want(coverImage->getRotation() - (dial::degreesOf(p) - dial::degreesOf(q)));
    // The move that leaves the picture still counts; later ones are ignored until a new touch,
    // even if the finger comes back.
    if (!inCover(touch))
        state = State::Turning;
}

void SuiPianZheDangObsControl::onTouchEnded(engine::Touch* /*touch*/)
{
    endTurning();
}

void SuiPianZheDangObsControl::onTouchCancelled(engine::Touch* /*touch*/)
{
    endTurning();
}

void SuiPianZheDangObsControl::endTurning()
{
    // Back at Idle, `onTouchBegan` would accept a drag again, so a touch ending after the release
    // must leave the state alone.
    if (state == State::Released)
        return;
    state = State::Idle;
    unscheduleUpdate();
}

void SuiPianZheDangObsControl::update(float /*dt*/)
{
    turn.show(coverImage);
    // Exactly the limit does not release.
    if (turn.wanted() >= -kReleaseDegrees && turn.wanted() <= kReleaseDegrees)
        return;
    state = State::Released;
    unscheduleUpdate();
    setTheTouchEnabled(false);
    if (auto* chip = findTrigger<SuiPianObsControl>(startMoveSuiPian))
        chip->startFallDown();
}
