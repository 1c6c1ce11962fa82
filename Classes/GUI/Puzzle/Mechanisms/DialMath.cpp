#include "GUI/Puzzle/Mechanisms/DialMath.h"

#include <algorithm>
#include <cmath>

namespace dial {

namespace {
constexpr float kHalfTurn = 180;
constexpr float kTurn = 360;
} // namespace

float degreesOf(const engine::Vec2& v)
{
    return std::atan2(v.y, v.x) * kHalfTurn / kDialPi;
}

float shortWay(float degrees)
{
    return wrapWithin(degrees, kHalfTurn);
}

float wrapWithin(float degrees, float limit)
{
    if (!std::isfinite(degrees))
        return 0;
    limit = std::max(limit, kHalfTurn);
    // Whole turns at once, so a wild value costs no long loop; then the last one by one.
    if (std::abs(degrees) > limit + kTurn)
        degrees -= kTurn * std::trunc((degrees - std::copysign(limit, degrees)) / kTurn);
    while (degrees > limit)
        degrees -= kTurn;
    while (degrees < -limit)
        degrees += kTurn;
    return degrees;
}

float turnAbout(const engine::Vec2& centre, const engine::Vec2& from, const engine::Vec2& to)
{
    return shortWay(degreesOf(to - centre) - degreesOf(from - centre));
}

float clampTo(float degrees, float range)
{
    range = std::abs(range);
    return std::clamp(degrees, -range, range);
}

} // namespace dial
