/*
 * Plays, holds and resumes the animations of an obstacle's own look. Both play functions test the
 * timeline before they touch it, so a refused animation leaves whatever was playing as it was, and
 * the caller learns of it from the false returned.
 */
#include "GUI/Puzzle/Mechanisms/LookTimeline.h"

#include "GUI/Puzzle/Obstacles/BaseObsControl.h"
#include "Ui/Timeline.h"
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

bool carriesEvent(const engine::TimelineAction* timeline, const std::string& animation, const std::string& event)
{
    if (!timeline)
        return false;
    const engine::TimelineAnimation* range = timeline->getData().findAnimation(animation);
    if (!range)
        return false;
    // The event must lie within the animation's own frames, both ends included: for a range of 10
    // to 40, a key at 40 counts and one at 41 does not.
    for (const engine::TimelineEventKey& key : timeline->getData().events)
        if (key.name == event && key.frame >= range->start && key.frame <= range->end)
            return true;
    return false;
}

bool playLookUntil(BaseObsControl* obstacle, const std::string& animation, const std::string& event)
{
    if (!obstacle)
        return false;
    engine::TimelineAction* timeline = obstacle->getActionTimeLine();
    // A missing timeline fails this test too, so the `play` below needs no null check of its own.
    if (!carriesEvent(timeline, animation, event)) {
        obstacle->logMapFault("has no animation \"" + animation + "\" ending in \"" + event + "\"");
        return false;
    }
    timeline->play(animation, false);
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
