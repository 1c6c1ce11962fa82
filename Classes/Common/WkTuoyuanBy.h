#pragma once

#include "Actions/ActionInterval.h"
#include "Core/Geometry.h"

// An ellipse: its centre, the half-length a of its horizontal axis and the distance c from the centre to a
// focus, so that the vertical half-axis is the square root of a² − c².
struct _wkTuoyuanConfig {
    engine::Vec2 centerPosition;
    float aLength = 0;
    float cLength = 0;
};

// Moves its node once around an ellipse per duration: from the left end of the horizontal axis over the top
// to the right end and back under the bottom. The phase offset, in turns, shifts where it starts.
class WkTuoyuanBy : public engine::ActionInterval {
public:
    static WkTuoyuanBy* actionWithDuration(float duration, const _wkTuoyuanConfig& config, float phaseOffset);
    bool initWithDuration(float duration, const _wkTuoyuanConfig& config, float phaseOffset);

    void update(float t) override;
    WkTuoyuanBy* clone() const override;

private:
    _wkTuoyuanConfig config;
    float phase = 0;
};
