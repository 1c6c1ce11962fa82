#pragma once

#include "Core/Geometry.h"

// The angle arithmetic that the dials share. Each dial keeps its own radius, direction, dead zone and
// limits; only the arithmetic is common.
namespace dial {

// The dial thresholds are tuned to this value.
constexpr float kDialPi = 3.14f;

// The counter-clockwise angle of a vector from the x axis, in degrees by `kDialPi`.
float degreesOf(const engine::Vec2& v);
// How far a finger turned about `centre` going from `from` to `to`, counter-clockwise positive, taken the
// short way round (within -180 … 180).
float turnAbout(const engine::Vec2& centre, const engine::Vec2& from, const engine::Vec2& to);
// An angle brought within -180 … 180 by whole turns.
float shortWay(float degrees);
// An angle brought within -limit … limit by whole turns; a limit below 180 is taken as 180.
float wrapWithin(float degrees, float limit);
float clampTo(float degrees, float range);

} // namespace dial
