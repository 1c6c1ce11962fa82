#pragma once

#include "Common/VuqCreateInst.h"
#include "Core/Geometry.h"
#include "GUI/Controls/BaseControl.h"
#include "GUI/Controls/SceneryLayers.h"

#include <vector>

namespace engine {
class TMXObjectGroup;
class TMXTiledMap;
} // namespace engine

class DisItem;

// The kinds of start point a battle map offers its monsters ("type" of the "Monster" objects).
enum EInitPosType : int {
    INIT_POS_0 = 0,
    INIT_POS_1 = 1,
    INIT_POS_2 = 2,
    INIT_POS_3 = 3,
    INIT_POS_4 = 4,
    INIT_POS_5 = 5,
    INIT_POS_6 = 6,
    INIT_POS_7 = 7,
};

// The map of a gesture battle: a tile map that does not scroll, holding the items, the monsters (z 10, a
// summoner's escorts 9) and the heroine (20), over a background of three layers, each continued to its right
// by a copy. The eighth level's sea has two fish swimming across it.
class DisMap : public vuq::Creatable<DisMap, BaseControl> {
public:
    static constexpr float kMapX = -10;
    static constexpr int kItemZ = 0;
    static constexpr const char* kFishPicture = "Map/map8/map8_dj_2/yu2.png";
    static constexpr int kFishLevel = 7;

    bool init() override;
    void initUI();
    void initMapData();

    engine::TMXTiledMap* getTMXMap() const { return tileMap; }
    std::vector<DisItem*>& getItemList() { return items; }
    // The first start point of that kind, in group order; (0, 0) when the map has none.
    engine::Vec2 getInitPosByType(int type) const;

    // The battle map stands still: these keep the shape of the runner's map and do nothing.
    void setMapPointByRole(const engine::Vec2&) { }
    void updateLayerPos(engine::Node*, float, float) { }
    void extraInit() { }
    void update(float) override { }
    // Slides the scenery pairs at their own speeds; the battle never calls it.
    void updateBgLayer();

    void yuActionInLevel8_1(engine::Node* fish);
    void yuActionInLevel8_2(engine::Node* fish);

private:
    void addFish();
    // The x in the far layer of a point on the background root.
    float farX(float rootX) const;
    float rootX(engine::Node* fish) const;

    // Children of the map, or of its tile map; they go with it.
    engine::TMXTiledMap* tileMap = nullptr;
    engine::TMXObjectGroup* startPoints = nullptr;
    std::vector<DisItem*> items;
    engine::Node* background = nullptr;
    SceneryLayers scenery;
};
