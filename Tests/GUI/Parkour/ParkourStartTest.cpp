// Every run lets a newcomer find the buttons first: she appears clear of them, and the track ahead of her stays
// clear for two seconds of running before the first thing that can kill her.

#include "ParkourStageSupport.h"

#include "Animation/SkeletonAnimation.h"
#include "GUI/Parkour/PKObjects.h"
#include "Map/TMXObjectGroup.h"
#include "Map/TMXTiledMap.h"

#include <algorithm>
#include <cmath>

using namespace parkourtest;

namespace {

constexpr float kClearSeconds = 2;
// Her running box stands three cells tall on the ground row.
constexpr int kBodyCells = 3;

engine::Rect screenBoxOf(const engine::Node* node)
{
    const engine::Size size = node->getContentSize();
    const engine::Vec2 a = node->convertToWorldSpace({0, 0});
    const engine::Vec2 b = node->convertToWorldSpace({size.width, size.height});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

// What her skeleton draws, on the screen.
engine::Rect drawnBoxOf(const engine::SkeletonAnimation* skeleton)
{
    const engine::Rect box = skeleton->getBoundingBox();
    const engine::Vec2 a = skeleton->getParent()->convertToWorldSpace(box.origin);
    const engine::Vec2 b = skeleton->getParent()->convertToWorldSpace({box.getMaxX(), box.getMaxY()});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

bool killsOrStops(int kind)
{
    return kind == PK_TILE_LAND || kind == PK_TILE_BLOCK || kind == PK_TILE_TRAP;
}

// The left edge of the first thing ahead of `start` that she must jump or glide past: a cell of her ground row
// that does not carry her (a pit or spikes), a cell of land, block or trap where her body runs (a wall or a low
// ledge), or any trap of the map, roused or not.
float firstHazardX(PKMap* map, engine::Vec2 start)
{
    const engine::Size tile = map->getTileSize();
    const float rows = map->getMapSize().height;
    const float groundRow = rows - start.y / tile.height;
    float hazard = map->getMapWidth();
    for (float column = std::floor(start.x / tile.width); column < map->getMapSize().width; ++column) {
        const int ground = map->tileTypeforPos({column, groundRow});
        bool blocked = ground != PK_TILE_LAND && ground != PK_TILE_BLOCK;
        for (int cell = 1; cell <= kBodyCells; ++cell)
            blocked = blocked || killsOrStops(map->tileTypeforPos({column, groundRow - static_cast<float>(cell)}));
        if (blocked) {
            hazard = column * tile.width;
            break;
        }
    }
    for (PKTrap* trap : map->getTrapList())
        if (trap->getBoundingBox().getMaxX() > start.x)
            hazard = std::min(hazard, trap->getBoundingBox().getMinX());
    return hazard;
}

class ParkourStartTest : public ParkourStageTest, public ::testing::WithParamInterface<ELevelID> { };

TEST_P(ParkourStartTest, SheAppearsClearOfTheButtonsWithTwoSecondsOfClearTrackAhead)
{
    openStage(GetParam(), -1);
    engine::ValueMap player = map()->getTMXMap()->getObjectGroup("Role")->getObject("Player");
    const engine::Vec2 start(player["x"].asFloat(), player["y"].asFloat());
    ASSERT_LE(at().x - start.x, role()->getXSpeed() * 2) << "she has only just appeared";

    const engine::Rect drawn = drawnBoxOf(role()->getSkeleton());
    for (engine::Node* button : {static_cast<engine::Node*>(form()->getJumpButton()),
             static_cast<engine::Node*>(form()->getGlideButton()), play.find("Button_pause")}) {
        ASSERT_TRUE(button && button->isVisible());
        EXPECT_FALSE(drawn.intersectsRect(screenBoxOf(button)))
            << "she is drawn over " << button->getName() << " where she appears";
    }

    const float runPerSecond = role()->getXSpeed() * kFramesPerSecond;
    const float front = start.x + role()->getRoleBox().size.width;
    const float clear = firstHazardX(map(), start) - front;
    EXPECT_GE(clear, kClearSeconds * runPerSecond)
        << "the first hazard is " << clear / runPerSecond << " s of running ahead of her";
}

INSTANTIATE_TEST_SUITE_P(Runs, ParkourStartTest,
    ::testing::Values(LEVEL_ID_1, LEVEL_ID_2, LEVEL_ID_3, LEVEL_ID_4, LEVEL_ID_5, LEVEL_ID_6, LEVEL_ID_7, LEVEL_ID_8,
        LEVEL_ID_9, LEVEL_ID_10));

} // namespace
