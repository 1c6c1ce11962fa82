/*
 * Runs a hazard's endless cycle of action and pause, driven by frame events of its look. The first
 * action is scheduled after the start delay; the action's end event schedules the next one after
 * the pause, so the time between starts is the action's length plus the pause.
 */
#include "GUI/Puzzle/Mechanisms/CyclingHazard.h"

#include "GUI/Puzzle/Mechanisms/ActionTags.h"
#include "GUI/Puzzle/Mechanisms/Earshot.h"
#include "GUI/Puzzle/Mechanisms/FrameEvents.h"
#include "GUI/Puzzle/Mechanisms/Hazards.h"
#include "GUI/Puzzle/Mechanisms/LayoutParts.h"
#include "GUI/Puzzle/Mechanisms/LookTimeline.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"
#include "GUI/Puzzle/Mechanisms/Timing.h"

void CyclingHazard::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    startDelay = mapvalue::readFloat(values, "startDelayTime");
    pause = mapvalue::readFloat(values, "betweenDelayTime");
    soundDistance = mapvalue::readFloat(values, "soundDis");
    hit = hitpicture::AnchoredBox(
        childByPath(getImageNode(), rules.hitPicture), rules.hang, hitpicture::AnchoredBox::Scaling::Scaled);

    std::map<std::string, std::function<void()>> events = moreEvents();
    // Added after `moreEvents`, so the rules' own handlers win when a subclass uses the same event
    // name. The listener is set before the first animation plays.
    events[rules.midEvent] = [this] { soundIfHeard(rules.midSound); };
    events[rules.endEvent] = [this] { actionEnded(); };
    setActionTimeLineCallLinstener(byFrameEvent(std::move(events)));
    hazard::makeDeadly(this);
    playLook(this, rules.idle, rules.idleLoops);
    // The call is virtual, so a subclass that overrides `startAction` has its own first phase run
    // on each cycle.
    callAfter(this, startDelay, ACTION_TAG_HAZARD_CYCLE, [this] { startAction(); });
}

bool CyclingHazard::isCanPlaySound() const
{
    return earshot::hears(*this, soundDistance, earshot::AtTheLimit::Heard, earshot::WhileDown::Silent);
}

void CyclingHazard::soundIfHeard(const char* sound)
{
    // Hearing is tested at the start of each sound, so one action can sound at its start and be
    // silent at its middle event.
    if (sound && *sound && isCanPlaySound())
        playSound(SoundRoad::Straight, sound);
}

void CyclingHazard::startAction()
{
    soundIfHeard(rules.actionSound);
    // A look without its action never reaches the end event, so the cycle goes on without it.
    if (!playLookUntil(this, rules.action, rules.endEvent))
        actionEnded();
}

void CyclingHazard::actionEnded()
{
    // When no rest applies, the idle animation is not started, but the next action is scheduled
    // all the same.
    if (rules.rest == Rest::Always || (rules.rest == Rest::WhenHeard && isCanPlaySound()))
        playLook(this, rules.idle, rules.idleLoops);
    callAfter(this, pause, ACTION_TAG_HAZARD_CYCLE, [this] { startAction(); });
}
