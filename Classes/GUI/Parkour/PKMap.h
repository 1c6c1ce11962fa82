#pragma once

#include "Common/VuqCreateInst.h"
#include "Core/Geometry.h"
#include "GUI/Controls/BaseControl.h"
#include "GUI/Controls/SceneryLayers.h"

#include <vector>

namespace engine {
class SkeletonAnimation;
class TMXLayer;
class TMXTiledMap;
} // namespace engine

class PKChip;
class PKItem;
class PKProp;
class PKTrap;

// What a cell of the runner's map holds, the first of block, land, trap and coin that has a tile there.
enum EPKTileKind : int {
    PK_TILE_LAND = 0,
    PK_TILE_BLOCK = 1,
    PK_TILE_TRAP = 2,
    PK_TILE_COIN = 3,
    PK_TILE_NOTHING = 4,
};

// The map of a runner stage: its tile layers, the objects placed on it, revive points, the altar, three
// scrolling scenery layers and the weather. It answers the collision pass's cell questions and keeps the
// runner at 40 % of the screen.
class PKMap : public vuq::Creatable<PKMap, BaseControl> {
public:
    bool init() override;

    engine::TMXTiledMap* getTMXMap() const { return tileMap; }
    engine::TMXLayer* getCoinLayer() const { return coinLayer; }
    std::vector<PKProp*>& getPropList() { return props; }
    std::vector<PKItem*>& getItemList() { return items; }
    std::vector<PKTrap*>& getTrapList() { return traps; }
    std::vector<PKChip*>& getChipList() { return chips; }
    float getMapWidth() const { return mapWidth; }
    engine::Size getTileSize() const { return tileSize; }
    engine::Size getMapSize() const { return mapSize; }

    int tileTypeforPos(const engine::Vec2& tile) const;
    engine::Vec2 positionToTileCoord(const engine::Vec2& p) const;
    engine::Vec2 tilecoordToPosition(const engine::Vec2& tile) const;
    engine::Vec2 getRevivePos(const engine::Vec2& p) const;
    void playJiTanAni();
    void setMapPointByRole(const engine::Vec2& p);

private:
    void initUI();
    void initProp();
    void updateBgLayer();
    bool hasTile(engine::TMXLayer* layer, const engine::Vec2& tile) const;

    // Children of the tile map, which holds them while the map lives.
    engine::TMXTiledMap* tileMap = nullptr;
    engine::TMXLayer* blockLayer = nullptr;
    engine::TMXLayer* landLayer = nullptr;
    engine::TMXLayer* trapLayer = nullptr;
    engine::TMXLayer* coinLayer = nullptr;
    engine::Size tileSize;
    engine::Size mapSize;
    float mapWidth = 0;
    std::vector<PKProp*> props;
    std::vector<PKItem*> items;
    std::vector<PKTrap*> traps;
    std::vector<PKChip*> chips;
    std::vector<engine::Vec2> revivePoints;
    engine::SkeletonAnimation* altar = nullptr;
    engine::Node* background = nullptr;
    SceneryLayers scenery;
};
