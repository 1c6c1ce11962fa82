#include "Common/WkTuoyuanBy.h"

#include "Scene/Node.h"

#include <cmath>

namespace {
// A little under 2π; the hint's circling is timed with it.
constexpr double kTurn = 6.2831852;
} // namespace

WkTuoyuanBy* WkTuoyuanBy::actionWithDuration(float duration, const _wkTuoyuanConfig& config, float phaseOffset)
{
    auto* action = new WkTuoyuanBy();
    action->initWithDuration(duration, config, phaseOffset);
    action->autorelease();
    return action;
}

bool WkTuoyuanBy::initWithDuration(float duration, const _wkTuoyuanConfig& c, float phaseOffset)
{
    if (!ActionInterval::initWithDuration(duration))
        return false;
    config = c;
    phase = phaseOffset;
    return true;
}

void WkTuoyuanBy::update(float t)
{
    if (!target)
        return;
    double p = phase + t;
    float a = config.aLength;
    // A focus beyond the axis leaves no vertical half-axis: the node then runs along the horizontal one.
    float squared = a * a - config.cLength * config.cLength;
    float b = squared > 0 ? std::sqrt(squared) : 0;
    float x = static_cast<float>(-a * std::cos(kTurn * p));
    float y = static_cast<float>(b * std::sin(kTurn * p));
    target->setPosition(config.centerPosition + engine::Vec2{x, y});
}

WkTuoyuanBy* WkTuoyuanBy::clone() const
{
    return actionWithDuration(getDuration(), config, phase);
}
