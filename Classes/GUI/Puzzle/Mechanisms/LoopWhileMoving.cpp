#include "GUI/Puzzle/Mechanisms/LoopWhileMoving.h"

#include "Common/SoundManage.h"
#include "GUI/Puzzle/Obstacles/BaseObsControl.h"

LoopWhileMoving::~LoopWhileMoving()
{
    // The owner is being destroyed: no virtual call on it, only the sound itself.
    if (on && SoundManage::exists())
        SoundManage::instance()->stopSound(sound);
}

void LoopWhileMoving::setMoving(bool moving)
{
    if (!moving) {
        stop();
        return;
    }
    // The guard knows only loops it remembers, so a sound that is not a loop starts again each time.
    if (!SoundManage::instance()->findPlaySound(sound))
        owner->playTheSound(sound);
    on = true;
}

void LoopWhileMoving::stop()
{
    if (on)
        owner->stopTheSound(sound);
    on = false;
}
