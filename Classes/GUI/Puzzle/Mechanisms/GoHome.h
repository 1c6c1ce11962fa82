#pragma once

#include "Core/Geometry.h"

#include <functional>

class BaseObsControl;

namespace engine {
class Node;
}

// A piece let go where it does not belong goes back to where it was taken, and its owner takes no touch on the
// way: the owner's touch goes off now and comes back on once the piece is home, just after `then` (empty:
// nothing) has put the owner's own step back.
void goHome(BaseObsControl* owner, engine::Node* piece, const engine::Vec2& home, float seconds,
    std::function<void()> then = {});
