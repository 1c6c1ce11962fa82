#pragma once

#include "Core/Geometry.h"

// The turn of level 4's finger-turned pieces (the covered crank and the picture frame): they compare the
// finger's place about their hub with that place pushed on by the finger's last movement.
namespace fingerturn {

// The angle of `p` about the hub minus that of `p + delta`, in degrees by the dials' 3.14, brought into
// -180 … 180 with 180 itself taken as -180: a counter-clockwise drag gives a negative turn, which the
// clockwise node rotation follows.
float turnOf(const engine::Vec2& p, const engine::Vec2& delta);
// An angle brought into -180 … 180 with 180 itself taken as -180.
float halfOpen(float degrees);

} // namespace fingerturn
