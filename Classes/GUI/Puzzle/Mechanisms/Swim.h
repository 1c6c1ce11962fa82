#pragma once

#include "Core/Geometry.h"

#include <functional>

namespace engine {
class Node;
}

// A creature swimming to a place: a move-to timed by the straight distance from where it is when the swim
// starts, at `speed` units a second (a speed that gives no finite time arrives at once), then `arrived`
// (empty: nothing). Tagged `ACTION_TAG_SWIM`.
void swimTo(engine::Node* node, const engine::Vec2& target, float speed, std::function<void()> arrived);
