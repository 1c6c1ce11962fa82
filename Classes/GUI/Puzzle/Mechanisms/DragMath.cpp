/*
 * Answers whether a touch hits a node and works out where dragged things may go. The hit tests
 * carry the touch into the space their rectangle is given in, the node's own or its parent's. The
 * movement helpers limit a step, project a point onto a track, or run a tagged glide.
 */
#include "GUI/Puzzle/Mechanisms/DragMath.h"

#include "Actions/Actions.h"
#include "GUI/Puzzle/Mechanisms/ActionTags.h"
#include "GUI/Puzzle/Mechanisms/Timing.h"
#include "Input/Touch.h"
#include "Scene/Node.h"

#include <algorithm>
#include <cmath>

namespace drag {

engine::Vec2 touchIn(const engine::Node* node, const engine::Touch* touch)
{
    // Both pointers are used unchecked here; touchInRect tests them first.
    return node->convertToNodeSpace(touch->getLocation());
}

bool touchInRect(const engine::Node* node, const engine::Rect& local, const engine::Touch* touch)
{
    return node && touch && local.containsPoint(touchIn(node, touch));
}

bool touchOnNode(const engine::Node* node, const engine::Touch* touch)
{
    return node && touchInRect(node, {{0, 0}, node->getContentSize()}, touch);
}

bool touchOnBox(const engine::Node* node, const engine::Touch* touch)
{
    if (!node || !touch || !node->getParent())
        return false;
    return node->getBoundingBox().containsPoint(node->getParent()->convertToNodeSpace(touch->getLocation()));
}

engine::Vec2 limitStep(const engine::Vec2& step, const engine::Vec2& maxStep)
{
    auto limit = [](float d, float most) {
        most = std::max(most, 0.f);
        // Each axis is cut on its own, so a diagonal step may change direction: (12, -3) with
        // limits of 5 gives (5, -3).
        return std::abs(d) > most ? std::copysign(most, d) : d;
    };
    return {limit(step.x, maxStep.x), limit(step.y, maxStep.y)};
}

void glideHome(engine::Node* node, const engine::Vec2& home, float speed, std::function<void()> done)
{
    // Without a node, `done` is not called either.
    if (!node)
        return;
    node->stopAllActionsByTag(ACTION_TAG_GLIDE_HOME);
    engine::Action* glide = node->runAction(engine::sequence(
        engine::moveTo(legSeconds(node->getPosition(), home, speed), home), engine::call([done = std::move(done)] {
            if (done)
                done();
        })));
    glide->setTag(ACTION_TAG_GLIDE_HOME);
}

engine::Vec2 onSegment(const engine::Vec2& point, const engine::Vec2& a, const engine::Vec2& b)
{
    // Equal x would divide by zero in the slope, so vertical tracks, and tracks whose ends
    // coincide, go by y below.
    if (a.x != b.x) {
        const float k = (b.y - a.y) / (b.x - a.x);
        // The foot of the perpendicular: for a track from (0, 0) to (10, 10) and the point (4, 8),
        // k is 1 and x is 12 / 2 = 6, so y is 6.
        const float x = (point.x + point.y * k + k * k * a.x - a.y * k) / (k * k + 1);
        const float y = (x - a.x) * k + a.y;
        const engine::Vec2& low = a.x > b.x ? b : a;
        const engine::Vec2& high = a.x > b.x ? a : b;
        if (x < low.x)
            return low;
        if (x > high.x)
            return high;
        return {x, y};
    }
    const engine::Vec2& low = a.y > b.y ? b : a;
    const engine::Vec2& high = a.y > b.y ? a : b;
    if (point.y < low.y)
        return low;
    if (point.y > high.y)
        return high;
    return {b.x, point.y};
}

} // namespace drag
