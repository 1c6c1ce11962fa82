/*
 * Tests shapes for overlap, for polygons by looking for a separating axis: two convex shapes are
 * apart when their projections on some axis leave a gap. separatedByEdgesOf tries the normals of
 * one polygon's edges, takes the two spans from the projection methods and the gap from
 * intervalDistance. Node tests compare bounding boxes first and go on to rotatedBox polygons when
 * a node is rotated. A point is tested as a polygon of one vertex. Polygons must be convex, with
 * their vertices in order round the outline.
 */
#include "Common/VuqCollision.h"

#include "Scene/Node.h"

#include <cmath>

namespace vuq {

using engine::Vec2;

namespace {
constexpr double kPi = 3.14159265358979323846;

// Turns a point about a centre; a positive angle turns clockwise, as nodes do.
Vec2 turn(const Vec2& p, const Vec2& centre, float degrees)
{
    // With y upwards, 90 degrees take (1, 0) about the origin to (0, -1).
    auto theta = static_cast<float>(degrees * kPi / 180.0);
    float c = std::cos(theta);
    float s = std::sin(theta);
    float dx = p.x - centre.x;
    float dy = p.y - centre.y;
    return {dx * c + dy * s + centre.x, dy * c - dx * s + centre.y};
}

// Whether any edge normal of `edges` separates the two shapes projected by `project`.
template <class ProjectOther>
bool separatedByEdgesOf(const VuqCollision::Polygon& edges, const VuqCollision::Polygon& own, ProjectOther project)
{
    if (edges.empty())
        return false;
    // Starting from the last vertex brings in the closing edge. A polygon of one vertex yields a
    // zero axis, on which everything projects to 0, so it separates nothing and the other shape's
    // edges decide.
    Vec2 previous = edges.back();
    for (const Vec2& current : edges) {
        // The axis need not have length 1: both spans stretch alike and only the sign of the gap
        // is used.
        Vec2 axis = VuqCollision::vectPerp(VuqCollision::vectSub(current, previous));
        previous = current;
        float minA = 0, maxA = 0, minB = 0, maxB = 0;
        VuqCollision::projectPolygon(axis, own, minA, maxA);
        project(axis, minB, maxB);
        if (VuqCollision::intervalDistance(minA, maxA, minB, maxB) > 0)
            return true;
    }
    return false;
}

engine::Rect boundsOf(const VuqCollision::Polygon& points)
{
    // Needs at least one point.
    float minX = points[0].x, maxX = points[0].x, minY = points[0].y, maxY = points[0].y;
    for (const Vec2& p : points) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}
} // namespace

float VuqCollision::vectDot(const Vec2& a, const Vec2& b)
{
    return a.x * b.x + a.y * b.y;
}

Vec2 VuqCollision::vectSub(const Vec2& a, const Vec2& b)
{
    return {a.x - b.x, a.y - b.y};
}

float VuqCollision::vectLength(const Vec2& a)
{
    return std::sqrt(a.x * a.x + a.y * a.y);
}

Vec2 VuqCollision::vectPerp(const Vec2& a)
{
    return {-a.y, a.x};
}

float VuqCollision::disSquare(const Vec2& a, const Vec2& b)
{
    float dx = a.x - b.x;
    float dy = a.y - b.y;
    return dx * dx + dy * dy;
}

void VuqCollision::projectPolygon(const Vec2& axis, const Polygon& polygon, float& min, float& max)
{
    if (polygon.empty()) {
        min = max = 0;
        return;
    }
    min = max = vectDot(axis, polygon[0]);
    for (const Vec2& p : polygon) {
        float d = vectDot(axis, p);
        min = std::min(min, d);
        max = std::max(max, d);
    }
}

void VuqCollision::projectCircle(const Vec2& axis, const VuqCircle& circle, float& min, float& max)
{
    float d = vectDot(axis, circle.center);
    // Dot products grow with the length of the axis, so the radius must too: on axis (3, 4) a
    // circle at (1, 0) with radius 2 spans 3 - 10 to 3 + 10.
    float r = circle.radius * vectLength(axis);
    min = d - r;
    max = d + r;
}

float VuqCollision::intervalDistance(float minA, float maxA, float minB, float maxB)
{
    // Spans 0 to 2 and 3 to 5 give 1, a gap; 0 to 4 and 3 to 5 give -1, an overlap; touching spans
    // give 0.
    return minA < minB ? minB - maxA : minA - maxB;
}

bool VuqCollision::polygonCollision(const Polygon& a, const Polygon& b)
{
    auto projectB = [&b](const Vec2& axis, float& min, float& max) { projectPolygon(axis, b, min, max); };
    auto projectA = [&a](const Vec2& axis, float& min, float& max) { projectPolygon(axis, a, min, max); };
    return !separatedByEdgesOf(a, a, projectB) && !separatedByEdgesOf(b, b, projectA);
}

bool VuqCollision::polygonCircleCollision(const Polygon& polygon, const VuqCircle& circle)
{
    auto projectCircleOn
        = [&circle](const Vec2& axis, float& min, float& max) { projectCircle(axis, circle, min, max); };
    if (separatedByEdgesOf(polygon, polygon, projectCircleOn))
        return false;
    for (const Vec2& point : polygon) {
        // Edge normals alone miss a gap at a corner. Take a square from 0 to 2 and a circle at (3,
        // 3) with radius 1: along the sides the spans touch, but on axis (1, 1) from corner (2, 2)
        // the square ends at 4 and the circle begins near 4.59.
        Vec2 axis = vectSub(circle.center, point);
        float minA = 0, maxA = 0, minB = 0, maxB = 0;
        projectPolygon(axis, polygon, minA, maxA);
        projectCircle(axis, circle, minB, maxB);
        if (intervalDistance(minA, maxA, minB, maxB) > 0)
            return false;
    }
    return true;
}

bool VuqCollision::circleCollision(const VuqCircle& a, const VuqCircle& b)
{
    float reach = a.radius + b.radius;
    return disSquare(a.center, b.center) <= reach * reach;
}

bool VuqCollision::rectangleCircleCollision(const VuqRectangle& rect, const VuqCircle& circle)
{
    float cx = circle.center.x;
    float cy = circle.center.y;
    float r = circle.radius;
    // The rectangle grown by the radius reaches too far at its corners, so those are measured
    // below. For a rectangle from 0 to 4, a circle at (5, 5) with radius 1.2 passes here, but its
    // squared corner distance 2 exceeds 1.44.
    if (!(cx > rect.left - r && cx < rect.right + r && cy > rect.bottom - r && cy < rect.top + r))
        return false;
    const Vec2 corners[]
        = {{rect.left, rect.top}, {rect.right, rect.top}, {rect.left, rect.bottom}, {rect.right, rect.bottom}};
    // Same order as corners, since one index serves both arrays.
    const bool beyond[] = {cx < rect.left && cy > rect.top, cx > rect.right && cy > rect.top,
        cx < rect.left && cy<rect.bottom, cx> rect.right && cy < rect.bottom};
    for (int i = 0; i < 4; ++i)
        if (beyond[i])
            return disSquare(circle.center, corners[i]) <= r * r;
    return true;
}

VuqCollision::Polygon VuqCollision::rotatedBox(const engine::Node* node)
{
    const engine::Size& size = node->getContentSize();
    // The scaled size is cut to whole units: 12.5 counts as 12.
    float w = std::trunc(size.width * node->getScaleX());
    float h = std::trunc(size.height * node->getScaleY());
    Vec2 p = node->getPosition();
    Vec2 a = node->getAnchorPoint();
    // The position is where the anchor lies, so with anchor 0.5 the box reaches half its width to
    // either side. The corners go round the outline, so that neighbours form the edges.
    Polygon corners = {p + Vec2{-w * a.x, -h * a.y}, p + Vec2{w * (1 - a.x), -h * a.y},
        p + Vec2{w * (1 - a.x), h * (1 - a.y)}, p + Vec2{-w * a.x, h * (1 - a.y)}};
    for (Vec2& corner : corners)
        corner = turn(corner, p, node->getRotation());
    return corners;
}

bool VuqCollision::nodeCollision(const engine::Node* first, const engine::Node* second)
{
    if (!first || !second)
        return false;
    // Boxes are in the space of each node's parent, so the two nodes need a common one for the
    // comparison to mean anything.
    bool meet = first->getBoundingBox().intersectsRect(second->getBoundingBox());
    if (first->getRotation() == 0 && second->getRotation() == 0)
        return meet;
    return meet && polygonCollision(rotatedBox(first), rotatedBox(second));
}

bool VuqCollision::dotNodeCollision(const Vec2& point, const engine::Node* node)
{
    if (!node)
        return false;
    bool inside = node->getBoundingBox().containsPoint(point);
    if (node->getRotation() == 0)
        return inside;
    return inside && polygonCollision(rotatedBox(node), {point});
}

bool VuqCollision::dotPolygonCollision(const Vec2& point, const engine::Rect& rect, float angle)
{
    if (angle == 0)
        return rect.containsPoint(point);
    Vec2 centre{rect.getMidX(), rect.getMidY()};
    Polygon corners = {rect.origin, rect.origin + Vec2{rect.size.width, 0},
        rect.origin + Vec2{rect.size.width, rect.size.height}, rect.origin + Vec2{0, rect.size.height}};
    for (Vec2& corner : corners)
        corner = turn(corner, centre, angle);
    if (!boundsOf(corners).containsPoint(point))
        return false;
    // The bounds alone are too generous: for a square of side 2 about the origin turned by 45
    // degrees they reach 1.41, so (1.2, 1.2) gets here, yet it lies outside the edges because 1.2
    // + 1.2 exceeds 1.41.
    return polygonCollision(corners, {point});
}

} // namespace vuq
