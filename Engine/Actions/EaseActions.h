#pragma once

#include "Actions/ActionInterval.h"

namespace engine {

// The curves that bend an action's time. Each maps 0 to 0 and 1 to 1 exactly, so an eased "to" action still
// ends on its target; back and elastic pass outside 0..1 on the way. The game eases out with bounce and elastic;
// their in curves are there for the reversed action.
enum class EaseCurve {
    BackIn,
    BackOut,
    ExponentialIn,
    ExponentialOut,
    BounceIn,
    BounceOut,
    ElasticIn,
    ElasticOut,
    RateIn,
    RateOut,
    RateInOut,
};

// The elastic curves' period unless one is given, and the rate curves' exponent.
constexpr float kDefaultElasticPeriod = 0.3f;
constexpr float kDefaultEaseRate = 2.f;

// The curve at time t; `parameter` is the period of the elastic curves and the rate of the rate curves.
float easeTime(EaseCurve curve, float t, float parameter);
// The curve that plays the same motion backwards: in and out swap, in-out stays.
EaseCurve reversedCurve(EaseCurve curve);

// Runs an interval action on bent time. It lasts as long as the action it wraps.
class ActionEase : public ActionInterval {
public:
    ActionEase(ActionInterval* inner, EaseCurve curve, float parameter);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    ActionEase* clone() const override;
    ActionEase* reverse() const override;

    EaseCurve getCurve() const { return curve; }
    float getParameter() const { return parameter; }

private:
    RefPtr<ActionInterval> inner;
    EaseCurve curve = EaseCurve::RateIn;
    float parameter = 0;
};

constexpr float defaultEaseParameter(EaseCurve curve)
{
    switch (curve) {
    case EaseCurve::ElasticIn:
    case EaseCurve::ElasticOut:
        return kDefaultElasticPeriod;
    case EaseCurve::RateIn:
    case EaseCurve::RateOut:
    case EaseCurve::RateInOut:
        return kDefaultEaseRate;
    default:
        return 0;
    }
}

// Each gives null (and logs) when the action is null.
ActionEase* ease(ActionInterval* action, EaseCurve curve, float parameter);
ActionEase* easeBackIn(ActionInterval* action);
ActionEase* easeBackOut(ActionInterval* action);
ActionEase* easeExponentialIn(ActionInterval* action);
ActionEase* easeExponentialOut(ActionInterval* action);
ActionEase* easeBounceOut(ActionInterval* action);
ActionEase* easeElasticOut(ActionInterval* action, float period = kDefaultElasticPeriod);
ActionEase* easeIn(ActionInterval* action, float rate);
ActionEase* easeInOut(ActionInterval* action, float rate);

} // namespace engine
