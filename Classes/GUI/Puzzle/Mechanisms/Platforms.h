#pragma once

#include "Core/Geometry.h"
#include "GUI/Puzzle/Obstacles/ColStruct.h"

namespace engine {
class Node;
}

// A platform she stands on from above and passes through from below and from the sides: a landing stays,
// every other contact becomes none with her wanted position.
ColStruct landingOnly(const ColStruct& swept, const engine::Vec2& wanted);

// A hit box that follows a node of an animated look: the node's content box, as the timeline moves, turns
// and scales it, taken into the space the obstacle is tested in (the obstacle's parent). An obstacle whose
// look animates its hazard overrides `getNowPos` with `bottomCentre()` and `getCollisionRectByPosition(p)`
// with `rectAt(p)`, so the swept test sees the box's own movement.
class AnimatedHitBox {
public:
    AnimatedHitBox() = default;
    AnimatedHitBox(const engine::Node* box, const engine::Node* space)
        : box(box)
        , space(space)
    { }

    bool isSet() const { return box && space; }
    // The upright rectangle around the box now; empty at the space's origin when unset.
    engine::Rect rect() const;
    engine::Vec2 bottomCentre() const;
    // The box's present size standing with its bottom centre at `position`.
    engine::Rect rectAt(const engine::Vec2& position) const;
    // For a hazard whose box is centred on its place rather than standing on it.
    engine::Vec2 centre() const;
    engine::Rect rectCentredAt(const engine::Vec2& position) const;

private:
    // Both are the obstacle's own descendants or its parent, which outlive it.
    const engine::Node* box = nullptr;
    const engine::Node* space = nullptr;
};
