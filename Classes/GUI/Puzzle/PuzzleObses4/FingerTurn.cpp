/*
 * Turns a finger's movement about a hub into a signed angle in degrees, with a non-finite angle
 * counted as no turn.
 */
#include "GUI/Puzzle/PuzzleObses4/FingerTurn.h"

#include "GUI/Puzzle/Mechanisms/DialMath.h"

#include <cmath>

namespace fingerturn {

float halfOpen(float degrees)
{
    if (!std::isfinite(degrees))
        return 0;
    degrees = dial::shortWay(degrees);
    return degrees >= 180 ? degrees - 360 : degrees;
}

float turnOf(const engine::Vec2& p, const engine::Vec2& delta)
{
    return halfOpen(dial::degreesOf(p) - dial::degreesOf(p + delta));
}

} // namespace fingerturn
