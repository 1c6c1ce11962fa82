/*
 * Turns elapsed seconds into progress from 0 to 1. Each step reaches `advance`, which calls
 * `update` with the fraction done and returns the time it did not use, so a caller can pass that
 * on to the next action. `startWithTarget` must run before an action is played again, because it
 * clears the `done` and `elapsed` that `advance` relies on.
 */
#include "Actions/ActionInterval.h"

#include "Core/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

void FiniteTimeAction::setDuration(float seconds)
{
    if (std::isfinite(seconds) && seconds >= 0) {
        duration = seconds;
        return;
    }
    // A bad duration usually comes from data; one line is enough to find it, and 0 keeps the game going.
    static bool logged = false;
    if (!logged) {
        logged = true;
        log("Action duration %g is not a finite number of seconds; using 0", static_cast<double>(seconds));
    }
    duration = 0;
}

void FiniteTimeAction::startWithTarget(Node* t)
{
    Action::startWithTarget(t);
    done = false;
}

bool ActionInterval::initWithDuration(float seconds)
{
    setDuration(seconds);
    elapsed = 0;
    return true;
}

void ActionInterval::startWithTarget(Node* t)
{
    FiniteTimeAction::startWithTarget(t);
    elapsed = 0;
}

double ActionInterval::advance(double dt)
{
    if (done)
        return dt;
    elapsed += dt;
    // Tested before the division below, so a duration of 0 ends here. With duration 0.5, elapsed
    // 0.4 and dt 0.3, `update(1)` runs and 0.2 is returned.
    if (elapsed + kTimeSlack >= duration) {
        done = true;
        update(1);
        return elapsed - duration;
    }
    update(static_cast<float>(std::clamp(elapsed / duration, 0.0, 1.0)));
    return 0;
}

ActionInterval* ActionInterval::clone() const
{
    logAssert(false, "ActionInterval::clone: this action cannot be copied");
    return nullptr;
}

double ActionInstant::advance(double dt)
{
    if (!done) {
        done = true;
        update(1);
    }
    // An instant takes no time, so all of `dt` is handed back.
    return dt;
}

ActionInstant* ActionInstant::clone() const
{
    logAssert(false, "ActionInstant::clone: this action cannot be copied");
    return nullptr;
}

DelayTime* DelayTime::clone() const
{
    return make<DelayTime>(duration);
}

DelayTime* delayTime(float seconds)
{
    return make<DelayTime>(seconds);
}

} // namespace engine
