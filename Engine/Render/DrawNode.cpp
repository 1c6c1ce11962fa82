/*
 * Collects coloured shapes as triangles and draws them in one call. Every shape ends in fill(),
 * which appends to the shared vertices and indices and widens bounds; lines become quads and dots
 * become polygons first. Shapes stay in the node's own coordinates until clear(), and draw()
 * transforms and tints a copy on each call. Later shapes come later in the index list, which is
 * why borders and joints are added after what they cover.
 */
#include "Render/DrawNode.h"

#include "Render/Sprite.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

// Enough sides that a dot looks round at the sizes lines are drawn, and no more than a large one needs.
constexpr int kFewestDotSides = 12;
constexpr int kMostDotSides = 48;

bool finite(const Vec2& p)
{
    return std::isfinite(p.x) && std::isfinite(p.y);
}

} // namespace

DrawNode::DrawNode(float defaultLineWidth)
{
    setLineWidth(defaultLineWidth);
}

void DrawNode::setLineWidth(float width)
{
    // Zero, negative, infinite and NaN widths all become 1.
    lineWidth = std::isfinite(width) && width > 0 ? width : 1;
}

// Cuts the outline into a fan from its first point, which covers the right area only for convex
// outlines. A shape is added whole or not at all: too few points, a full buffer or a coordinate
// that is not finite leaves everything unchanged.
void DrawNode::fill(const std::vector<Vec2>& points, const Color4F& color)
{
    if (points.size() < 3 || vertices.size() + points.size() > kMaxVertices)
        return;
    if (!std::all_of(points.begin(), points.end(), finite))
        return;
    int base = static_cast<int>(vertices.size());
    Color4B bytes = color.toBytes();
    for (const Vec2& p : points) {
        vertices.push_back({p, bytes, {}});
        Rect point{p, {}};
        // The first vertex replaces the empty bounds; a union with them would draw in the point
        // (0, 0).
        bounds = vertices.size() == 1 ? point : bounds.unionWith(point);
    }
    // Four points starting at base 8 give the triangles 8, 9, 10 and 8, 10, 11.
    for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i) {
        indices.push_back(base);
        indices.push_back(base + i);
        indices.push_back(base + i + 1);
    }
}

void DrawNode::quadLine(const Vec2& from, const Vec2& to, float halfWidth, const Color4F& color)
{
    Vec2 along = (to - from).normalized();
    if (along == Vec2{})
        along = {1, 0};
    // The direction turned by a quarter. From (0, 0) to (10, 0) with half width 2, side is (0, 2)
    // and the corners are (0, -2), (10, -2), (10, 2) and (0, 2).
    Vec2 side = Vec2{-along.y, along.x} * halfWidth;
    fill({from - side, to - side, to + side, from + side}, color);
}

std::vector<Vec2> DrawNode::circlePoints(const Vec2& center, float radius, int sides)
{
    std::vector<Vec2> points;
    for (int i = 0; i < sides; ++i) {
        float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(sides);
        points.push_back(center + Vec2{std::cos(angle), std::sin(angle)} * radius);
    }
    return points;
}

void DrawNode::drawLine(const Vec2& from, const Vec2& to, const Color4F& color)
{
    quadLine(from, to, lineWidth / 2, color);
}

// Joints go on every point of a closed line but only on the inner ones of an open line: with four
// points, the open one gets dots at 1 and 2. Two points are never closed, as that would draw the
// same line twice.
void DrawNode::drawPoly(const std::vector<Vec2>& points, bool closed, const Color4F& color)
{
    for (size_t i = 0; i + 1 < points.size(); ++i)
        drawLine(points[i], points[i + 1], color);
    if (closed && points.size() > 2)
        drawLine(points.back(), points.front(), color);
    // Round joints, so that a drawn stroke has no notches where it turns.
    // Translucent lines would show the overlap, so they keep plain joints.
    if (lineWidth > 2 && color.a >= 1)
        for (size_t i = closed ? 0 : 1; i + (closed ? 0 : 1) < points.size(); ++i)
            drawDot(points[i], lineWidth / 2, color);
}

void DrawNode::drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color)
{
    quadLine(from, to, radius, color);
    drawDot(from, radius, color);
    drawDot(to, radius, color);
}

void DrawNode::drawDot(const Vec2& position, float radius, const Color4F& color)
{
    // About one side per unit of diameter, within the limits: radius 3 gives 12 sides, 20 gives 40
    // and 100 gives 48.
    int sides = std::clamp(static_cast<int>(radius * 2), kFewestDotSides, kMostDotSides);
    fill(circlePoints(position, radius, sides), color);
}

void DrawNode::drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color)
{
    fill({origin, {destination.x, origin.y}, destination, {origin.x, destination.y}}, color);
}

void DrawNode::drawTriangle(const Vec2& a, const Vec2& b, const Vec2& c, const Color4F& color)
{
    fill({a, b, c}, color);
}

void DrawNode::drawPolygon(
    const std::vector<Vec2>& points, const Color4F& fillColor, float borderWidth, const Color4F& borderColor)
{
    fill(points, fillColor);
    // Each edge's border is centred on it, half inside and half outside; the modulo joins the last
    // point to the first.
    if (borderWidth > 0 && std::isfinite(borderWidth))
        for (size_t i = 0; i < points.size() && points.size() > 1; ++i)
            quadLine(points[i], points[(i + 1) % points.size()], borderWidth / 2, borderColor);
}

void DrawNode::clear()
{
    vertices.clear();
    indices.clear();
    bounds = {};
}

void DrawNode::draw(Renderer& renderer, const Transform& toWorld)
{
    if (indices.empty())
        return;
    uint8_t opacity = getDisplayedOpacity();
    if (opacity == 0)
        return;
    float margin = lineWidth;
    // The origin moves out by one margin, so the size grows by two. With a line width of 2, bounds
    // at (10, 10) of 20 x 20 become (8, 8) of 24 x 24.
    Rect area{bounds.origin - Vec2{margin, margin}, {bounds.size.width + 2 * margin, bounds.size.height + 2 * margin}};
    if (!Sprite::isInView(renderer, toWorld, area))
        return;
    Color3B tint = getDisplayedColor();
    // A copy, because the stored vertices must stay untransformed and untinted for the next draw.
    std::vector<Vertex> world(vertices);
    for (Vertex& v : world) {
        v.position = toWorld.apply(v.position);
        // Products are computed as int, so they do not overflow a byte: 200 tinted by 128 gives
        // 25600 / 255 = 100.
        v.color = {static_cast<uint8_t>(v.color.r * tint.r / 255), static_cast<uint8_t>(v.color.g * tint.g / 255),
            static_cast<uint8_t>(v.color.b * tint.b / 255), static_cast<uint8_t>(v.color.a * opacity / 255)};
    }
    renderer.drawTriangles(
        nullptr, blend, world.data(), static_cast<int>(world.size()), indices.data(), static_cast<int>(indices.size()));
}

} // namespace engine
