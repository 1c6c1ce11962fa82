#include "GUI/Puzzle/PuzzleObses3/StoneDoorInLevel3.h"

#include "GUI/Puzzle/Mechanisms/MapValues.h"

void StoneDoorSwitchInLevel3ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    doorClosedPos = getPosition();
    // The editor's y of the door's top edge when open.
    doorOpenPos
        = {getPositionX(), tmxMapSize.height - collisionSize.height - mapvalue::readFloat(values, "effectedPosy")};
}

void StoneDoorSwitchInLevel3ObsControl::updateChange(float /*dt*/)
{
    if (isEffected)
        slideToward(doorOpenPos.y, Slide::Opening);
    else
        slideToward(doorClosedPos.y, Slide::Closing);
}

void StoneDoorSwitchInLevel3ObsControl::slideToward(float targetY, Slide way)
{
    // Turning round stops the grind before it starts again.
    if (slide != Slide::Still && slide != way) {
        slide = Slide::Still;
        sliding.stop();
    }
    // Opening sinks the door into the ground; closing raises it back.
    const bool down = way == Slide::Opening;
    auto reached = [&](float y) { return down ? y <= targetY : y >= targetY; };
    engine::Vec2 next = getPosition();
    if (reached(next.y))
        return;
    next.y += down ? -kStep : kStep;
    if (reached(next.y)) {
        next.y = targetY;
        slide = Slide::Still;
        sliding.stop();
    } else {
        slide = way;
        sliding.setMoving(true);
    }
    setPosition(next);
}
