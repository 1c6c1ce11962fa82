#include "MenuTestSupport.h"
#include "ResourceOverlay.h"

#include "GUI/Play/LoadForm.h"
#include "Ui/LoadingBar.h"

using namespace menutest;

namespace {

TEST(LoadFormMapTest, EachStageReadsItsOwnMap)
{
    EXPECT_EQ(LoadForm::stageMapFile(LEVEL_ID_1, LEVEL_TYPE_PUZZLE), "res/Map/Puzzle_map_01_1.tmx");
    EXPECT_EQ(LoadForm::stageMapFile(LEVEL_ID_5, LEVEL_TYPE_PUZZLE), "res/Map/Puzzle_map_06_1.tmx");
    EXPECT_EQ(LoadForm::stageMapFile(LEVEL_ID_6, LEVEL_TYPE_PUZZLE), "res/Map/Puzzle_map_05_1.tmx");
    EXPECT_EQ(LoadForm::stageMapFile(LEVEL_ID_1, LEVEL_TYPE_PARKOUR), "res/Map/paoku_map_01.tmx");
    EXPECT_EQ(LoadForm::stageMapFile(LEVEL_ID_10, LEVEL_TYPE_DISPEL), "res/Map/huatu_map10_01.tmx");
}

class LoadFormTest : public MenuTest {
protected:
    using MenuTest::MenuTest;

    // Steps the load form of a stage until it hands over, and gives the frames that took and the fullest
    // the bar was.
    struct Loading {
        int frames = 0;
        float fullest = 0;
    };
    Loading load(ELevelID level, ELevelType type)
    {
        startAtHome();
        enterStage(level, type);
        Loading seen;
        auto* bar = dynamic_cast<engine::LoadingBar*>(play.find("LoadingBar_1"));
        EXPECT_TRUE(form(WINDOW_ID_LOAD) && bar);
        if (!bar)
            return seen;
        EXPECT_EQ(bar->getPercent(), 0);
        // The bar goes with its form when the form hands over, to the stage or back to the selection.
        while (form(WINDOW_ID_LOAD) && sceneId() == SCENE_PLAY && seen.frames < 10 * kSecond) {
            seen.fullest = std::max(seen.fullest, bar->getPercent());
            play.step();
            ++seen.frames;
        }
        return seen;
    }
};

// The sample resources without the tenth level's adventure map.
class MaplessAdventureTest : public LoadFormTest {
protected:
    static constexpr const char* kMissingMap = "res/Map/Puzzle_map_10_1.tmx";
    static driver::GameDriver::Setup maplessSetup()
    {
        static const std::string root = driver::sampleResourcesWithout("mapless-adventure", {kMissingMap});
        return driver::GameDriver::Setup{.resources = root};
    }

    MaplessAdventureTest()
        : LoadFormTest(maplessSetup())
    { }
};

TEST_F(MaplessAdventureTest, TheAdventureBarStopsAt99AndAStageWithoutItsMapGoesBackToTheSelection)
{
    Loading seen = load(LEVEL_ID_10, LEVEL_TYPE_PUZZLE);
    EXPECT_EQ(seen.fullest, 99);
    // 101 frames of the bar, 0.1 s of waiting, and the scene change at the end of that step.
    EXPECT_GE(seen.frames, 101 + 5);
    EXPECT_LE(seen.frames, 101 + 8);
    EXPECT_EQ(sceneId(), SCENE_SELECT);
    EXPECT_TRUE(play.logged("res/Map/Puzzle_map_10_1.tmx is missing"));
}

TEST_F(LoadFormTest, TheBattleLoadsOnTicksShowsTheFullBarAndHandsOverToTheBattle)
{
    Loading seen = load(LEVEL_ID_1, LEVEL_TYPE_DISPEL);
    EXPECT_EQ(seen.fullest, 100);
    // 102 ticks of 0.02 s (a tick at most once a step) and the 0.1 s before the hand-over.
    int ticks = static_cast<int>(102 * 0.02f * kSecond);
    EXPECT_GE(seen.frames, ticks + 5);
    EXPECT_LE(seen.frames, ticks + 10);
    EXPECT_EQ(sceneId(), SCENE_PLAY);
    EXPECT_TRUE(form(WINDOW_ID_PLAY)) << "the battle's play form";
}

// The battles' monster table with the first monster's animation id beyond the int range.
class HugeAnimationIdTest : public LoadFormTest {
protected:
    static const std::string& resources()
    {
        static const std::string root = driver::overlaySampleResources("huge-animation-id",
            std::filesystem::path(QUILLMAR_SOURCE_DIR) / "Tests/GUI/Menu/HugeAnimationIdResources");
        return root;
    }
    static driver::GameDriver::Setup hugeSetup() { return driver::GameDriver::Setup{.resources = resources()}; }

    HugeAnimationIdTest()
        : LoadFormTest(hugeSetup())
    { }
};

TEST_F(HugeAnimationIdTest, AnAnimationIdBeyondTheIntRangeIsLoggedAndTheBattleStillStarts)
{
    ASSERT_FALSE(resources().empty()) << "the test resources build";
    play.expectLog("Config/TabDisMonster.json: row \"101.0\" column \"aniId\" is not a number in the int range");
    // What the bad id leads to, the load form's row 0 and the battle's row of the id as written, is missing.
    play.expectLog("Config/TabAnimation.json: no row \"0.0\"");
    play.expectLog("Config/TabAnimation.json: no row \"3000000000.0\"");
    Loading seen = load(LEVEL_ID_1, LEVEL_TYPE_DISPEL);
    EXPECT_EQ(seen.fullest, 100);
    EXPECT_EQ(sceneId(), SCENE_PLAY);
    EXPECT_TRUE(form(WINDOW_ID_PLAY)) << "the battle's play form";
    EXPECT_TRUE(play.logged("row \"101.0\" column \"aniId\" is not a number in the int range"));
}

} // namespace
