/*
 * Turns vectors into degrees and brings angles into range by adding or taking off whole turns.
 * Both wrap overloads, wrapWithin and shortWay end in wrappedWithin, which keeps both ends of its
 * range; the half-open form then moves one end across. turnAbout joins the two halves by
 * subtracting two angles and taking the short way.
 */
#include "GUI/Puzzle/Mechanisms/DialMath.h"

#include <algorithm>
#include <cmath>

namespace dial {

namespace {

constexpr float kHalfTurn = 180;
constexpr float kTurn = 360;

template <class Real> Real wrappedWithin(Real degrees, Real limit)
{
    if (!std::isfinite(degrees))
        return 0;
    // A range narrower than a turn can miss an angle altogether: with limit 90, 100 would go to
    // -260 and back to 100.
    limit = std::max(limit, static_cast<Real>(kHalfTurn));
    // Whole turns at once, so a wild value costs no long loop; then the last one by one.
    if (std::abs(degrees) > limit + kTurn)
        degrees -= kTurn * std::trunc((degrees - std::copysign(limit, degrees)) / kTurn);
    // For 1000 and limit 180, two turns went above (820 / 360 is 2.27), leaving 280; this loop
    // makes it -80.
    while (degrees > limit)
        degrees -= kTurn;
    while (degrees < -limit)
        degrees += kTurn;
    return degrees;
}

template <class Real> Real wrappedHalfOpen(Real degrees, HalfTurn end)
{
    degrees = wrappedWithin(degrees, static_cast<Real>(kHalfTurn));
    if (end == HalfTurn::AtMinus180 && degrees >= kHalfTurn)
        return degrees - kTurn;
    if (end == HalfTurn::AtPlus180 && degrees <= -kHalfTurn)
        return degrees + kTurn;
    return degrees;
}

} // namespace

float degreesOf(const engine::Vec2& v, Precision precision)
{
    switch (precision) {
    case Precision::DividedInDouble:
        return static_cast<float>(static_cast<double>(std::atan2(v.y, v.x) * kHalfTurn) / kDialPiIn<double>);
    case Precision::DoubleKeptAsFloat:
        return static_cast<float>(degreesInDoubleOf(v));
    case Precision::Float:
        break;
    }
    // Dividing by 3.14 makes a vector along negative x read about 180.09, so a result can lie just
    // past 180.
    return std::atan2(v.y, v.x) * kHalfTurn / kDialPi;
}

double degreesInDoubleOf(const engine::Vec2& v)
{
    return std::atan2(static_cast<double>(v.y), static_cast<double>(v.x)) * kHalfTurn / kDialPiIn<double>;
}

float shortWay(float degrees)
{
    return wrappedWithin(degrees, kHalfTurn);
}

float wrap(float degrees, HalfTurn end)
{
    return wrappedHalfOpen(degrees, end);
}

double wrap(double degrees, HalfTurn end)
{
    return wrappedHalfOpen(degrees, end);
}

float wrapWithin(float degrees, float limit)
{
    return wrappedWithin(degrees, limit);
}

float turnAbout(const engine::Vec2& centre, const engine::Vec2& from, const engine::Vec2& to)
{
    // From 170 to -170 the difference is -340, which becomes a turn of 20.
    return shortWay(degreesOf(to - centre) - degreesOf(from - centre));
}

float clampTo(float degrees, float range)
{
    // std::clamp needs its low bound not above its high one, so a negative range counts by its
    // size.
    range = std::abs(range);
    return std::clamp(degrees, -range, range);
}

} // namespace dial
