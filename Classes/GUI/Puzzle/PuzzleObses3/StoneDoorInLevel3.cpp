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
    engine::Vec2 next = getPosition();
    if (!isEffected) {
        if (isOpening) {
            isOpening = false;
            sliding.stop();
        }
        if (next.y < doorClosedPos.y) {
            next.y += kStep;
            if (next.y >= doorClosedPos.y) {
                next.y = doorClosedPos.y;
                isClosing = false;
                sliding.stop();
            } else {
                isClosing = true;
                sliding.setMoving(true);
            }
            setPosition(next);
        }
        return;
    }
    if (isClosing) {
        isClosing = false;
        sliding.stop();
    }
    if (next.y > doorOpenPos.y) {
        next.y -= kStep;
        if (next.y <= doorOpenPos.y) {
            next.y = doorOpenPos.y;
            isOpening = false;
            sliding.stop();
        } else {
            isOpening = true;
            sliding.setMoving(true);
        }
        setPosition(next);
    }
}
