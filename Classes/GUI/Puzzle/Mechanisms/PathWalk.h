#pragma once

#include "Core/Geometry.h"

#include <cstddef>
#include <functional>
#include <vector>

namespace engine {
class Action;
class Node;
} // namespace engine

// The walk along a path of points that the adventure's movers share: each leg is a move-to from wherever
// the node stands, timed by the larger axis of the leg at `speed` (units a second), and tagged
// `ACTION_TAG_PATH_LEG`, so that its owner can stop its legs and nothing else.
namespace pathwalk {

// One leg to `target`, then `arrived`.
engine::Action* runLeg(engine::Node* node, const engine::Vec2& target, float speed, std::function<void()> arrived);

// Legs to points[first], points[first + 1], … the last, one after another; `reached(i)` after the leg to
// points[i] (empty: nothing), then `done` after the last (empty: nothing). A first index past the path walks
// nothing and calls nothing.
void walk(engine::Node* node, std::vector<engine::Vec2> points, size_t first, float speed,
    std::function<void(size_t)> reached, std::function<void()> done);

} // namespace pathwalk
