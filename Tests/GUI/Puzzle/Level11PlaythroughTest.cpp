// Game level 11, which the ring never offers, opened as `--stage 11:puzzle` opens it and played by keys and
// touches only, on that fresh save but for one hint item, to its result form. The win is kept under its own
// level, and the result form's next button leads on as it does from any stage.
// QUILLMAR_SHOTS=folder saves a picture of each puzzle there.

#include "../GameTestSupport.h"
#include "Level11Walkthrough.h"

#include "AppDelegate/SceneManager.h"
#include "Data/SaveManager.h"
#include "Entity/EntityMgr.h"
#include "Entity/Player.h"
#include "Entity/PlayerSaveKeys.h"
#include "GUI/Parkour/PKForm.h"
#include "Platform/LaunchSettings.h"

using namespace puzzletest;

namespace {

class Level11PlaythroughTest : public guitest::GameTest {
protected:
    void TearDown() override
    {
        LaunchSettings::current() = LaunchSettings();
        GameTest::TearDown();
    }

    static Player* player() { return EntityMgr::instance()->pPlayer(); }
    static int savedProps(ELevelID level)
    {
        return SaveManager::instance()->GetDataIntegerForKey(PlayerSaveKeys::levelProps(LEVEL_TYPE_PUZZLE, level), 0);
    }
};

TEST_F(Level11PlaythroughTest, TheStageAskedForOnTheCommandLineIsPlayedToItsResultAndKeptUnderItsOwnLevel)
{
    LaunchSettings::current().stageLevel = 11;
    LaunchSettings::current().stageKind = "puzzle";
    ASSERT_NO_FATAL_FAILURE(start());
    AdventureHands hands(play);
    ASSERT_TRUE(play.waitUntil([&] { return hands.form() && hands.form()->hasStarted(); }, kFramesPerSecond * 10,
        "the stage hands over to the player"));
    play.step();
    ASSERT_EQ(player()->getCurrLevel(), LEVEL_ID_11);
    ASSERT_EQ(hands.runner()->getGameLevel(), 11);
    const int ringProps = savedProps(LEVEL_ID_10);
    // The statue's hint is read for the item she holds.
    player()->setGameTips(1);
    ASSERT_FALSE(player()->isFirstRevive()) << "her free revive brings her back";

    Level11Walkthrough(play).run();
    ASSERT_TRUE(form(WINDOW_ID_RESULT));
    EXPECT_TRUE(player()->getbGameWin());
    EXPECT_TRUE(player()->isFirstRevive()) << "she died once and was revived";
    EXPECT_EQ(player()->getGameTips(), 0);
    EXPECT_EQ(player()->getLevelPropNum(LEVEL_ID_11, LEVEL_TYPE_PUZZLE), 3);
    EXPECT_EQ(savedProps(LEVEL_ID_11), 0b111) << "the three props are saved under level 11";
    EXPECT_EQ(savedProps(LEVEL_ID_10), ringProps) << "and the ring's last level keeps its own";

    // Next offers only the ring's levels: after the last of them it comes round to the first level's runner.
    play.step(2 * kFramesPerSecond);
    play.tap("Button_next");
    ASSERT_TRUE(
        play.waitUntil([&] { return !form(WINDOW_ID_LOAD) && UIManager::instance()->findForm<PKForm>(WINDOW_ID_PLAY); },
            kFramesPerSecond * 10, "the runner"));
    EXPECT_EQ(player()->getCurrLevel(), LEVEL_ID_1);
    EXPECT_EQ(player()->getCurrLevelType(), LEVEL_TYPE_PARKOUR);
    EXPECT_EQ(player()->getLevelPropNum(LEVEL_ID_11, LEVEL_TYPE_PUZZLE), 3) << "the win is still there";
}

} // namespace
