#pragma once

#include "Actions/Action.h"
#include "Core/Scheduler.h"

namespace engine {

// An action with a known length. Composite actions drive their pieces through `advance`, which hands back the
// time a piece did not need, so that a chain of short pieces neither drifts nor skips one.
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return duration; }
    // NaN, infinite and negative durations become 0; the first such value is logged.
    void setDuration(float seconds);

    void startWithTarget(Node* target) override;
    void step(float dt) override { advance(dt); }
    bool isDone() const override { return done; }

    // Moves the action on by `dt` seconds and returns what is left of `dt` once it is done (0 while it still
    // runs). The result may be a hair below 0 when kTimeSlack ended it. Does nothing once the action is done.
    virtual double advance(double dt) = 0;

    FiniteTimeAction* clone() const override = 0;
    FiniteTimeAction* reverse() const override { return nullptr; }

protected:
    FiniteTimeAction() = default;
    explicit FiniteTimeAction(float seconds) { setDuration(seconds); }

    // Whether the action is still on its node; a piece that stopped the whole action finds it false on return.
    bool isOnTarget() const { return target != nullptr; }

    float duration = 0;
    bool done = false;
};

// The base of actions that change a node over their duration. Game code derives from it and overrides
// `update(t)`, t going from 0 to 1; `update(1)` is always the last call before `stop`.
class ActionInterval : public FiniteTimeAction {
public:
    ActionInterval() = default;
    explicit ActionInterval(float seconds)
        : FiniteTimeAction(seconds)
    { }

    // For subclasses that are built in two steps; always succeeds.
    bool initWithDuration(float seconds);

    void startWithTarget(Node* target) override;
    double advance(double dt) override;
    virtual void update(float /*t*/) { }

    // Actions that cannot be copied or reversed log it and give null.
    ActionInterval* clone() const override;
    ActionInterval* reverse() const override { return nullptr; }

private:
    double elapsed = 0;
};

// An action that happens at once: its `update(1)` runs exactly once, in the first step after it starts.
class ActionInstant : public FiniteTimeAction {
public:
    double advance(double dt) override;
    virtual void update(float /*t*/) { }

    ActionInstant* clone() const override;
    ActionInstant* reverse() const override { return nullptr; }
};

// Waits.
class DelayTime : public ActionInterval {
public:
    explicit DelayTime(float seconds)
        : ActionInterval(seconds)
    { }
    DelayTime* clone() const override;
    DelayTime* reverse() const override { return clone(); }
};

DelayTime* delayTime(float seconds);

} // namespace engine
