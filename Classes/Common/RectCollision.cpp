/*
 * Moves a rectangle by a displacement and, where it would then overlap the obstacle, sets it back
 * against the side it came from, on each axis by itself.
 */
#include "Common/RectCollision.h"

engine::Vec2 RectCollision::getPosByRectCollision(
    const engine::Rect& moving, const engine::Vec2& d, const engine::Rect& obstacle)
{
    engine::Rect target{moving.origin + d, moving.size};
    if (target.intersectsRect(obstacle)) {
        // If moving spans 0 to 10, the obstacle starts at 15 and d.x is 8, the target reaches 18
        // and its origin is set back to 5.
        if (d.x > 0 && moving.getMaxX() <= obstacle.getMinX() && target.getMaxX() >= obstacle.getMinX())
            target.origin.x = obstacle.getMinX() - moving.size.width;
        else if (d.x < 0 && moving.getMinX() >= obstacle.getMaxX() && target.getMinX() <= obstacle.getMaxX())
            target.origin.x = obstacle.getMaxX();
        if (d.y > 0 && moving.getMaxY() <= obstacle.getMinY() && target.getMaxY() >= obstacle.getMinY())
            target.origin.y = obstacle.getMinY() - moving.size.height;
        else if (d.y < 0 && moving.getMinY() >= obstacle.getMaxY() && target.getMinY() <= obstacle.getMaxY())
            target.origin.y = obstacle.getMaxY();
    }
    return {target.getMidX(), target.getMidY()};
}
