#include "GUI/Puzzle/Mechanisms/ShakingJourney.h"

void ShakingJourneyObsControl::initWithValueArr(engine::ValueMap& values)
{
    MoveObsControl::initWithValueArr(values);
    setSignalMoveEndCall([this] {
        journey = State::Arrived;
        stage().stopShaking();
    });
}

void ShakingJourneyObsControl::MyStartMove()
{
    // It makes one journey; a second start would set it off again from wherever it is.
    if (journey != State::Waiting)
        return;
    if (!canMove() || getMoveType() != MOVE_TYPE_ONCE) {
        if (getMoveType() != MOVE_TYPE_ONCE)
            logMapFault("its journey is not a single pass (moveType 4), so it would never end its shake");
        startMove();
        return;
    }
    journey = State::Travelling;
    startMove();
    stage().startShaking(false);
}
