#pragma once

#include "Core/Geometry.h"
#include "GUI/Puzzle/Mechanisms/DialMath.h"

// The turn of the finger-turned pieces (cranks, frames, ring pictures): they compare the finger's place
// about their hub with that place pushed on by the finger's last movement.
namespace fingerturn {

// The angle of `p` about the hub minus that of `p + delta`, in degrees by `dial::kDialPi` as `precision`
// rounds them: a counter-clockwise drag gives a negative turn, which the clockwise node rotation follows.
float unwrappedTurnOf(const engine::Vec2& p, const engine::Vec2& delta, dial::Precision precision);
// The same brought into the range that `end` names.
float turnOf(const engine::Vec2& p, const engine::Vec2& delta, dial::HalfTurn end,
    dial::Precision precision = dial::Precision::Float);

} // namespace fingerturn
