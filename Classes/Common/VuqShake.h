#pragma once

#include "Actions/ActionInterval.h"

// Jitters its node around the place it had when the action started, up to the strength on each axis. The
// jitter grows from nothing at the start to the full strength at the end, and stopping puts the node back.
class VuqShake : public engine::ActionInterval {
public:
    static VuqShake* create(float duration, float strength);
    static VuqShake* createWithStrength(float duration, float strengthX, float strengthY);
    bool initWithDuration(float duration, float strengthX, float strengthY);

    void startWithTarget(engine::Node* target) override;
    void update(float t) override;
    void stop() override;
    VuqShake* clone() const override;

private:
    float startX = 0;
    float startY = 0;
    float strengthX = 0;
    float strengthY = 0;
};
