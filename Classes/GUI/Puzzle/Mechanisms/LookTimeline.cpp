#include "GUI/Puzzle/Mechanisms/LookTimeline.h"

#include "GUI/Puzzle/Obstacles/BaseObsControl.h"
#include "Ui/TimelineAction.h"

bool playLook(BaseObsControl* obstacle, const std::string& animation, bool loop)
{
    if (!obstacle)
        return false;
    engine::TimelineAction* timeline = obstacle->getActionTimeLine();
    if (!timeline || !timeline->hasAnimation(animation)) {
        obstacle->logMapFault("has no animation \"" + animation + "\"");
        return false;
    }
    timeline->play(animation, loop);
    return true;
}

void pauseLook(BaseObsControl* obstacle)
{
    if (engine::TimelineAction* timeline = obstacle ? obstacle->getActionTimeLine() : nullptr)
        timeline->pause();
}

void resumeLook(BaseObsControl* obstacle)
{
    if (engine::TimelineAction* timeline = obstacle ? obstacle->getActionTimeLine() : nullptr)
        timeline->resume();
}
