#include "GUI/Puzzle/Mechanisms/SlidingGate.h"

void SlidingGateObsControl::initWithValueArr(engine::ValueMap& values)
{
    MoveObsControl::initWithValueArr(values);
    setSignalMoveEndCall([this] {
        stopTheSound(doorSound);
        state = State::Open;
    });
}

void SlidingGateObsControl::open()
{
    if (state != State::Closed)
        return;
    if (!canMove()) {
        startMove(); // logs why the gate cannot slide
        return;
    }
    state = State::Sliding;
    // Another gate grinding the same loop already makes the sound.
    playUnlessPlaying(SoundRoad::Stage, doorSound);
    startMove();
}
