#include "GUI/Puzzle/Mechanisms/FingerTurn.h"

namespace fingerturn {

float turnOf(const engine::Vec2& p, const engine::Vec2& delta, dial::HalfTurn end)
{
    return dial::wrap(dial::degreesOf(p) - dial::degreesOf(p + delta), end);
}

double turnInDoubleOf(const engine::Vec2& p, const engine::Vec2& delta, dial::HalfTurn end)
{
    return dial::wrap(dial::degreesInDoubleOf(p) - dial::degreesInDoubleOf(p + delta), end);
}

} // namespace fingerturn
