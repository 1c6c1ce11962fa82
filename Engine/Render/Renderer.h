#pragma once

#include "Core/Geometry.h"

#include <vector>

struct SDL_Renderer;

namespace engine {

class Texture;

enum class BlendMode { Alpha, Additive };

// One corner of a triangle to draw, with its colour and its place on the texture.
struct Vertex {
    Vec2 position; // In world (design) space until submitted.
    Color4B color;
    Vec2 uv;
};

// Collects triangles in world space and hands them to the graphics device in batches that share a
// texture and a blend mode.
class Renderer {
public:
    explicit Renderer(SDL_Renderer* device);
    ~Renderer();

    SDL_Renderer* getDevice() const { return device; }

    // World to pixel transform of the current target.
    void setView(const Transform& worldToPixels) { view = worldToPixels; }
    const Transform& getView() const { return view; }

    void clear(Color4B color);
    void drawTriangles(
        Texture* texture, BlendMode blend, const Vertex* vertices, int vertexCount, const int* indices, int indexCount);
    // A rectangle of a node's space, textured from `uv` (normalised) or filled with `color` when there is no texture.
    void drawQuad(Texture* texture, const Transform& toWorld, const Rect& local, const Rect& uv, Color4B color,
        BlendMode blend = BlendMode::Alpha, bool flipX = false, bool flipY = false);
    void drawSolidRect(const Transform& toWorld, const Rect& local, Color4B color);

    // Clipping to a rectangle of world space; nested clips intersect.
    void pushClip(const Rect& world);
    void popClip();

    // Draws into a render texture until endTarget(); the view is the texture's own pixels.
    void beginTarget(Texture* target, const Transform& worldToPixels);
    void endTarget();

    void flush();
    void present();
    int getDrawCalls() const { return drawCalls; }
    void resetStats() { drawCalls = 0; }

private:
    struct Saved {
        Transform view;
        std::vector<Rect> clips;
    };

    static constexpr float kMaxQuadSide = 256;

    void use(Texture* texture, BlendMode blend);
    // Corners in pixels, in order round the edge.
    void submitQuad(Texture* texture, BlendMode blend, const Vertex corners[4]);
    bool needsGrid(const Vertex corners[4]) const;
    void applyClip();

    SDL_Renderer* device = nullptr;
    Transform view;
    std::vector<Rect> clips;
    std::vector<Saved> targets;
    std::vector<Texture*> targetTextures;

    Texture* batchTexture = nullptr;
    BlendMode batchBlend = BlendMode::Alpha;
    std::vector<Vertex> batchVertices; // In pixels.
    std::vector<int> batchIndices;
    int drawCalls = 0;
};

} // namespace engine
