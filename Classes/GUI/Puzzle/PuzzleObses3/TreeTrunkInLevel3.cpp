/*
 * Lets the player tap a trunk out of the way. Taps play a shake until tapCount reaches
 * kShakesBeforeBreak, and the next tap plays the break. Touch is off while either runs; the
 * "endShake" event turns it on again, while "endposui" leaves it off and opens the way.
 */
#include "GUI/Puzzle/PuzzleObses3/TreeTrunkInLevel3.h"

#include "GUI/Puzzle/Mechanisms/FrameEvents.h"
#include "GUI/Puzzle/Mechanisms/LookTimeline.h"
#include "Ui/TimelineAction.h"

void StopRoleShuGanInLevel3ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    setTouchSize(getCollisionSize());
    setTheTouchEnabled(true);
    if (engine::TimelineAction* timeline = getActionTimeLine(); timeline && timeline->hasAnimation(kIdleAnim))
        timeline->play(kIdleAnim, true);
    setTouchCallListener([this] { touchCall(); });
    setActionTimeLineCallLinstener(
        byFrameEvent({{"endShake", [this] { endShake(); }}, {"endposui", [this] { endBreak(); }}}));
}

void StopRoleShuGanInLevel3ObsControl::touchCall()
{
    setTheTouchEnabled(false);
    if (tapCount >= kShakesBeforeBreak) {
        playOrSkip(kBreakAnim, &StopRoleShuGanInLevel3ObsControl::endBreak);
        return;
    }
    ++tapCount;
    playOrSkip(kShakeAnim, &StopRoleShuGanInLevel3ObsControl::endShake);
}

// Without the animation its end event would not come, so the matching end step is called directly
// and the trunk can still be broken.
void StopRoleShuGanInLevel3ObsControl::playOrSkip(
    const char* animation, void (StopRoleShuGanInLevel3ObsControl::*instead)())
{
    if (!playLook(this, animation))
        (this->*instead)();
}

void StopRoleShuGanInLevel3ObsControl::endShake()
{
    setTheTouchEnabled(true);
}

void StopRoleShuGanInLevel3ObsControl::endBreak()
{
    broken = true;
    setCanCol(false);
}
