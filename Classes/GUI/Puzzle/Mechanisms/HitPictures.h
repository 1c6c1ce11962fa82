#pragma once

#include "Core/Geometry.h"
#include "GUI/Puzzle/Obstacles/ColStruct.h"

#include <initializer_list>

class PuzzleRole;

namespace engine {
class Node;
}

// A mechanism's deadly or solid shape taken from a picture of its look rather than its map box, so that it
// moves with the look's animations. There are two on purpose, and they answer differently for the same
// turned picture:
//
// - `AnchoredBox`: the hidden picture "bitiColImag", whose anchor is the place and whose own size, scaled or
//   not but never turned, stands on that point or hangs from it.
// - `anyPointInTurned`: no box at all; her points are tested in the turned picture's own rectangle, for a
//   shape whose turn must not widen it.
//
// A box is given to the swept test by returning its place from `getNowPos` and its rectangle at a place from
// `getCollisionRectByPosition`, so the test sees the picture's own movement.
namespace hitpicture {

class AnchoredBox {
public:
    enum class Hang { FromBottomCentre, FromTopCentre, AroundCentre };
    enum class Scaling { Scaled, Unscaled };

    static constexpr const char* kName = "bitiColImag";

    AnchoredBox() = default;
    // Hides the picture, so it is never drawn.
    AnchoredBox(engine::Node* picture, Hang hang, Scaling scaling);

    bool isSet() const { return picture != nullptr; }
    // The picture's position in `obstacle`'s parent's space; the origin while the obstacle has no parent.
    engine::Vec2 nowPos(const engine::Node* obstacle) const;
    // The box at `position`, which is its bottom, top or middle centre; an empty box there without a picture.
    engine::Rect rectAt(const engine::Vec2& position) const;

private:
    // A node of the obstacle's own look, which outlives the obstacle's use of it.
    engine::Node* picture = nullptr;
    Hang hang = Hang::FromBottomCentre;
    Scaling scaling = Scaling::Scaled;
};

// Whether any of the points, given in `space`'s node space, lies on the picture's content box as turned.
bool anyPointInTurned(
    const engine::Node* picture, const engine::Node* space, std::initializer_list<engine::Vec2> points);
// Whether her feet, the top of her head or the middle of either side, where she stands now, lie on the
// picture as turned.
bool heroineTouchesTurned(const engine::Node* picture, const PuzzleRole* role);
// A contact that corrects nothing: she goes on to `next`, and the obstacle stood at `obstaclePos`.
ColStruct contactOnly(const engine::Vec2& next, const engine::Vec2& obstaclePos, bool touching);

} // namespace hitpicture
