// Runner maps the stage cannot use as they are: one whose land layer is short of cells, which does not load,
// and one that loads but has no tile layer and lacks the groups the stage needs. Neither may crash the stage
// or read past a layer.

#include "ParkourStageSupport.h"
#include "ResourceOverlay.h"

#include "Core/Notifications.h"

#include <filesystem>
#include <fstream>
#include <string>

using namespace parkourtest;

namespace {

// Relative to the resource root; the same paths name the maps left out of the sample and the ones
// written in their place.
constexpr const char* kShortMap = "res/Map/paoku_map_02.tmx";
constexpr const char* kBareMap = "res/Map/paoku_map_03.tmx";
// Must agree with the width and height written in mapText.
constexpr float kBareColumns = 40;
constexpr float kBareRows = 10;

// 40 × 10 cells of 32 with no tileset; the heroine starts at (64, 64), y up.
std::string mapText(const std::string& layers)
{
    // The file counts y down from the top: the map is 10 * 32 = 320 high, so y 256 is 64 above its
    // bottom. Role is the only group written, which leaves Prop, Item and jitan missing.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<map version=\"1.8\" orientation=\"orthogonal\" renderorder=\"right-down\" width=\"40\" height=\"10\" "
           "tilewidth=\"32\" tileheight=\"32\">\n"
        + layers
        + " <objectgroup name=\"Role\">\n"
          "  <object name=\"Player\" x=\"64\" y=\"256\"/>\n"
          " </objectgroup>\n"
          "</map>\n";
}

class ParkourBadMapTest : public ParkourStageTest {
protected:
    // Static, as it runs before the base class is constructed; the folder is made on the first
    // call and reused by later tests in the process.
    static driver::GameDriver::Setup badMapSetup()
    {
        static const std::string root = [] {
            namespace fs = std::filesystem;
            const std::string made = driver::sampleResourcesWithout("bad-runner-maps", {kShortMap, kBareMap});
            // Three cells where 40 * 10 = 400 are needed. The temporary stream closes at the end
            // of the statement, so the file is complete before the game opens it.
            std::ofstream(fs::path(made) / kShortMap)
                << mapText(" <layer name=\"land\"><data encoding=\"csv\">1,1,1</data></layer>\n");
            std::ofstream(fs::path(made) / kBareMap) << mapText("");
            return made;
        }();
        return driver::GameDriver::Setup{.resources = root};
    }

    ParkourBadMapTest()
        : ParkourStageTest(badMapSetup())
    { }
};

TEST_F(ParkourBadMapTest, AShortLayerLeavesTheStageWithoutMapOrRunnerAndItsButtonsHarmless)
{
    const char* refused = "paoku_map_02.tmx: layer 'land': layer data holds fewer cells than the layer";
    // Both messages are announced before the form opens, since loading the map is what logs them.
    play.expectLog(refused);
    play.expectLog("PKForm: the runner's map cannot be loaded");
    ASSERT_NO_FATAL_FAILURE(openForm(LEVEL_ID_2, -1));
    play.step(kFramesPerSecond * 2);
    ASSERT_TRUE(form());
    EXPECT_TRUE(play.logged(refused));
    EXPECT_FALSE(map());
    EXPECT_FALSE(role()) << "no runner is made without her map";
    play.tap(form()->getJumpButton());
    play.tap(form()->getGlideButton());
    play.step(kFramesPerSecond);
    EXPECT_FALSE(role());
}

TEST_F(ParkourBadMapTest, AMapWithoutLayersOrItsGroupsStillOpensAndSheFallsThroughIt)
{
    for (const char* group : {"Prop", "Item", "jitan"})
        play.expectLog(std::string("paoku_map_03.tmx has no object group ") + group);
    ASSERT_NO_FATAL_FAILURE(openStage(LEVEL_ID_3, -1));
    PKMap* m = map();
    EXPECT_TRUE(m->getPropList().empty());
    EXPECT_TRUE(m->getItemList().empty());
    EXPECT_TRUE(m->getTrapList().empty());
    EXPECT_FALSE(m->getCoinLayer());
    // Rows count from the top, so these are the bottom row 9, row 7 and the top left corner.
    for (engine::Vec2 cell : {engine::Vec2(2, kBareRows - 1), engine::Vec2(2, kBareRows - 3), engine::Vec2(0, 0)})
        EXPECT_EQ(m->tileTypeforPos(cell), PK_TILE_NOTHING) << cell.x << "," << cell.y;
    EXPECT_EQ(m->getRevivePos(at()), engine::Vec2(kBareColumns * 32, 0)) << "with no revive point, the map's end";
    // There is no jitan group to animate; the call only has to return.
    m->playJiTanAni();

    // Made before she dies, so the broadcast at the end of her death cannot be missed.
    guitest::BroadcastCounter lose("Not_Game_Lose");
    ASSERT_TRUE(play.waitUntil([&] { return state() == ROLE_STATE_DIE; }, kFramesPerSecond * 2, "her fall"));
    EXPECT_LE(at().y, 0) << "she dies below the map, as nothing carries her";
    ASSERT_TRUE(play.waitUntil([&] { return lose.count == 1; }, kFramesPerSecond * 3, "the end of her death"));
}

} // namespace
