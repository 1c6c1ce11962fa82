#pragma once

#include "Core/Geometry.h"

#include <functional>

namespace engine {
class Node;
class Touch;
} // namespace engine

// The hit tests and the glide home of things the player drags. Each drag keeps its own rules.
namespace drag {

// The touch in the node's own space.
engine::Vec2 touchIn(const engine::Node* node, const engine::Touch* touch);
// Whether the touch lies in a rectangle of the node's own space, edges included.
bool touchInRect(const engine::Node* node, const engine::Rect& local, const engine::Touch* touch);
// Whether the touch lies on the node's content box (origin 0, 0 and its content size).
bool touchOnNode(const engine::Node* node, const engine::Touch* touch);
// Whether the touch, in the node's parent's space, lies in the node's box as its parent sees it (scale, turn
// and anchor included), edges included; shown or hidden alike.
bool touchOnBox(const engine::Node* node, const engine::Touch* touch);
// A step toward a target, each axis at most `maxStep` (a negative limit counts as 0).
engine::Vec2 limitStep(const engine::Vec2& step, const engine::Vec2& maxStep);
// The point of the track from a to b nearest to `point`, measured square to the track (a vertical track by y);
// beyond an end, that end.
engine::Vec2 onSegment(const engine::Vec2& point, const engine::Vec2& a, const engine::Vec2& b);
// Moves the node back to `home` at `speed` units a second by the larger axis, then calls `done`; a speed
// that does not give a finite time puts it there at once. Any glide it had is replaced.
void glideHome(engine::Node* node, const engine::Vec2& home, float speed, std::function<void()> done = {});

} // namespace drag
