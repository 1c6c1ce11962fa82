#pragma once

#include "Core/Geometry.h"

// Stops a moving rectangle at the side of an obstacle that it would run into.
class RectCollision {
public:
    // The centre where the rectangle ends after moving by the displacement: flush with the side of the
    // obstacle it crossed, or simply moved when it crosses none.
    static engine::Vec2 getPosByRectCollision(
        const engine::Rect& moving, const engine::Vec2& displacement, const engine::Rect& obstacle);
};
