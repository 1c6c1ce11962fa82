/*
 * Loads a runner level and answers the questions the form asks about it. init puts up the
 * background and weather, then the tile map, and then turns its object groups into props, items,
 * traps, chips, revive points and the altar. These nodes are children of the tile map and scroll
 * with it; the lists beside them serve the collision pass, which takes entries out. Cell queries
 * turn a position into a column and row and read the four named layers. setMapPointByRole is the
 * camera: it shifts the tile map and lets the scenery slide along.
 */
#include "GUI/Parkour/PKMap.h"

#include "Animation/SkeletonAnimation.h"
#include "Core/Director.h"
#include "Core/Log.h"
#include "Entity/EntityMgr.h"
#include "Entity/Player.h"
#include "GUI/Parkour/PKObjects.h"
#include "Map/TMXTiledMap.h"
#include "Render/ParticleSystem.h"
#include "Spine/SpineCache.h"
#include "Ui/LayoutLoader.h"

#include <cmath>
#include <cstdio>

namespace {

// middle chooses where the particles start: the centre of the visible area when true, its top edge
// when false.
struct Weather {
    const char* file;
    bool middle;
};
// Levels 1 to 9; the last level has clear skies.
constexpr Weather kWeather[9] = {{"yinghuochong.plist", false}, {"yinghuochong.plist", false}, {"xiayu.plist", false},
    {"huichen.plist", true}, {"xiaxue.plist", false}, {"huichen.plist", true}, {"yinghua.plist", false},
    {"paopao.plist", true}, {"xiayu.plist", false}};

int levelNumber()
{
    Player* player = EntityMgr::instance()->pPlayer();
    // The stored level counts from 0 and the files from 1, so a stored 2 gives 3. Without a player
    // it is level 1.
    return player ? static_cast<int>(player->getCurrLevel()) + 1 : 1;
}

// A missing group is logged but not fatal: the caller gets null and leaves those objects out.
engine::TMXObjectGroup* requiredGroup(engine::TMXTiledMap* map, const char* name)
{
    engine::TMXObjectGroup* group = map->getObjectGroup(name);
    if (!group)
        engine::log("PKMap: %s has no object group %s", map->getFileName().c_str(), name);
    return group;
}

} // namespace

bool PKMap::init()
{
    if (!BaseControl::init())
        return false;
    initUI();
    char file[64];
    // The number is padded to two digits here but not in the background's name: level 3 loads
    // paoku_map_03.tmx and paoku_map3_01.csb.
    std::snprintf(file, sizeof file, "res/Map/paoku_map_%02d.tmx", levelNumber());
    tileMap = engine::TMXTiledMap::create(file);
    if (!tileMap)
        return false;
    // The tile map stands between the background at 0 and the weather at 2.
    addChild(tileMap, 1);
    // Every tile layer, also one the runner never asks about, so that all of them scroll alike.
    for (engine::Node* child : tileMap->getChildren())
        if (auto* layer = dynamic_cast<engine::TMXLayer*>(child))
            layer->setSmoothTextures(true);
    tileSize = tileMap->getTileSize();
    mapSize = tileMap->getMapSize();
    mapWidth = mapSize.width * tileSize.width;
    // A layer the map does not have may be null here; hasTile then reports no tile for it.
    blockLayer = tileMap->getLayer("block");
    landLayer = tileMap->getLayer("land");
    trapLayer = tileMap->getLayer("trap");
    coinLayer = tileMap->getLayer("coin");
    initProp();
    return true;
}

void PKMap::initUI()
{
    const int level = levelNumber();
    char file[64];
    std::snprintf(file, sizeof file, "Map/paoku_map%d_01.csb", level);
    background = engine::loadLayout(file);
    if (background) {
        addChild(background, 0);
        scenery.build(background, file);
    }
    // The table has nine rows, so the level is checked before it is used as an index; other levels
    // get no weather.
    if (level >= 1 && level <= 9) {
        const Weather& weather = kWeather[level - 1];
        if (engine::ParticleSystem* particle
            = engine::ParticleSystem::create(std::string("Particle/") + weather.file)) {
            const engine::Size w = engine::Director::instance().getVisibleSize();
            // The weather hangs on this control and not on the tile map, so it stays in place
            // while the level scrolls.
            addChild(particle, 2);
            particle->setPosition({w.width / 2, weather.middle ? w.height / 2 : w.height});
        }
    }
}

void PKMap::initProp()
{
    Player* player = EntityMgr::instance()->pPlayer();
    if (engine::TMXObjectGroup* group = requiredGroup(tileMap, "Prop")) {
        for (const engine::Value& object : group->getObjects()) {
            const engine::ValueMap& values = object.asValueMap();
            // A prop's name holds its number. Props the player has already gained are not made
            // again when the level is rebuilt.
            if (player && player->getPropIsGainByIndex(engine::valueAt(values, "name").asInt()))
                continue;
            if (PKProp* prop = PKProp::createInst()) {
                prop->extraInit(values);
                tileMap->addChild(prop, 10);
                props.push_back(prop);
            }
        }
    }
    if (engine::TMXObjectGroup* group = requiredGroup(tileMap, "Item")) {
        for (const engine::Value& object : group->getObjects()) {
            if (PKItem* item = PKItem::createInst()) {
                item->extraInit(object.asValueMap());
                tileMap->addChild(item);
                items.push_back(item);
            }
        }
    }
    if (engine::TMXObjectGroup* group = tileMap->getObjectGroup("dj")) {
        for (const engine::Value& object : group->getObjects()) {
            if (PKTrap* trap = PKTrap::createInst()) {
                trap->extraInit(object.asValueMap());
                // Traps are drawn at -1, behind the tile layers at 0 or above, while props and the
                // altar stand at 10.
                tileMap->addChild(trap, -1);
                traps.push_back(trap);
            }
        }
    }
    if (engine::TMXObjectGroup* group = tileMap->getObjectGroup("Live")) {
        for (const engine::Value& object : group->getObjects()) {
            const engine::ValueMap& values = object.asValueMap();
            revivePoints.emplace_back(engine::valueAt(values, "x").asFloat(), engine::valueAt(values, "y").asFloat());
        }
    }
    // This matches the test in pickUps: a player who holds a chip neither sees nor takes another.
    // Without a player the chips are made.
    if (!(player && player->getCurrChip())) {
        if (engine::TMXObjectGroup* group = tileMap->getObjectGroup("Chip")) {
            for (const engine::Value& object : group->getObjects()) {
                if (PKChip* chip = PKChip::createInst()) {
                    chip->extraInit(object.asValueMap());
                    tileMap->addChild(chip);
                    chips.push_back(chip);
                }
            }
        }
    }
    if (engine::TMXObjectGroup* group = requiredGroup(tileMap, "jitan")) {
        engine::ValueMap place = group->getObject("jitan");
        if (place.empty())
            engine::log("PKMap: %s has no altar", tileMap->getFileName().c_str());
        altar = SpineCache::instance()->AddSpineAni("SpineAni/jitan.json", "SpineAni/jitan.atlas");
        if (altar) {
            altar->setPosition({engine::valueAt(place, "x").asFloat(), engine::valueAt(place, "y").asFloat()});
            // The altar loops this animation until playJiTanAni replaces it with one that plays
            // once.
            altar->setAnimation(0, "mie", true);
            tileMap->addChild(altar, 10);
        }
    }
}

bool PKMap::hasTile(engine::TMXLayer* layer, const engine::Vec2& tile) const
{
    if (!layer)
        return false;
    const engine::Size size = layer->getLayerSize();
    // A cell beside or above the map reads as nothing, never as memory outside the layer.
    if (tile.x < 0 || tile.y < 0 || tile.x >= size.width || tile.y >= size.height)
        return false;
    // In a tile map a GID of 0 marks an empty cell.
    return layer->getTileGIDAt(tile) > 0;
}

// The order of the tests is the order of precedence where layers overlap: a cell with both a block
// and a coin counts as a block, so its coin is not collected.
int PKMap::tileTypeforPos(const engine::Vec2& tile) const
{
    if (hasTile(blockLayer, tile))
        return PK_TILE_BLOCK;
    if (hasTile(landLayer, tile))
        return PK_TILE_LAND;
    if (hasTile(trapLayer, tile))
        return PK_TILE_TRAP;
    if (hasTile(coinLayer, tile))
        return PK_TILE_COIN;
    return PK_TILE_NOTHING;
}

engine::Vec2 PKMap::positionToTileCoord(const engine::Vec2& p) const
{
    // Without a tile size there is nothing to divide by, and the answer is cell (0, 0).
    if (tileSize.width <= 0 || tileSize.height <= 0)
        return {};
    // The truncation of the whole row expression is what the collision pass's probes are tuned to.
    const float column = std::trunc(p.x / tileSize.width);
    // Rows count from the top while y grows upwards. With 20 rows of 64, y 100 gives 19 - 1.5625 =
    // 17.4375, cut to 17, although the point lies in row 18; on the edge at y 128 it is exactly
    // 17.
    const float row = std::trunc(mapSize.height - 1 - p.y / tileSize.height);
    return {column, row};
}

// Gives the lower left corner of a cell: with 20 rows of 64, row 17 starts at y 128. It does not
// undo positionToTileCoord, whose row is usually one too high.
engine::Vec2 PKMap::tilecoordToPosition(const engine::Vec2& tile) const
{
    return {tile.x * tileSize.width, (mapSize.height - 1 - tile.y) * tileSize.height};
}

// Finds the nearest revive point strictly ahead of her, in whatever order the map lists them. With
// points at 1000, 5000 and 3000, x 1500 gives 3000 and x 3000 gives 5000. With none ahead the
// result is the map's right end at height 0.
engine::Vec2 PKMap::getRevivePos(const engine::Vec2& p) const
{
    engine::Vec2 result(mapWidth, 0);
    for (const engine::Vec2& point : revivePoints)
        if (point.x > p.x && point.x < result.x)
            result = point;
    return result;
}

void PKMap::playJiTanAni()
{
    if (altar)
        altar->setAnimation(0, "jihuo", false);
}

void PKMap::setMapPointByRole(const engine::Vec2& p)
{
    if (!tileMap)
        return;
    const engine::Size v = engine::Director::instance().getVisibleSize();
    // She is kept at 40 percent of the screen, except near the ends, where the map stops at its
    // edge. On a screen 1000 wide and a map 5000 wide, x is held between 400 and 4400: at 100 the
    // map stays at 0, at 2000 it goes to -1600, and at 4900 it stops at -4000.
    float x = std::max(p.x, 0.4f * v.width);
    x = std::min(x, mapWidth - 0.6f * v.width);
    const float mapX = 0.4f * v.width - x;
    // This has to be compared before the new position is set, or it would never differ.
    const bool moved = mapX != tileMap->getPositionX();
    tileMap->setPositionX(mapX);
    // slide is told no distance, so it is called only when the camera really followed her: the map
    // moved and x was not limited. The exact comparison works because an unlimited x is p.x
    // itself.
    if (x == p.x && moved)
        updateBgLayer();
}

void PKMap::updateBgLayer()
{
    if (background)
        scenery.slide();
}
