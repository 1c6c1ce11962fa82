#pragma once

#include "Core/Geometry.h"
#include "GUI/Puzzle/Mechanisms/DialMath.h"

// The turn of the finger-turned pieces (cranks, frames, ring pictures): they compare the finger's place
// about their hub with that place pushed on by the finger's last movement.
namespace fingerturn {

// The angle of `p` about the hub minus that of `p + delta`, in degrees by `dial::kDialPi`, brought into the
// range that `end` names: a counter-clockwise drag gives a negative turn, which the clockwise node rotation
// follows.
float turnOf(const engine::Vec2& p, const engine::Vec2& delta, dial::HalfTurn end);
// The same computed in double, for the pieces whose rules take it so.
double turnInDoubleOf(const engine::Vec2& p, const engine::Vec2& delta, dial::HalfTurn end);

} // namespace fingerturn
