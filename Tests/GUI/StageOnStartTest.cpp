// A stage opened on the command line plays on the save of a player who has come that far: the guides of the
// stages before it done (so their controls are there), the stages before it passed as passes record them, its
// level unlocked; a save that holds more keeps it.

#include "GameTestSupport.h"
#include "Parkour/ParkourAutopilot.h"

#include "Data/SaveManager.h"
#include "Entity/EntityMgr.h"
#include "Entity/Player.h"
#include "Entity/PlayerSaveKeys.h"
#include "GUI/Dispel/DisForm.h"
#include "GUI/Menu/ScreenForm.h"
#include "GUI/Menu/SelectForm.h"
#include "GUI/Parkour/PKForm.h"
#include "GUI/Puzzle/Mechanisms/Tutorial.h"
#include "Platform/LaunchSettings.h"

using namespace guitest;

namespace {

constexpr const char* kLevel1AdventurePassed = "PuzzleHavePassGuideLevel_1";

class StageOnStartTest : public GameTest {
protected:
    void TearDown() override
    {
        LaunchSettings::current() = LaunchSettings();
        GameTest::TearDown();
    }

    // Starts the game as `--stage LEVEL:KIND` does and steps until the stage's form plays.
    void startStage(int level, const char* kind)
    {
        LaunchSettings::current().stageLevel = level;
        LaunchSettings::current().stageKind = kind;
        ASSERT_NO_FATAL_FAILURE(start());
        ASSERT_EQ(sceneId(), SCENE_PLAY);
    }

    // Ends a first start, so that the next one finds the save it left.
    void quit()
    {
        engine::Director::instance().reset();
        app.reset();
    }

    static SaveManager* saves() { return SaveManager::instance(); }
    static int saved(const std::string& key) { return saves()->GetDataIntegerForKey(key, 0); }
    static bool flag(const std::string& key) { return saves()->GetDataBoolForKey(key, false); }
    static Player* player() { return EntityMgr::instance()->pPlayer(); }
};

// What the save holds once each stage has opened on a fresh save.
struct Reached {
    int level;
    const char* kind;
    int runnerGuide; // "GuideParkour": 0 not yet run, -1 done.
    int battleGuide; // "GuideDispel": 0 not yet shown, -1 done.
    bool firstAdventurePassed;
    int passedStagesBefore; // Each gives one prop.

    friend void PrintTo(const Reached& r, std::ostream* out) { *out << r.level << ":" << r.kind; }
};

class StageOnStartSaveTest : public StageOnStartTest, public ::testing::WithParamInterface<Reached> { };

TEST_P(StageOnStartSaveTest, AFreshSaveBecomesThatOfAPlayerWhoReachedTheStage)
{
    const Reached& row = GetParam();
    ASSERT_NO_FATAL_FAILURE(startStage(row.level, row.kind));
    const auto level = static_cast<ELevelID>(row.level - 1);
    EXPECT_EQ(saved(PKForm::kGuideKey), row.runnerGuide);
    EXPECT_EQ(saved(DisForm::kGuideKey), row.battleGuide);
    EXPECT_EQ(flag(kLevel1AdventurePassed), row.firstAdventurePassed);
    EXPECT_EQ(flag(tutorial::kLampFlag), row.firstAdventurePassed) << "and its tutorial steps with it";
    EXPECT_TRUE(store().getBoolForKey(ScreenForm::kSeenKey, false)) << "the opening is behind her";
    ASSERT_TRUE(player());
    EXPECT_EQ(player()->getGameProp(), row.passedStagesBefore);
    EXPECT_EQ(player()->getCurrMaxUnLockLevel(), level);
    EXPECT_EQ(SelectForm::cardState(level), SelectForm::CardState::Unlocked);
    const ELevelType type = player()->getCurrLevelType();
    EXPECT_TRUE(SelectForm::typeAvailable(level, type)) << "the selection would open the stage too";
    EXPECT_EQ(player()->getLevelPropNum(level, type), 0) << "the stage itself is still to be played";
    for (int t = 0; t < type; ++t) {
        EXPECT_EQ(player()->getLevelPropNum(level, static_cast<ELevelType>(t)), 1) << t;
        EXPECT_EQ(saved(PlayerSaveKeys::perType(PlayerSaveKeys::kPass, static_cast<ELevelType>(t))), t + 1) << t;
    }
}

INSTANTIATE_TEST_SUITE_P(Stages, StageOnStartSaveTest,
    ::testing::Values(Reached{1, "puzzle", 0, 0, false, 0}, Reached{1, "parkour", 0, 0, true, 1},
        Reached{1, "dispel", -1, 0, true, 2}, Reached{2, "puzzle", -1, -1, true, 3},
        Reached{2, "parkour", -1, -1, true, 4}, Reached{2, "dispel", -1, -1, true, 5},
        Reached{4, "dispel", -1, -1, true, 11}));

TEST_F(StageOnStartTest, TheSecondRunnerOnAFreshSaveHasBothButtonsAndIsWon)
{
    ASSERT_NO_FATAL_FAILURE(startStage(2, "parkour"));
    auto runner = [] { return UIManager::instance()->findForm<PKForm>(WINDOW_ID_PLAY); };
    ASSERT_TRUE(play.waitUntil(
        [&] { return runner() && runner()->getRole() && runner()->isStepping(); }, kFramesPerSecond * 10, "the run"));
    EXPECT_EQ(runner()->getGuideStep(), -1);
    EXPECT_TRUE(runner()->getJumpButton()->isVisible());
    EXPECT_TRUE(runner()->getGlideButton()->isVisible());
    parkourtest::ParkourAutopilot pilot(play, runner);
    ASSERT_TRUE(pilot.playToTheEnd(kFramesPerSecond * 90));
    EXPECT_EQ(pilot.deaths, 0);
}

TEST_F(StageOnStartTest, TheBattlesGuideWaitsForTheFirstBattleAndIsDoneInTheSecond)
{
    ASSERT_NO_FATAL_FAILURE(startStage(1, "dispel"));
    auto battle = [] { return dynamic_cast<DisForm*>(UIManager::instance()->findForm(WINDOW_ID_PLAY)); };
    ASSERT_TRUE(play.waitUntil([&] { return battle() && battle()->getRole(); }, kFramesPerSecond * 10, "the battle"));
    EXPECT_EQ(battle()->getGuideState(), DisForm::GUIDE_NOT_SHOWN);
    quit();

    ASSERT_NO_FATAL_FAILURE(startStage(2, "dispel"));
    ASSERT_TRUE(play.waitUntil([&] { return battle() && battle()->getRole(); }, kFramesPerSecond * 10, "the battle"));
    EXPECT_EQ(battle()->getGuideState(), DisForm::GUIDE_DONE);
}

TEST_F(StageOnStartTest, ASaveThatHoldsMoreKeepsItAndGainsOnlyWhatIsMissing)
{
    // A player who has passed level 1 with three adventure props and two runner props, and stands at level 4.
    ASSERT_NO_FATAL_FAILURE(start());
    saves()->SaveDataIntegerForKey(PlayerSaveKeys::levelProps(LEVEL_TYPE_PUZZLE, LEVEL_ID_1), 0b111);
    saves()->SaveDataIntegerForKey(PlayerSaveKeys::levelProps(LEVEL_TYPE_PARKOUR, LEVEL_ID_1), 0b101);
    saves()->SaveDataIntegerForKey(PlayerSaveKeys::levelProps(LEVEL_TYPE_DISPEL, LEVEL_ID_1), 0b1);
    saves()->SaveDataIntegerForKey(PlayerSaveKeys::kGameProp, 6);
    saves()->SaveDataIntegerForKey(PlayerSaveKeys::kGameGold, 500);
    saves()->SaveDataIntegerForKey(PlayerSaveKeys::kMaxUnlockLevel, LEVEL_ID_4);
    saves()->SaveDataIntegerForKey(PKForm::kGuideKey, -1);
    quit();

    ASSERT_NO_FATAL_FAILURE(startStage(2, "dispel"));
    ASSERT_TRUE(player());
    EXPECT_EQ(player()->getLevelPropNum(LEVEL_ID_1, LEVEL_TYPE_PUZZLE), 3);
    EXPECT_EQ(player()->getLevelPropNum(LEVEL_ID_1, LEVEL_TYPE_PARKOUR), 2);
    EXPECT_EQ(player()->getLevelPropNum(LEVEL_ID_2, LEVEL_TYPE_PUZZLE), 1);
    EXPECT_EQ(player()->getLevelPropNum(LEVEL_ID_2, LEVEL_TYPE_PARKOUR), 1);
    EXPECT_EQ(player()->getGameProp(), 6 + 2) << "the two stages of level 2 before the battle gave one each";
    EXPECT_EQ(player()->getGameGold(), 500);
    EXPECT_EQ(player()->getCurrMaxUnLockLevel(), LEVEL_ID_4);
}

} // namespace
