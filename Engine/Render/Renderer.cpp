#include "Render/Renderer.h"

#include "Render/Texture.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace engine {

static_assert(sizeof(Vertex) == sizeof(SDL_Vertex));
static_assert(offsetof(Vertex, color) == offsetof(SDL_Vertex, color));
static_assert(offsetof(Vertex, uv) == offsetof(SDL_Vertex, tex_coord));

Renderer::Renderer(SDL_Renderer* d)
    : device(d)
{ }

Renderer::~Renderer() = default;

void Renderer::clear(Color4B color)
{
    flush();
    SDL_SetRenderDrawColor(device, color.r, color.g, color.b, color.a);
    SDL_RenderClear(device);
}

void Renderer::use(Texture* texture, BlendMode blend)
{
    if (texture != batchTexture || blend != batchBlend)
        flush();
    batchTexture = texture;
    batchBlend = blend;
}

namespace {
// The corners of an upright rectangle on screen whose picture is upright too: 0 and 1 share a row, 1 and 2 a column.
bool isUpright(const Vertex c[4])
{
    return c[0].position.y == c[1].position.y && c[3].position.y == c[2].position.y
        && c[0].position.x == c[3].position.x && c[1].position.x == c[2].position.x && c[0].uv.y == c[1].uv.y
        && c[3].uv.y == c[2].uv.y && c[0].uv.x == c[3].uv.x && c[1].uv.x == c[2].uv.x;
}
Vertex mix(const Vertex& a, const Vertex& b, float t)
{
    auto channel = [t](uint8_t x, uint8_t y) { return static_cast<uint8_t>(x + (y - x) * t + 0.5f); };
    return {a.position + (b.position - a.position) * t,
        {channel(a.color.r, b.color.r), channel(a.color.g, b.color.g), channel(a.color.b, b.color.b),
            channel(a.color.a, b.color.a)},
        a.uv + (b.uv - a.uv) * t};
}

// How many cells no longer than `side` pixels a quad needs across and up.
std::pair<int, int> gridOf(const Vertex corners[4], float side)
{
    float across = std::max(
        corners[0].position.distance(corners[1].position), corners[3].position.distance(corners[2].position));
    float up = std::max(
        corners[0].position.distance(corners[3].position), corners[1].position.distance(corners[2].position));
    return {std::clamp(static_cast<int>(std::ceil(across / side)), 1, 64),
        std::clamp(static_cast<int>(std::ceil(up / side)), 1, 64)};
}

// A quad turned a quarter: upright again, within a pixel, but with its corners a quarter further round its edge.
bool isQuarterTurned(const Vertex c[4])
{
    auto same = [](float a, float b) { return std::abs(a - b) < 1; };
    return same(c[0].position.x, c[1].position.x) && same(c[3].position.x, c[2].position.x)
        && same(c[0].position.y, c[3].position.y) && same(c[1].position.y, c[2].position.y);
}
} // namespace

void Renderer::drawTriangles(
    Texture* texture, BlendMode blend, const Vertex* vertices, int vertexCount, const int* indices, int indexCount)
{
    if (vertexCount <= 0 || indexCount <= 0)
        return;
    if (texture && vertexCount == 4 && indexCount == 6) {
        // A textured quad, its corners in order round its edge.
        Vertex corners[4];
        for (int i = 0; i < 4; ++i) {
            corners[i] = vertices[i];
            corners[i].position = view.apply(vertices[i].position);
        }
        if (isQuarterTurned(corners)) {
            // The software device copies an upright triangle, or a pair, as a rectangle, which loses a quarter
            // turn of the picture in it; a fan round each cell's centre has no upright triangle. Large pictures
            // go down in cells, as submitQuad cuts them.
            const auto [columns, rows] = gridOf(corners, kMaxQuadSide);
            use(texture, blend);
            // The cell counts go in by value: a lambda cannot capture structured bindings on every compiler.
            auto at = [&, columns = columns, rows = rows](int column, int row) {
                const float t = static_cast<float>(row) / static_cast<float>(rows);
                return mix(mix(corners[0], corners[3], t), mix(corners[1], corners[2], t),
                    static_cast<float>(column) / static_cast<float>(columns));
            };
            for (int r = 0; r < rows; ++r) {
                for (int c = 0; c < columns; ++c) {
                    const int base = static_cast<int>(batchVertices.size());
                    const Vertex cell[4] = {at(c, r), at(c + 1, r), at(c + 1, r + 1), at(c, r + 1)};
                    batchVertices.insert(batchVertices.end(), cell, cell + 4);
                    batchVertices.push_back(mix(cell[0], cell[2], 0.5f));
                    for (int i = 0; i < 4; ++i)
                        batchIndices.insert(batchIndices.end(), {base + i, base + (i + 1) % 4, base + 4});
                }
            }
            return;
        }
        if (needsGrid(corners)) {
            submitQuad(texture, blend, corners);
            return;
        }
    }
    use(texture, blend);
    int base = static_cast<int>(batchVertices.size());
    for (int i = 0; i < vertexCount; ++i) {
        Vertex v = vertices[i];
        v.position = view.apply(v.position);
        batchVertices.push_back(v);
    }
    for (int i = 0; i < indexCount; ++i)
        batchIndices.push_back(base + indices[i]);
    if (vertexCount % 4 == 0 && indexCount == vertexCount / 4 * 6) {
        // A batch of quads, such as the tiles of a map: the software device copies each upright one as a
        // whole-pixel rectangle, dropping the fractions of its place and its size apart, which leaves a column or
        // row of pixels between neighbours. On whole pixels, neighbours meet exactly.
        for (int q = base; q + 4 <= base + vertexCount; q += 4) {
            Vertex* quad = &batchVertices[static_cast<size_t>(q)];
            if (!isUpright(quad))
                continue;
            for (int i = 0; i < 4; ++i)
                quad[i].position = {std::round(quad[i].position.x), std::round(quad[i].position.y)};
        }
    }
}

bool Renderer::needsGrid(const Vertex corners[4]) const
{
    auto [columns, rows] = gridOf(corners, kMaxQuadSide);
    return columns > 1 || rows > 1;
}

namespace {
// Where the lines between `count` cells cross one side, as fractions of it from 0 to 1 inclusive. Inner lines fall
// on whole texels (of a picture `texels` wide between the side's two ends), so that no cell starts part-way into a
// texel its neighbour also shows.
std::vector<double> cutsAlong(int count, double fromTexel, double toTexel)
{
    std::vector<double> cuts(static_cast<size_t>(count) + 1);
    double span = toTexel - fromTexel;
    for (int i = 0; i <= count; ++i) {
        double even = static_cast<double>(i) / count;
        if (i == 0 || i == count || std::abs(span) < count)
            cuts[static_cast<size_t>(i)] = even;
        else
            cuts[static_cast<size_t>(i)] = (std::round(fromTexel + span * even) - fromTexel) / span;
    }
    return cuts;
}
} // namespace

void Renderer::submitQuad(Texture* texture, BlendMode blend, const Vertex corners[4])
{
    // The software rasteriser loses its way in the texture over long edges, so large pictures go down as a
    // grid of cells no longer than kMaxQuadSide pixels.
    auto [columns, rows] = gridOf(corners, kMaxQuadSide);
    use(texture, blend);
    int base = static_cast<int>(batchVertices.size());
    if (isUpright(corners)) {
        // The software device draws each upright cell as a copy of a whole-pixel rectangle, dropping the fraction
        // of its place and of its size apart: cells with fractional edges would leave a column or row of pixels
        // between them. Here every line of the grid lies on a whole pixel, and inner ones on a whole texel.
        double wide = texture ? texture->getPixelsWide() : 0, high = texture ? texture->getPixelsHigh() : 0;
        auto across = cutsAlong(columns, corners[0].uv.x * wide, corners[1].uv.x * wide);
        auto up = cutsAlong(rows, corners[0].uv.y * high, corners[3].uv.y * high);
        for (int r = 0; r <= rows; ++r) {
            double t = up[static_cast<size_t>(r)];
            Vertex left = mix(corners[0], corners[3], static_cast<float>(t));
            float y = std::round(left.position.y);
            float v = static_cast<float>(corners[0].uv.y + (corners[3].uv.y - corners[0].uv.y) * t);
            for (int c = 0; c <= columns; ++c) {
                double s = across[static_cast<size_t>(c)];
                Vertex cell = mix(left, mix(corners[1], corners[2], static_cast<float>(t)), static_cast<float>(s));
                cell.position = {std::round(static_cast<float>(
                                     corners[0].position.x + (corners[1].position.x - corners[0].position.x) * s)),
                    y};
                cell.uv = {static_cast<float>(corners[0].uv.x + (corners[1].uv.x - corners[0].uv.x) * s), v};
                batchVertices.push_back(cell);
            }
        }
    } else {
        for (int r = 0; r <= rows; ++r) {
            float t = static_cast<float>(r) / static_cast<float>(rows);
            Vertex left = mix(corners[0], corners[3], t), right = mix(corners[1], corners[2], t);
            for (int c = 0; c <= columns; ++c)
                batchVertices.push_back(mix(left, right, static_cast<float>(c) / static_cast<float>(columns)));
        }
    }
    // Each cell is split along the diagonal that runs from its top-left to its bottom-right on screen, which
    // the rasteriser maps one texel to one pixel.
    auto reach = [this](int i) { return batchVertices[i].position.x + batchVertices[i].position.y; };
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            int a = base + r * (columns + 1) + c, b = a + 1, d = a + columns + 1, e = d + 1;
            float lowAE = std::min(reach(a), reach(e)), highAE = std::max(reach(a), reach(e));
            bool alongAE = lowAE <= std::min(reach(b), reach(d)) && highAE >= std::max(reach(b), reach(d));
            const int split[2][6] = {{a, b, d, b, e, d}, {a, b, e, a, e, d}};
            for (int i : split[alongAE ? 1 : 0])
                batchIndices.push_back(i);
        }
    }
}

void Renderer::drawQuad(Texture* texture, const Transform& toWorld, const Rect& local, const Rect& uv, Color4B color,
    BlendMode blend, bool flipX, bool flipY)
{
    if (color.a == 0)
        return;
    Transform m = view * toWorld;
    float u0 = uv.getMinX(), u1 = uv.getMaxX();
    // Texture rows run downward, node space upward.
    float v0 = uv.getMaxY(), v1 = uv.getMinY();
    if (flipX)
        std::swap(u0, u1);
    if (flipY)
        std::swap(v0, v1);
    Vertex quad[4] = {
        {m.apply({local.getMinX(), local.getMinY()}), color, {u0, v0}},
        {m.apply({local.getMaxX(), local.getMinY()}), color, {u1, v0}},
        {m.apply({local.getMaxX(), local.getMaxY()}), color, {u1, v1}},
        {m.apply({local.getMinX(), local.getMaxY()}), color, {u0, v1}},
    };
    submitQuad(texture, blend, quad);
}

void Renderer::drawSolidRect(const Transform& toWorld, const Rect& local, Color4B color)
{
    drawQuad(nullptr, toWorld, local, {}, color);
}

void Renderer::pushClip(const Rect& world)
{
    flush();
    Vec2 a = view.apply(world.origin);
    Vec2 b = view.apply({world.getMaxX(), world.getMaxY()});
    Rect pixels{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    if (!clips.empty()) {
        const Rect& outer = clips.back();
        float x0 = std::max(pixels.getMinX(), outer.getMinX()), y0 = std::max(pixels.getMinY(), outer.getMinY());
        float x1 = std::min(pixels.getMaxX(), outer.getMaxX()), y1 = std::min(pixels.getMaxY(), outer.getMaxY());
        pixels = {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
    }
    clips.push_back(pixels);
    applyClip();
}

void Renderer::popClip()
{
    flush();
    if (!clips.empty())
        clips.pop_back();
    applyClip();
}

void Renderer::applyClip()
{
    if (clips.empty()) {
        SDL_RenderSetClipRect(device, nullptr);
        return;
    }
    const Rect& c = clips.back();
    SDL_Rect r{static_cast<int>(std::floor(c.getMinX())), static_cast<int>(std::floor(c.getMinY())),
        static_cast<int>(std::ceil(c.size.width)), static_cast<int>(std::ceil(c.size.height))};
    if (r.w <= 0 || r.h <= 0) {
        // SDL treats an empty clip as none; clip to one pixel off the target instead.
        r = {-2, -2, 1, 1};
    }
    SDL_RenderSetClipRect(device, &r);
}

void Renderer::beginTarget(Texture* target, const Transform& worldToPixels)
{
    flush();
    targets.push_back({view, clips});
    targetTextures.push_back(target);
    clips.clear();
    view = worldToPixels;
    SDL_SetRenderTarget(device, target ? target->getHandle() : nullptr);
    applyClip();
}

void Renderer::endTarget()
{
    flush();
    if (targets.empty())
        return;
    view = targets.back().view;
    clips = targets.back().clips;
    targets.pop_back();
    targetTextures.pop_back();
    SDL_SetRenderTarget(device, targetTextures.empty() ? nullptr : targetTextures.back()->getHandle());
    applyClip();
}

void Renderer::flush()
{
    if (batchIndices.empty())
        return;
    SDL_Texture* handle = batchTexture ? batchTexture->getHandle() : nullptr;
    if (handle)
        SDL_SetTextureBlendMode(handle, batchBlend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawBlendMode(device, batchBlend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    if (!batchTexture || handle) {
        SDL_RenderGeometry(device, handle, reinterpret_cast<const SDL_Vertex*>(batchVertices.data()),
            static_cast<int>(batchVertices.size()), batchIndices.data(), static_cast<int>(batchIndices.size()));
        ++drawCalls;
    }
    batchVertices.clear();
    batchIndices.clear();
}

void Renderer::present()
{
    flush();
    SDL_RenderPresent(device);
}

} // namespace engine
