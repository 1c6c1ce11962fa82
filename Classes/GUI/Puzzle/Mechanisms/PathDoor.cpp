/*
 * Starts the door's sound just before the move and stops it in the move's end call.
 */
#include "GUI/Puzzle/Mechanisms/PathDoor.h"

void PathDoorObsControl::initWithValueArr(engine::ValueMap& values)
{
    MoveObsControl::initWithValueArr(values);
    setSignalMoveEndCall([this] { stopTheSound(sound); });
}

void PathDoorObsControl::openAlongPath()
{
    // Without this test, a door that cannot move would start a sound that no move end stops.
    if (canMove())
        playTheSound(sound);
    startMove();
}
