/*
 * Plays one body action over and over, either a set number of times or without end. Both kinds
 * start the body and hand it the step's time; when it is done they stop it, start it again and
 * hand it the time it left over. A flag marks the body as started and not yet stopped, so each
 * start is matched by at most one stop. The body can run code that stops the repeat itself, so
 * while advancing the target is checked again after each call into the body.
 */
#include "Actions/Repeat.h"

#include "Core/Log.h"

#include <algorithm>
#include <cfloat>

namespace engine {

// A null body forces `times` to 0, so the methods that test `times` need no null check of their
// own.
Repeat::Repeat(FiniteTimeAction* body, unsigned times)
    : body(body)
    , times(body ? times : 0)
{
    logAssert(body != nullptr, "repeat: the body is null");
    // Multiplied as double and clamped before the cast, because a double beyond FLT_MAX has no
    // defined float value.
    double total = body ? static_cast<double>(body->getDuration()) * times : 0;
    duration = static_cast<float>(std::min(total, static_cast<double>(FLT_MAX)));
}

void Repeat::startWithTarget(Node* t)
{
    FiniteTimeAction::startWithTarget(t);
    passes = 0;
    bodyLive = false;
    if (times > 0) {
        // Set before the call, so that a stop() reached from inside the body's start still stops
        // the body.
        bodyLive = true;
        body->startWithTarget(t);
    }
}

void Repeat::stop()
{
    if (bodyLive) {
        // Cleared first, so a stop() reached again from inside the body's own stop does not stop
        // it twice.
        bodyLive = false;
        body->stop();
    }
    FiniteTimeAction::stop();
}

double Repeat::advance(double dt)
{
    if (done)
        return dt;
    if (times == 0) {
        done = true;
        return dt;
    }
    double left = dt;
    for (int pass = 0; pass < kMaxPassesPerStep; ++pass) {
        // With a body of 0.25 s and a step of 0.6 s, the passes leave 0.35, then 0.1, then 0 with
        // the third pass still under way.
        left = body->advance(left);
        if (!isOnTarget() || !body->isDone())
            return 0;
        bodyLive = false;
        body->stop();
        if (!isOnTarget())
            return 0;
        if (++passes >= times) {
            done = true;
            return left;
        }
        bodyLive = true;
        body->startWithTarget(target);
        if (!isOnTarget())
            return 0;
    }
    // The pass limit was hit: the rest of this step's time is dropped, and the next step goes on
    // with the pass just started.
    return 0;
}

Repeat* Repeat::clone() const
{
    FiniteTimeAction* copy = body ? body->clone() : nullptr;
    return copy ? make<Repeat>(copy, times) : nullptr;
}

Repeat* Repeat::reverse() const
{
    FiniteTimeAction* back = body ? body->reverse() : nullptr;
    return back ? make<Repeat>(back, times) : nullptr;
}

RepeatForever::RepeatForever(FiniteTimeAction* body)
    : body(body)
{
    logAssert(body != nullptr, "repeatForever: the body is null");
}

void RepeatForever::startWithTarget(Node* t)
{
    Action::startWithTarget(t);
    bodyLive = false;
    if (body) {
        bodyLive = true;
        body->startWithTarget(t);
    }
}

void RepeatForever::stop()
{
    if (bodyLive) {
        bodyLive = false;
        body->stop();
    }
    Action::stop();
}

void RepeatForever::step(float dt)
{
    // Without a body each step does nothing, and since isDone() is false the action stays until it
    // is stopped.
    if (!body || !target)
        return;
    // A body that takes no time would otherwise pass again and again inside one step.
    bool timeless = body->getDuration() <= 0;
    double left = dt;
    for (int pass = 0; pass < Repeat::kMaxPassesPerStep; ++pass) {
        left = body->advance(left);
        if (!target || !body->isDone())
            return;
        bodyLive = false;
        body->stop();
        if (!target)
            return;
        bodyLive = true;
        body->startWithTarget(target);
        if (!target || timeless)
            return;
    }
}

RepeatForever* RepeatForever::clone() const
{
    FiniteTimeAction* copy = body ? body->clone() : nullptr;
    return copy ? make<RepeatForever>(copy) : nullptr;
}

RepeatForever* RepeatForever::reverse() const
{
    FiniteTimeAction* back = body ? body->reverse() : nullptr;
    return back ? make<RepeatForever>(back) : nullptr;
}

Repeat* repeat(FiniteTimeAction* body, unsigned times)
{
    return make<Repeat>(body, times);
}

RepeatForever* repeatForever(FiniteTimeAction* body)
{
    return make<RepeatForever>(body);
}

} // namespace engine
