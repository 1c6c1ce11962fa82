#pragma once

#include "Core/Geometry.h"

#include <functional>

namespace engine {
class Node;
}

// The end of a drag onto a target: a piece dropped near enough snaps onto its target, any other slides back
// to where it was taken. Each mechanism keeps its own reach, sound and what follows.
namespace drop {

// Whether `at` lies in the square of half side `reach` about `target`, edges included.
bool withinSquare(const engine::Vec2& at, const engine::Vec2& target, float reach);
// Moves the piece to its target when it lies within `reach` of it, else back home, each a move-to of
// `seconds`, and then calls `placed` or `returned`; answers whether it is placed.
bool settle(engine::Node* piece, const engine::Vec2& target, const engine::Vec2& home, float reach, float seconds,
    std::function<void()> placed, std::function<void()> returned);

} // namespace drop
