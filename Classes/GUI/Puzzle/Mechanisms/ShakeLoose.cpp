/*
 * Turns a table of timed sideways moves into one sequence action with the callback as its last
 * step; nothing moves until the caller runs it.
 */
#include "GUI/Puzzle/Mechanisms/ShakeLoose.h"

#include "Actions/Actions.h"

#include <vector>

namespace {

struct Nudge {
    float seconds;
    float dx;
};
// Relative moves: the offset runs 10, -10, 6, -4, 0. The dx values must sum to 0, or the node ends
// displaced.
constexpr Nudge kShake[] = {{0.02f, 10}, {0.04f, -20}, {0.03f, 16}, {0.02f, -10}, {0.01f, 4}};

} // namespace

engine::FiniteTimeAction* shakeLoose(std::function<void()> then, float scale)
{
    std::vector<engine::FiniteTimeAction*> steps;
    for (const Nudge& nudge : kShake)
        steps.push_back(engine::moveBy(nudge.seconds, {nudge.dx * scale, 0}));
    steps.push_back(engine::call(std::move(then)));
    return engine::sequence(steps);
}
