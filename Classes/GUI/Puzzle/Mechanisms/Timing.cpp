/*
 * Runs delayed calls as node actions and works out how long path legs last, turning unusable times
 * into 0.
 */
#include "GUI/Puzzle/Mechanisms/Timing.h"

#include "Actions/Actions.h"
#include "Core/Log.h"

#include <algorithm>
#include <cmath>

namespace {

float checkedDelay(float seconds)
{
    if (std::isfinite(seconds) && seconds >= 0)
        return seconds;
    engine::log("callAfter: a delay of %g s is taken as 0", seconds);
    return 0;
}

} // namespace

engine::Action* callAfter(engine::Node* node, float seconds, std::function<void()> call)
{
    if (!node)
        return nullptr;
    return node->runAction(engine::sequence(engine::delayTime(checkedDelay(seconds)), engine::call(std::move(call))));
}

engine::Action* callAfter(engine::Node* node, float seconds, int tag, std::function<void()> call)
{
    if (!node)
        return nullptr;
    // Stops the old call before the new one carries the tag; done after the tagging, it would
    // cancel the new call too.
    node->stopAllActionsByTag(tag);
    engine::Action* action = callAfter(node, seconds, std::move(call));
    action->setTag(tag);
    return action;
}

float legSeconds(float distance, float speed)
{
    const float seconds = std::abs(distance) / speed;
    // Speed 0 gives infinity, or NaN over no distance, and a negative speed a negative time; all
    // become 0.
    return std::isfinite(seconds) && seconds >= 0 ? seconds : 0;
}

float legSeconds(const engine::Vec2& from, const engine::Vec2& to, float speed)
{
    // From (0, 0) to (30, 40) at speed 20 this takes 2 s, not 2.5 s.
    return legSeconds(std::max(std::abs(to.x - from.x), std::abs(to.y - from.y)), speed);
}
