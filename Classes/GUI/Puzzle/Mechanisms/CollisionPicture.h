#pragma once

#include "Core/Geometry.h"

namespace engine {
class Node;
}

// The hidden picture named bitiColImag in a hazard's look: wherever the look's animations put, turn and size
// it, there the hazard kills. Its position, taken into the space the obstacle is tested in (the obstacle's
// parent), is the hazard's place; its content size, scaled or not as each hazard's rules say, is the box,
// which stands upright on that point, hangs from it or is centred on it. Other hazards name their own picture.
class CollisionPicture {
public:
    enum class Hang { FromBottomCentre, FromTopCentre, AroundCentre };
    enum class Scaling { Scaled, Unscaled };

    static constexpr const char* kName = "bitiColImag";

    CollisionPicture() = default;
    // Hides the picture, so it is never drawn.
    CollisionPicture(engine::Node* picture, Hang hang, Scaling scaling);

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
