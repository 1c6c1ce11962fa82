#pragma once

#include "Core/Geometry.h"

#include <functional>

namespace engine {
class Node;
}

// Where a dragged piece goes when it is let go: into its place when it lies in a square about that place,
// else back where it was taken. Each drop keeps its own square and its own next step.
namespace snapdrop {

// How long the piece takes to settle, either way.
constexpr float kSeconds = 0.1f;

// Whether `point` lies in the square of side 2 × `reach` about `target`, edges included.
bool within(const engine::Vec2& point, const engine::Vec2& target, float reach);
// Moves `piece` to `to` in `kSeconds`, then calls `then` (empty: nothing). A settle it had is replaced.
void settle(engine::Node* piece, const engine::Vec2& to, std::function<void()> then);

} // namespace snapdrop
