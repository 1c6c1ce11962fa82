#include "GUI/Puzzle/Mechanisms/LoopWhileMoving.h"

#include "GUI/Puzzle/Obstacles/BaseObsControl.h"

LoopWhileMoving::~LoopWhileMoving()
{
    // The owner is being destroyed: no virtual call on it, only its stage.
    if (on)
        owner->stage().stopSound(sound);
}

void LoopWhileMoving::setMoving(bool moving)
{
    if (!moving) {
        stop();
        return;
    }
    // The guard knows only loops it remembers, so a sound that is not a loop starts again each time.
    owner->playUnlessPlaying(road, sound);
    on = true;
}

void LoopWhileMoving::stop()
{
    if (on)
        owner->stopTheSound(sound);
    on = false;
}
