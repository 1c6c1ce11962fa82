/*
 * Subtracts two finger angles and, in turnOf, wraps the result.
 */
#include "GUI/Puzzle/Mechanisms/FingerTurn.h"

namespace fingerturn {

float unwrappedTurnOf(const engine::Vec2& p, const engine::Vec2& delta, dial::Precision precision)
{
    return dial::degreesOf(p, precision) - dial::degreesOf(p + delta, precision);
}

float turnOf(const engine::Vec2& p, const engine::Vec2& delta, dial::HalfTurn end, dial::Precision precision)
{
    // A step from 179 to -179 is 358 unwrapped and -2 here.
    return dial::wrap(unwrappedTurnOf(p, delta, precision), end);
}

} // namespace fingerturn
