#pragma once

#include "Core/Value.h"
#include "Map/TMXTileset.h"
#include "Render/Renderer.h"
#include "Scene/Node.h"

#include <string>
#include <vector>

namespace engine {

// The order in which cells are drawn, which decides how tiles larger than a cell overlap.
enum class TMXRenderOrder { RightDown, RightUp, LeftDown, LeftUp };

// One tile layer of a map. Cells are addressed as (column, row) with row 0 at the top. Only the cells
// in view are drawn, in as few batches as the tilesets allow. The layer holds its tilesets and their
// pictures itself, so it still draws after it is taken out of its map and the map is gone.
class TMXLayer : public Node {
public:
    struct Setup {
        std::string name;
        int width = 0;
        int height = 0;
        Size mapTileSize;
        std::vector<uint32_t> gids; // Row by row from the top, flip flags included.
        std::vector<RefPtr<TMXTilesetInfo>> tilesets;
        ValueMap properties;
        TMXRenderOrder renderOrder = TMXRenderOrder::RightDown;
    };
    explicit TMXLayer(Setup setup);
    static TMXLayer* create(Setup setup) { return make<TMXLayer>(std::move(setup)); }

    const std::string& getLayerName() const { return layerName; }
    // In cells.
    Size getLayerSize() const { return {static_cast<float>(width), static_cast<float>(height)}; }
    Size getMapTileSize() const { return mapTileSize; }

    // The tile id at a cell without its flip flags, which go to `flags` when asked for. An empty cell, or
    // one outside the layer, gives 0.
    uint32_t getTileGIDAt(const Vec2& cell, uint32_t* flags = nullptr) const;
    // Puts a tile (a gid of the map's tilesets, optionally with flip flags) into a cell; 0 empties it.
    void setTileGID(uint32_t gid, const Vec2& cell, uint32_t flags = 0);
    void removeTileAt(const Vec2& cell) { setTileGID(0, cell); }
    // The lower left corner of a cell in the layer's space.
    Vec2 getPositionAt(const Vec2& cell) const;
    // The gids of every cell, row by row from the top, with their flags.
    const std::vector<uint32_t>& getTiles() const { return gids; }

    const ValueMap& getProperties() const { return properties; }
    Value getProperty(const std::string& propertyName) const { return valueAt(properties, propertyName); }
    // The tileset of a gid (flags allowed), or null.
    TMXTilesetInfo* getTilesetForGID(uint32_t gid) const;

    // Smooth (linear) or crisp (nearest) scaling of the layer's pictures, which other users of the same
    // pictures share.
    void setSmoothTextures(bool smooth);

    // How many tiles the last drawing submitted: what the view costs, whatever the layer's size.
    int getDrawnTileCount() const { return drawnTiles; }

    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    struct CellRange {
        int firstColumn = 0, lastColumn = -1, firstRow = 0, lastRow = -1;
    };
    CellRange visibleCells(Renderer& renderer, const Transform& toPixels) const;
    void addTile(const TMXTilesetInfo& set, const Texture& picture, uint32_t gid, int column, int row,
        const Transform& toWorld, Color4B color);
    void flushBatch(Renderer& renderer);
    int cellIndex(const Vec2& cell) const;

    std::string layerName;
    int width = 0;
    int height = 0;
    Size mapTileSize;
    std::vector<uint32_t> gids;
    std::vector<RefPtr<TMXTilesetInfo>> tilesets;
    ValueMap properties;
    TMXRenderOrder renderOrder = TMXRenderOrder::RightDown;
    // How far a tile can reach beyond its cell, to every side, so that such tiles are not culled early.
    float reachLeft = 0, reachRight = 0, reachDown = 0, reachUp = 0;

    // The batch being built: vertices in world space for one picture.
    Texture* batchTexture = nullptr;
    std::vector<Vertex> batchVertices;
    std::vector<int> batchIndices;
    int drawnTiles = 0;
};

} // namespace engine
