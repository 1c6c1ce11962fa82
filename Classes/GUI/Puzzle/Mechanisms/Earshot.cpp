/*
 * Compares her sideways distance with a reach, after refusing when there is no heroine or, if
 * asked, when she is not in play.
 */
#include "GUI/Puzzle/Mechanisms/Earshot.h"

#include "GUI/Puzzle/Obstacles/BaseObsControl.h"
#include "GUI/Puzzle/PuzzleRole.h"

#include <cmath>

namespace earshot {

bool hears(const BaseObsControl& obstacle, float reach, AtTheLimit limit, WhileDown down)
{
    const PuzzleRole* role = obstacle.stage().heroine();
    if (!role)
        return false;
    if (down == WhileDown::Silent && role->getRoleState() != PUZZLE_ROLE_PLAYING)
        return false;
    const float apart = std::fabs(obstacle.getPosition().x - role->getPosition().x);
    // At a reach of 300, a distance of exactly 300 passes only with Heard.
    return limit == AtTheLimit::Heard ? apart <= reach : apart < reach;
}

} // namespace earshot
