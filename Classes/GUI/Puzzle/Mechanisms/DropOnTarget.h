#pragma once

#include "Core/Geometry.h"

#include <functional>

namespace engine {
class Node;
}

// The end of a drag onto a target: a piece dropped near enough snaps onto its target, any other slides back
// to where it was taken. Each mechanism keeps its own reach, sound and what follows.
namespace drop {

// How long a dropped piece usually takes to settle, either way.
constexpr float kSettleSeconds = 0.1f;

// Whether `at` lies within `reach` of `target` along each axis, edges included. A drag adds up many small
// steps in float, so a piece dropped on the edge is taken as on it to a thousandth of a point.
bool withinSquare(const engine::Vec2& at, const engine::Vec2& target, float reach);
// Moves the piece to `to` in `seconds`, then calls `then` (empty: nothing). A settle it had is replaced.
void slideTo(engine::Node* piece, const engine::Vec2& to, float seconds, std::function<void()> then);
// Moves the piece to its target when it lies within `reach` of it, else back home, each a move-to of
// `seconds`, and then calls `placed` or `returned`; answers whether it is placed.
bool settle(engine::Node* piece, const engine::Vec2& target, const engine::Vec2& home, float reach, float seconds,
    std::function<void()> placed, std::function<void()> returned);

} // namespace drop
