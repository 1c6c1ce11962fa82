/*
 * Builds the battle map of the current level: scenery behind, the tile map in front of it, and the
 * items read from the tile map's objects. init runs the scenery first, then loads the tile map,
 * and only then reads the items, which become its children. Missing scenery is tolerated, a
 * missing tile map makes init fail. On one level two fish are added to the far scenery layer, and
 * their actions call the same methods again to keep them swimming.
 */
#include "GUI/Dispel/DisMap.h"

#include "Actions/Actions.h"
#include "Core/Director.h"
#include "Core/Log.h"
#include "Entity/EntityMgr.h"
#include "Entity/Player.h"
#include "GUI/Dispel/DisItem.h"
#include "Map/TMXObjectGroup.h"
#include "Map/TMXTiledMap.h"
#include "Render/Sprite.h"
#include "Ui/LayoutLoader.h"

#include <cstdio>

namespace {

constexpr float kFishMargin = 200;
constexpr float kFishOneSpeed = 100;
constexpr float kFishTwoSpeed = 150;
constexpr float kFishRest = 5;
constexpr int kFishZ = 10;
// A move ends on its target up to rounding; this much short still counts as across.
constexpr float kFishSlack = 0.5f;

// Counted from 0, while the map files count from 1: level 7 loads huatu_map8_01.tmx. Without a
// player it is 0, the first map.
int levelId()
{
    Player* player = EntityMgr::instance()->pPlayer();
    return player ? static_cast<int>(player->getCurrLevel()) : 0;
}

float windowWidth()
{
    return engine::Director::instance().getWinSize().width;
}

} // namespace

bool DisMap::init()
{
    if (!BaseControl::init())
        return false;
    initUI();
    char file[64];
    std::snprintf(file, sizeof file, "res/Map/huatu_map%d_01.tmx", levelId() + 1);
    tileMap = engine::TMXTiledMap::create(file);
    if (!tileMap) {
        engine::log("DisMap: the battle map %s cannot be loaded", file);
        return false;
    }
    addChild(tileMap, 1);
    tileMap->setPositionX(kMapX);
    startPoints = tileMap->getObjectGroup("Monster");
    initMapData();
    return true;
}

void DisMap::initUI()
{
    char file[64];
    std::snprintf(file, sizeof file, "res/Map/sign_map1_%02d.csb", levelId() + 1);
    background = engine::loadLayout(file);
    if (!background)
        return;
    addChild(background, 0);
    background->setPositionX(kMapX);
    scenery.build(background, file);
    // farX and rootX use the background and layer 0 unchecked, so the fish are added only where
    // both exist.
    if (levelId() == kFishLevel && scenery.layer(0))
        addFish();
}

// Fills the item list anew from the group Key. The tile map owns the items and the list merely
// points at them; without the group it stays empty.
void DisMap::initMapData()
{
    items.clear();
    engine::TMXObjectGroup* keys = tileMap->getObjectGroup("Key");
    if (!keys) {
        engine::log("DisMap: the battle map has no group Key");
        return;
    }
    for (const engine::Value& object : keys->getObjects()) {
        if (DisItem* item = DisItem::createInst()) {
            item->extraInit(object.asValueMap());
            tileMap->addChild(item, kItemZ);
            items.push_back(item);
        }
    }
}

engine::Vec2 DisMap::getInitPosByType(int type) const
{
    if (!startPoints)
        return {};
    for (const engine::Value& object : startPoints->getObjects()) {
        const engine::ValueMap& values = object.asValueMap();
        if (engine::valueAt(values, "type").asInt() == type)
            return {engine::valueAt(values, "x").asFloat(), engine::valueAt(values, "y").asFloat()};
    }
    return {};
}

void DisMap::updateBgLayer()
{
    scenery.slide();
}

float DisMap::farX(float x) const
{
    const engine::Vec2 world = background->convertToWorldSpace({x, 0});
    return scenery.layer(0)->convertToNodeSpace(world).x;
}

// The inverse of farX: the fish's place in the far layer, expressed on the background root, where
// the window's width can be compared with it.
float DisMap::rootX(engine::Node* fish) const
{
    const engine::Vec2 world = scenery.layer(0)->convertToWorldSpace(fish->getPosition());
    return background->convertToNodeSpace(world).x;
}

void DisMap::addFish()
{
    const float w = windowWidth();
    if (engine::Sprite* one = engine::Sprite::create(kFishPicture)) {
        scenery.layer(0)->addChild(one, kFishZ);
        one->setScale(0.6f);
        one->setPosition({farX(-kFishMargin), 300});
        yuActionInLevel8_1(one);
    }
    if (engine::Sprite* two = engine::Sprite::create(kFishPicture)) {
        scenery.layer(0)->addChild(two, kFishZ);
        // Mirrored, since this fish swims from right to left.
        two->setScaleX(-1);
        two->setPosition({farX(w + kFishMargin), 500});
        yuActionInLevel8_2(two);
    }
}

// Swims one fish to the right, then hides it for 5 s and sends it off again from the left. In a
// window 960 wide the distance is 1360, which takes 13.6 s at speed 100.
void DisMap::yuActionInLevel8_1(engine::Node* fish)
{
    const float distance = windowWidth() + 2 * kFishMargin;
    fish->runAction(
        engine::sequence(engine::moveBy(distance / kFishOneSpeed, {distance, 0}), engine::call([this, fish] {
            // The move is measured in the far layer, the goal on the background root. If the
            // layer's own scale or shift leaves the fish short of the goal, here 1159.5 for a
            // width of 960, it swims another stretch.
            if (rootX(fish) < windowWidth() + kFishMargin - kFishSlack) {
                yuActionInLevel8_1(fish);
                return;
            }
            fish->setVisible(false);
            fish->runAction(engine::sequence(engine::delayTime(kFishRest), engine::call([this, fish] {
                fish->setVisible(true);
                // The start is converted again for each new crossing, in case the layer has moved
                // in the meantime.
                fish->setPosition({farX(-kFishMargin), 325});
                yuActionInLevel8_1(fish);
            })));
        })));
}

// The mirror image of the other fish at speed 150: 1360 takes about 9.1 s, and the crossing is
// done once its root x is at -199.5 or less.
void DisMap::yuActionInLevel8_2(engine::Node* fish)
{
    const float distance = windowWidth() + 2 * kFishMargin;
    fish->runAction(
        engine::sequence(engine::moveBy(distance / kFishTwoSpeed, {-distance, 0}), engine::call([this, fish] {
            if (rootX(fish) > -kFishMargin + kFishSlack) {
                yuActionInLevel8_2(fish);
                return;
            }
            fish->setVisible(false);
            fish->runAction(engine::sequence(engine::delayTime(kFishRest), engine::call([this, fish] {
                fish->setVisible(true);
                fish->setPosition({farX(windowWidth() + kFishMargin), 440});
                yuActionInLevel8_2(fish);
            })));
        })));
}
