/*
 * Stores the tile ids of one map layer and draws those in view. Drawing maps the viewport back
 * into layer space to get a range of cells, walks that range in the map's render order, and
 * gathers tiles into a batch that is flushed whenever the picture changes and once at the end.
 * Rows count from the top while the layer's y axis points up, so each conversion between them goes
 * through height - 1 - row. The constructor fixes the size of `gids` and the reach margins that
 * culling relies on.
 */
#include "Map/TMXLayer.h"

#include "Core/Log.h"
#include "Render/Texture.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {

TMXLayer::TMXLayer(Setup setup)
    : layerName(std::move(setup.name))
    , width(std::max(0, setup.width))
    , height(std::max(0, setup.height))
    , mapTileSize(setup.mapTileSize)
    , gids(std::move(setup.gids))
    , tilesets(std::move(setup.tilesets))
    , properties(std::move(setup.properties))
    , renderOrder(setup.renderOrder)
{
    // Missing cells become 0 and surplus ones are dropped, so an index from cellIndex, or from a
    // clamped range, is always inside `gids`.
    gids.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
    setName(layerName);
    setContentSize({width * mapTileSize.width, height * mapTileSize.height});
    for (const auto& set : tilesets) {
        // A diagonal flip turns a tile on its side, so either side may end up across.
        float side = std::max(set->tileSize.width, set->tileSize.height);
        // The reaches start at 0 and only grow, so they cover the worst tileset. A 64 by 96 tile
        // on a 32 by 32 grid without offset has side 96, which gives 64 to the right and 64 up.
        reachLeft = std::max(reachLeft, -set->tileOffset.x);
        reachRight = std::max(reachRight, set->tileOffset.x + side - mapTileSize.width);
        reachDown = std::max(reachDown, set->tileOffset.y);
        reachUp = std::max(reachUp, side - set->tileOffset.y - mapTileSize.height);
    }
}

int TMXLayer::cellIndex(const Vec2& cell) const
{
    // Written as a negated test so that NaN is refused too. It also runs before the casts, which
    // would otherwise turn -0.5 into cell 0.
    if (!(cell.x >= 0 && cell.y >= 0 && cell.x < width && cell.y < height))
        return -1;
    // Fractions are cut off: cell (2.7, 1.2) in a layer 10 wide is index 12.
    return static_cast<int>(cell.y) * width + static_cast<int>(cell.x);
}

uint32_t TMXLayer::getTileGIDAt(const Vec2& cell, uint32_t* flags) const
{
    int index = cellIndex(cell);
    uint32_t gid = index < 0 ? 0 : gids[static_cast<size_t>(index)];
    if (flags)
        *flags = gid & kTMXFlippedAll;
    return gid & kTMXGidMask;
}

// Flags may come inside `gid`, in `flags`, or both, and are combined. A cell outside the layer or
// an id no tileset holds leaves the layer unchanged.
void TMXLayer::setTileGID(uint32_t gid, const Vec2& cell, uint32_t flags)
{
    int index = cellIndex(cell);
    if (!logAssert(index >= 0, "TMXLayer::setTileGID: the cell is outside the layer"))
        return;
    uint32_t id = gid & kTMXGidMask;
    if (!logAssert(id == 0 || getTilesetForGID(id), "TMXLayer::setTileGID: no tileset holds the tile"))
        return;
    // An emptied cell drops its flags as well. The mask keeps stray bits in `flags` from changing
    // the id.
    gids[static_cast<size_t>(index)] = id == 0 ? 0 : (gid | (flags & kTMXFlippedAll));
}

Vec2 TMXLayer::getPositionAt(const Vec2& cell) const
{
    // In a layer 10 rows high with tiles 32 high, row 0 starts at y = 288 and row 9 at 0. Cells
    // outside the layer are not refused and continue the same grid.
    return {std::floor(cell.x) * mapTileSize.width, (height - 1 - std::floor(cell.y)) * mapTileSize.height};
}

TMXTilesetInfo* TMXLayer::getTilesetForGID(uint32_t gid) const
{
    uint32_t id = gid & kTMXGidMask;
    // The first match wins, so the order of the tilesets decides if their id ranges overlap.
    for (const auto& set : tilesets)
        if (set->containsGid(id))
            return set.get();
    return nullptr;
}

void TMXLayer::setSmoothTextures(bool smooth)
{
    for (const auto& set : tilesets)
        set->setSmoothScaling(smooth);
}

// Needs an invertible transform and positive tile sizes, both checked by draw. The result is
// empty, with a first beyond its last, when the layer is out of view.
TMXLayer::CellRange TMXLayer::visibleCells(Renderer& renderer, const Transform& toPixels) const
{
    SDL_Rect viewport{0, 0, 0, 0};
    SDL_RenderGetViewport(renderer.getDevice(), &viewport);
    Transform toLayer = toPixels.inverse();
    double minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    // All four corners are needed because a rotated or mirrored layer can put any of them at an
    // extreme. The box around them may include some hidden cells but misses no visible one.
    for (int corner = 0; corner < 4; ++corner) {
        double px = viewport.x + ((corner & 1) ? viewport.w : 0);
        double py = viewport.y + ((corner & 2) ? viewport.h : 0);
        double x = 0, y = 0;
        toLayer.apply(px, py, x, y);
        minX = std::min(minX, x), maxX = std::max(maxX, x);
        minY = std::min(minY, y), maxY = std::max(maxY, y);
    }
    // Clamped in double first: a view far off the layer must not overflow the cell numbers.
    auto cellOf = [](double position, double side, int count) {
        // The limits lie one step outside the layer on purpose: -1 or `count` survives the max and
        // min below and produces an empty range instead of a false edge cell.
        return static_cast<int>(std::clamp(std::floor(position / side), -1.0, static_cast<double>(count)));
    };
    double tw = mapTileSize.width, th = mapTileSize.height;
    CellRange range;
    // A tile reaching right can show although its cell is left of the view. With minX 320, tiles
    // 32 wide and a reach of 64, the first column is 256 / 32 = 8 rather than 10.
    range.firstColumn = std::max(0, cellOf(minX - reachRight, tw, width));
    range.lastColumn = std::min(width - 1, cellOf(maxX + reachLeft, tw, width));
    int lowestFromBottom = std::max(0, cellOf(minY - reachUp, th, height));
    int highestFromBottom = std::min(height - 1, cellOf(maxY + reachDown, th, height));
    // Rows are counted from the bottom up to here. In 10 rows, 2 to 5 from the bottom become rows
    // 4 to 7 from the top, so the ends trade places.
    range.firstRow = height - 1 - highestFromBottom;
    range.lastRow = height - 1 - lowestFromBottom;
    return range;
}

void TMXLayer::draw(Renderer& renderer, const Transform& toWorld)
{
    // Reset ahead of the early returns, so a hidden layer reports 0 tiles and not the count of its
    // last visible frame.
    drawnTiles = 0;
    uint8_t opacity = getDisplayedOpacity();
    if (opacity == 0 || width == 0 || height == 0 || mapTileSize.width <= 0 || mapTileSize.height <= 0)
        return;
    Transform toPixels = renderer.getView() * toWorld;
    if (!toPixels.invertible())
        return;
    CellRange range = visibleCells(renderer, toPixels);
    if (range.firstColumn > range.lastColumn || range.firstRow > range.lastRow)
        return;
    Color3B tint = getDisplayedColor();
    Color4B color{tint.r, tint.g, tint.b, opacity};

    bool leftward = renderOrder == TMXRenderOrder::LeftDown || renderOrder == TMXRenderOrder::LeftUp;
    bool upward = renderOrder == TMXRenderOrder::RightUp || renderOrder == TMXRenderOrder::LeftUp;
    int rowCount = range.lastRow - range.firstRow + 1;
    int columnCount = range.lastColumn - range.firstColumn + 1;
    for (int r = 0; r < rowCount; ++r) {
        int row = upward ? range.lastRow - r : range.firstRow + r;
        for (int c = 0; c < columnCount; ++c) {
            int column = leftward ? range.lastColumn - c : range.firstColumn + c;
            uint32_t gid = gids[static_cast<size_t>(row) * width + column];
            uint32_t id = gid & kTMXGidMask;
            if (id == 0)
                continue;
            TMXTilesetInfo* set = getTilesetForGID(id);
            Texture* picture = !set             ? nullptr
                : (gid & kTMXFlippedDiagonally) ? set->getTurnedTexture()
                                                : set->texture.get();
            if (!picture || !picture->getHandle())
                continue;
            // Must flush before the texture is replaced, since the gathered vertices belong to the
            // old picture.
            if (picture != batchTexture) {
                // The renderer joins consecutive batches of one picture; the cells keep their overlap order.
                flushBatch(renderer);
                batchTexture = picture;
            }
            addTile(*set, *picture, gid, column, row, toWorld, color);
        }
    }
    flushBatch(renderer);
}

void TMXLayer::addTile(const TMXTilesetInfo& set, const Texture& picture, uint32_t gid, int column, int row,
    const Transform& toWorld, Color4B color)
{
    // The rectangle is in pixels of the upright picture, measured from its top.
    Rect source = set.getTileRect(gid & kTMXGidMask);
    if (gid & kTMXFlippedDiagonally) {
        // The turned picture holds the tile already mirrored across its diagonal.
        source = {source.origin.y, source.origin.x, source.size.height, source.size.width};
    }
    // A tile sits on the bottom left of its cell; the set's offset moves it, y downward.
    float left = column * mapTileSize.width + set.tileOffset.x;
    float bottom = (height - 1 - row) * mapTileSize.height - set.tileOffset.y;
    float u0 = source.getMinX() / picture.getPixelsWide(), u1 = source.getMaxX() / picture.getPixelsWide();
    float v0 = source.getMinY() / picture.getPixelsHigh(), v1 = source.getMaxY() / picture.getPixelsHigh();
    // Flips apply after the diagonal one, by exchanging texture coordinates while the quad stays
    // put. Diagonal plus horizontal therefore shows the tile turned 90 degrees clockwise.
    if (gid & kTMXFlippedHorizontally)
        std::swap(u0, u1);
    if (gid & kTMXFlippedVertically)
        std::swap(v0, v1);
    float right = left + source.size.width, top = bottom + source.size.height;
    // Top left, top right, bottom right, bottom left: the software renderer copies a quad split along this
    // diagonal as an exact rectangle.
    int base = static_cast<int>(batchVertices.size());
    batchVertices.push_back({toWorld.apply({left, top}), color, {u0, v0}});
    batchVertices.push_back({toWorld.apply({right, top}), color, {u1, v0}});
    batchVertices.push_back({toWorld.apply({right, bottom}), color, {u1, v1}});
    batchVertices.push_back({toWorld.apply({left, bottom}), color, {u0, v1}});
    // Indices are relative to the whole batch: the second tile has base 4 and adds 4, 5, 6 and 4,
    // 6, 7.
    for (int i : {0, 1, 2, 0, 2, 3})
        batchIndices.push_back(base + i);
    ++drawnTiles;
}

void TMXLayer::flushBatch(Renderer& renderer)
{
    if (batchTexture && !batchVertices.empty())
        renderer.drawTriangles(batchTexture, BlendMode::Alpha, batchVertices.data(),
            static_cast<int>(batchVertices.size()), batchIndices.data(), static_cast<int>(batchIndices.size()));
    // Clearing keeps the vectors' capacity for the next batch. Dropping the raw texture pointer
    // means none is carried over to a later draw.
    batchVertices.clear();
    batchIndices.clear();
    batchTexture = nullptr;
}

} // namespace engine
