#include "Actions/MoveActions.h"

#include "Scene/Node.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Height of the hop at time t: a parabola per jump, 0 at each landing.
float hopHeight(float t, float height, int jumps)
{
    if (jumps <= 0)
        return 0;
    float phase = std::fmod(t * static_cast<float>(jumps), 1.f);
    return height * 4 * phase * (1 - phase);
}

// Along the line from `start` by `delta`, lifted by the hops.
Vec2 hopPath(Vec2 start, Vec2 delta, float t, float height, int jumps)
{
    return start + Vec2{delta.x * t, delta.y * t + hopHeight(t, height, jumps)};
}
} // namespace

void MoveAction::startWithTarget(Node* t)
{
    ActionInterval::startWithTarget(t);
    start = t ? t->getPosition() : Vec2{};
    lastPath = start;
}

void MoveAction::update(float t)
{
    if (!target)
        return;
    // What others did to the node since our last write; exactly zero when nothing else moves it.
    Vec2 others = target->getPosition() - lastPath;
    Vec2 path = pathAt(t);
    target->setPosition(path + others);
    lastPath = path;
}

Vec2 MoveBy::pathAt(float t) const
{
    return start + delta * t;
}

MoveBy* MoveBy::clone() const
{
    return make<MoveBy>(duration, delta);
}

MoveBy* MoveBy::reverse() const
{
    return make<MoveBy>(duration, -delta);
}

Vec2 MoveTo::pathAt(float t) const
{
    // Exactly at the end only: an eased move may pass t = 1 on its way and must overshoot then.
    return t == 1 ? destination : start + (destination - start) * t;
}

MoveTo* MoveTo::clone() const
{
    return make<MoveTo>(duration, destination);
}

JumpBy::JumpBy(float seconds, const Vec2& delta, float height, int jumps)
    : MoveAction(seconds)
    , delta(delta)
    , height(height)
    , jumps(std::max(0, jumps))
{ }

Vec2 JumpBy::pathAt(float t) const
{
    return hopPath(start, delta, t, height, jumps);
}

JumpBy* JumpBy::clone() const
{
    return make<JumpBy>(duration, delta, height, jumps);
}

JumpBy* JumpBy::reverse() const
{
    return make<JumpBy>(duration, -delta, height, jumps);
}

MoveBy* moveBy(float seconds, const Vec2& delta)
{
    return make<MoveBy>(seconds, delta);
}

MoveTo* moveTo(float seconds, const Vec2& destination)
{
    return make<MoveTo>(seconds, destination);
}

JumpBy* jumpBy(float seconds, const Vec2& delta, float height, int jumps)
{
    return make<JumpBy>(seconds, delta, height, jumps);
}

} // namespace engine
