#pragma once

#include "Render/Renderer.h"
#include "Scene/Node.h"

#include <vector>

namespace engine {

// Shapes drawn by code: lines, segments, dots, rectangles, triangles and polygons in the node's space,
// kept until cleared. They draw in their own colours times the node's displayed colour and opacity.
class DrawNode : public Node {
public:
    explicit DrawNode(float defaultLineWidth = 2);
    static DrawNode* create(float defaultLineWidth = 2) { return make<DrawNode>(defaultLineWidth); }

    void setLineWidth(float width);

    // A straight line as wide as the line width.
    void drawLine(const Vec2& from, const Vec2& to, const Color4F& color);
    // A line through several points, closed back to the first when asked.
    void drawPoly(const std::vector<Vec2>& points, bool closed, const Color4F& color);
    // A thick line with round ends.
    void drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color);
    void drawDot(const Vec2& position, float radius, const Color4F& color);
    void drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    void drawTriangle(const Vec2& a, const Vec2& b, const Vec2& c, const Color4F& color);
    // A convex polygon, filled, with an optional border of `borderWidth`.
    void drawPolygon(
        const std::vector<Vec2>& points, const Color4F& fill, float borderWidth, const Color4F& borderColor);

    void clear();
    bool isEmpty() const { return indices.empty(); }

    void setBlendMode(BlendMode mode) { blend = mode; }
    BlendMode getBlendMode() const { return blend; }

    void draw(Renderer& renderer, const Transform& toWorld) override;

    // All shapes together keep no more vertices than this; further shapes are dropped.
    static constexpr size_t kMaxVertices = 1u << 20;

private:
    // A filled convex polygon.
    void fill(const std::vector<Vec2>& points, const Color4F& color);
    void quadLine(const Vec2& from, const Vec2& to, float halfWidth, const Color4F& color);
    static std::vector<Vec2> circlePoints(const Vec2& center, float radius, int sides);

    std::vector<Vertex> vertices; // In node space.
    std::vector<int> indices;
    Rect bounds;
    float lineWidth = 2;
    BlendMode blend = BlendMode::Alpha;
};

} // namespace engine
