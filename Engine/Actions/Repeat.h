#pragma once

#include "Actions/ActionInterval.h"

namespace engine {

// Passes through a body a number of times, carrying the time left over from one pass into the next.
class Repeat : public FiniteTimeAction {
public:
    // A body this short could otherwise make one step run passes without end; the rest wait for later steps.
    static constexpr int kMaxPassesPerStep = 1000;

    Repeat(FiniteTimeAction* body, unsigned times);

    void startWithTarget(Node* target) override;
    void stop() override;
    double advance(double dt) override;
    Repeat* clone() const override;
    Repeat* reverse() const override;

private:
    RefPtr<FiniteTimeAction> body;
    unsigned times = 0;
    unsigned passes = 0;
    bool bodyLive = false;
};

// Passes through a body again and again until it is stopped. A body that takes no time (only instants, say)
// makes one pass a step; a longer one carries the left-over time on like a sequence does.
class RepeatForever : public Action {
public:
    explicit RepeatForever(FiniteTimeAction* body);

    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return false; }
    RepeatForever* clone() const override;
    RepeatForever* reverse() const override;

private:
    RefPtr<FiniteTimeAction> body;
    bool bodyLive = false;
};

Repeat* repeat(FiniteTimeAction* body, unsigned times);
RepeatForever* repeatForever(FiniteTimeAction* body);

} // namespace engine
