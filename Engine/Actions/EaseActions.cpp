/*
 * Bends the time of an interval action. `ActionEase` runs on its own clock, passes each fraction
 * through `easeTime` and hands the result to the wrapped action's `update`. The wrapped action is
 * started and stopped along with it, but its `advance` is not called, so its own clock stays
 * unused. The constructor settles the curve's parameter once, and the formulas rely on that, as
 * the elastic ones divide by it.
 */
#include "Actions/EaseActions.h"

#include "Core/Log.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {
constexpr float kBackOvershoot = 1.70158f;
constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;

// Dips below 0 before it rises: t = 0.5 gives about -0.088.
float backIn(float t)
{
    return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
}

// The mirror of `backIn`, passing 1 and coming back: t = 0.5 gives about 1.088.
float backOut(float t)
{
    float u = t - 1;
    return u * u * ((kBackOvershoot + 1) * u + kBackOvershoot) + 1;
}

float exponentialIn(float t)
{
    // At t = 0 this is 2^-10, about 0.001 rather than 0, which is one reason `easeTime` pins the
    // ends.
    return std::exp2(10 * (t - 1));
}

float exponentialOut(float t)
{
    return 1 - std::exp2(-10 * t);
}

// Four arcs, each lower than the one before, the last landing on 1.
float bounceOut(float t)
{
    // `k` is `span` squared, so the first arc reaches 1 at t = 1/span. Each later arc is shifted
    // to its own middle: the second falls to 0.75 at 1.5/span and is back at 1 at 2/span, where
    // the third takes over without a jump.
    constexpr float k = 7.5625f;
    constexpr float span = 2.75f;
    if (t < 1 / span)
        return k * t * t;
    if (t < 2 / span) {
        t -= 1.5f / span;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / span) {
        t -= 2.25f / span;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / span;
    return k * t * t + 0.984375f;
}

float bounceIn(float t)
{
    return 1 - bounceOut(1 - t);
}

float elasticIn(float t, float period)
{
    float u = t - 1;
    // The quarter-period shift puts the sine at -1 when u = 0, so with the leading minus the curve
    // arrives at 1 for any usable period.
    return -std::exp2(10 * u) * std::sin((u - period / 4) * kTwoPi / period);
}

float elasticOut(float t, float period)
{
    return std::exp2(-10 * t) * std::sin((t - period / 4) * kTwoPi / period) + 1;
}

float rateIn(float t, float rate)
{
    return std::pow(t, rate);
}

// `rateIn` turned about the centre: at rate 2, t = 0.5 gives 0.75 here and 0.25 there.
float rateOut(float t, float rate)
{
    return 1 - std::pow(1 - t, rate);
}

float rateInOut(float t, float rate)
{
    // Each half of the time plays one half of the curve, and they meet at 0.5. At rate 2, t = 0.25
    // gives 0.125 and t = 0.75 gives 0.875.
    float u = t * 2;
    return u < 1 ? 0.5f * std::pow(u, rate) : 1 - 0.5f * std::pow(2 - u, rate);
}

// Periods and rates come from game code and data; a value that would make the curve meaningless falls back.
float usableParameter(EaseCurve curve, float parameter)
{
    float fallback = defaultEaseParameter(curve);
    // A fallback of 0 marks a curve that takes no parameter, so whatever was passed is dropped.
    // For an elastic curve, a period of 0, a negative one or NaN becomes 0.3.
    if (fallback == 0)
        return 0;
    return std::isfinite(parameter) && parameter > 0 ? parameter : fallback;
}
} // namespace

float easeTime(EaseCurve curve, float t, float parameter)
{
    // The ends are pinned: the formulas land near them but not always on them, and a "to" action must not miss.
    if (t <= 0)
        return 0;
    if (t >= 1)
        return 1;
    switch (curve) {
    case EaseCurve::BackIn:
        return backIn(t);
    case EaseCurve::BackOut:
        return backOut(t);
    case EaseCurve::ExponentialIn:
        return exponentialIn(t);
    case EaseCurve::ExponentialOut:
        return exponentialOut(t);
    case EaseCurve::BounceIn:
        return bounceIn(t);
    case EaseCurve::BounceOut:
        return bounceOut(t);
    case EaseCurve::ElasticIn:
        return elasticIn(t, parameter);
    case EaseCurve::ElasticOut:
        return elasticOut(t, parameter);
    case EaseCurve::RateIn:
        return rateIn(t, parameter);
    case EaseCurve::RateOut:
        return rateOut(t, parameter);
    case EaseCurve::RateInOut:
        return rateInOut(t, parameter);
    }
    return t;
}

EaseCurve reversedCurve(EaseCurve curve)
{
    switch (curve) {
    case EaseCurve::BackIn:
        return EaseCurve::BackOut;
    case EaseCurve::BackOut:
        return EaseCurve::BackIn;
    case EaseCurve::ExponentialIn:
        return EaseCurve::ExponentialOut;
    case EaseCurve::ExponentialOut:
        return EaseCurve::ExponentialIn;
    case EaseCurve::BounceIn:
        return EaseCurve::BounceOut;
    case EaseCurve::BounceOut:
        return EaseCurve::BounceIn;
    case EaseCurve::ElasticIn:
        return EaseCurve::ElasticOut;
    case EaseCurve::ElasticOut:
        return EaseCurve::ElasticIn;
    case EaseCurve::RateIn:
        return EaseCurve::RateOut;
    case EaseCurve::RateOut:
        return EaseCurve::RateIn;
    default:
        return curve;
    }
}

// The length is read from the wrapped action here, once; changing that action's duration later
// does not change this one. A null action gives a duration of 0, and the methods below check for
// it.
ActionEase::ActionEase(ActionInterval* inner, EaseCurve curve, float parameter)
    : ActionInterval(inner ? inner->getDuration() : 0)
    , inner(inner)
    , curve(curve)
    , parameter(usableParameter(curve, parameter))
{
    logAssert(inner != nullptr, "ease: the action is null");
}

void ActionEase::startWithTarget(Node* t)
{
    ActionInterval::startWithTarget(t);
    // The wrapped action needs the node and its start values before the first `update` reaches it.
    if (inner)
        inner->startWithTarget(t);
}

void ActionEase::stop()
{
    if (inner && inner->getTarget())
        inner->stop();
    ActionInterval::stop();
}

void ActionEase::update(float t)
{
    // The bent time can lie outside 0..1 with the back and elastic curves, so the wrapped action's
    // `update` has to cope with that.
    if (inner)
        inner->update(easeTime(curve, t, parameter));
}

ActionEase* ActionEase::clone() const
{
    ActionInterval* copy = inner ? inner->clone() : nullptr;
    // A wrapped action that cannot be copied gives null here, not an ease around nothing.
    return copy ? make<ActionEase>(copy, curve, parameter) : nullptr;
}

ActionEase* ActionEase::reverse() const
{
    ActionInterval* back = inner ? inner->reverse() : nullptr;
    // Both the action and the curve are reversed. A move by 10 eased with RateOut at rate 2 is at
    // 7.5 at half time; its reverse, a move by -10 with RateIn, has gone back 2.5 by then and is
    // at 7.5 too.
    return back ? make<ActionEase>(back, reversedCurve(curve), parameter) : nullptr;
}

ActionEase* ease(ActionInterval* action, EaseCurve curve, float parameter)
{
    if (!logAssert(action != nullptr, "ease: the action is null"))
        return nullptr;
    return make<ActionEase>(action, curve, parameter);
}

ActionEase* easeBackIn(ActionInterval* action)
{
    return ease(action, EaseCurve::BackIn, 0);
}

ActionEase* easeBackOut(ActionInterval* action)
{
    return ease(action, EaseCurve::BackOut, 0);
}

ActionEase* easeExponentialIn(ActionInterval* action)
{
    return ease(action, EaseCurve::ExponentialIn, 0);
}

ActionEase* easeExponentialOut(ActionInterval* action)
{
    return ease(action, EaseCurve::ExponentialOut, 0);
}

ActionEase* easeBounceOut(ActionInterval* action)
{
    return ease(action, EaseCurve::BounceOut, 0);
}

ActionEase* easeElasticOut(ActionInterval* action, float period)
{
    return ease(action, EaseCurve::ElasticOut, period);
}

ActionEase* easeIn(ActionInterval* action, float rate)
{
    return ease(action, EaseCurve::RateIn, rate);
}

ActionEase* easeInOut(ActionInterval* action, float rate)
{
    return ease(action, EaseCurve::RateInOut, rate);
}

} // namespace engine
