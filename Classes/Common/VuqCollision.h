#pragma once

#include "Core/Geometry.h"

#include <vector>

namespace engine {
class Node;
}

namespace vuq {

// Overlap tests in the plane: convex polygons by separating axes, circles, rectangles, and engine nodes with
// their rotation. Touching counts as overlapping throughout.
class VuqCollision {
public:
    using Polygon = std::vector<engine::Vec2>;

    struct VuqCircle {
        engine::Vec2 center;
        float radius = 0;
    };
    // Its four sides: left the smallest x, top the largest y.
    struct VuqRectangle {
        float left = 0;
        float right = 0;
        float top = 0;
        float bottom = 0;
    };

    static float vectDot(const engine::Vec2& a, const engine::Vec2& b);
    static engine::Vec2 vectSub(const engine::Vec2& a, const engine::Vec2& b);
    static float vectLength(const engine::Vec2& a);
    static engine::Vec2 vectPerp(const engine::Vec2& a);
    static float disSquare(const engine::Vec2& a, const engine::Vec2& b);

    static void projectPolygon(const engine::Vec2& axis, const Polygon& polygon, float& min, float& max);
    static void projectCircle(const engine::Vec2& axis, const VuqCircle& circle, float& min, float& max);
    // Positive when the two intervals are apart.
    static float intervalDistance(float minA, float maxA, float minB, float maxB);

    static bool polygonCollision(const Polygon& a, const Polygon& b);
    static bool polygonCircleCollision(const Polygon& polygon, const VuqCircle& circle);
    static bool circleCollision(const VuqCircle& a, const VuqCircle& b);
    static bool rectangleCircleCollision(const VuqRectangle& rectangle, const VuqCircle& circle);
    static bool nodeCollision(const engine::Node* first, const engine::Node* second);
    static bool dotNodeCollision(const engine::Vec2& point, const engine::Node* node);
    // A point against a rectangle (origin and size) turned about its centre by the angle, in degrees.
    static bool dotPolygonCollision(const engine::Vec2& point, const engine::Rect& rectangle, float angle);

    // The corners of a node's box in its parent's space, turned with the node about its position.
    static Polygon rotatedBox(const engine::Node* node);
};

} // namespace vuq
