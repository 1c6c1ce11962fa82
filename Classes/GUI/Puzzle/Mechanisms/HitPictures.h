#pragma once

#include "Core/Geometry.h"
#include "GUI/Puzzle/Obstacles/ColStruct.h"

#include <initializer_list>

namespace engine {
class Node;
}

// Deadly shapes that are pictures of a mechanism's look rather than its map box: a contact is a point of the
// heroine's lying on the picture's own rectangle, so the test turns and moves with the picture.
namespace hitpicture {

// Whether any of the points, given in `space`'s node space, lies on the picture's content box.
bool anyPointOn(const engine::Node* picture, const engine::Node* space, std::initializer_list<engine::Vec2> points);
// A contact that corrects nothing: she goes on to `next`, and the obstacle stood at `obstaclePos`.
ColStruct contactOnly(const engine::Vec2& next, const engine::Vec2& obstaclePos, bool touching);

} // namespace hitpicture
