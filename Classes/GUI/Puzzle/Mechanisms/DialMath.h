#pragma once

#include "Core/Geometry.h"

// The angle arithmetic that the dials share. Each dial keeps its own radius, direction, dead zone and
// limits; only the arithmetic is common.
namespace dial {

// The dial thresholds are tuned to this value, in the precision each dial computes in.
template <class Real> constexpr Real kDialPiIn = static_cast<Real>(3.14);
constexpr float kDialPi = kDialPiIn<float>;

// Which end of a whole turn about 0 holds the half turn, when an angle is brought within it.
enum class HalfTurn {
    // [-180, 180): a half turn reads -180.
    AtMinus180,
    // (-180, 180]: a half turn reads +180.
    AtPlus180,
};

// How a dial's rules turn the radians of an angle into degrees; the thresholds of each dial are tuned to its
// own rounding.
enum class Precision {
    // In float throughout.
    Float,
    // The radians times 180 in float, divided by 3.14 in double, kept as float.
    DividedInDouble,
    // In double throughout, kept as float.
    DoubleKeptAsFloat,
};

// The counter-clockwise angle of a vector from the x axis, in degrees by `kDialPi`, rounded as `precision`
// says.
float degreesOf(const engine::Vec2& v, Precision precision = Precision::Float);
// The same in double, for the dials whose rules take it so.
double degreesInDoubleOf(const engine::Vec2& v);
// How far a finger turned about `centre` going from `from` to `to`, counter-clockwise positive, taken the
// short way round (within -180 … 180, both ends kept).
float turnAbout(const engine::Vec2& centre, const engine::Vec2& from, const engine::Vec2& to);
// An angle brought within -180 … 180 by whole turns, both ends kept.
float shortWay(float degrees);
// An angle brought by whole turns into the half-open range that `end` names; a value that is not a number
// gives 0.
float wrap(float degrees, HalfTurn end);
double wrap(double degrees, HalfTurn end);
// An angle brought within -limit … limit by whole turns; a limit below 180 is taken as 180.
float wrapWithin(float degrees, float limit);
float clampTo(float degrees, float range);

} // namespace dial
