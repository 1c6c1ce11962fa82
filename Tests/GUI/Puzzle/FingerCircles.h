#pragma once

#include "Core/Geometry.h"

#include <cmath>
#include <numbers>

namespace circles {

constexpr double kPi = std::numbers::pi;

// The game's dials take half a turn as 3.14 rather than pi, so a real degree of turn reads this much larger.
constexpr float kDialDegreesPerDegree = static_cast<float>(kPi / 3.14);

// Degrees as radians.
constexpr double radians(double degrees)
{
    return degrees * kPi / 180;
}

// A point at that radius and angle (degrees, counter-clockwise) about a centre: where a finger that turns a
// dial goes.
inline engine::Vec2 around(engine::Vec2 centre, float radius, double degrees)
{
    const double a = radians(degrees);
    return centre + engine::Vec2(static_cast<float>(radius * std::cos(a)), static_cast<float>(radius * std::sin(a)));
}

} // namespace circles
