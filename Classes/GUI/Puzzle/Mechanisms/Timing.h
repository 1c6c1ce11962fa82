#pragma once

#include "Scene/Node.h"

#include <functional>

namespace engine {
class Action;
}

// A call after a delay, run by the node as an action: it waits while the node is paused or off stage, and
// is cancelled with the node's actions. A negative or non-finite delay is logged and taken as 0.
engine::Action* callAfter(engine::Node* node, float seconds, std::function<void()> call);
// The same under a tag, replacing the call of that tag the node was waiting for.
engine::Action* callAfter(engine::Node* node, float seconds, int tag, std::function<void()> call);
// The time a leg of `distance` takes at `speed`: 0 when the speed does not make a finite time.
float legSeconds(float distance, float speed);
// The time of a leg from `from` to `to` at `speed`, timed by its larger axis, not its length, as every path
// move of the adventure is.
float legSeconds(const engine::Vec2& from, const engine::Vec2& to, float speed);
