// Losing, reviving, pausing and playing again: what each does to the rounds, the spawner and the field.

#include "DispelStageSupport.h"

#include "Core/Notifications.h"
#include "Map/TMXTiledMap.h"

using namespace dispeltest;

namespace {

class DispelFlowTest : public DispelStageTest {
protected:
    // Lets the monsters come until one reaches her, without a stroke.
    bool dieUndefended()
    {
        return play.waitUntil([&] { return formOpen(WINDOW_ID_REVIVE); }, kFramesPerSecond * 40, "the revive form");
    }

    void post(const char* name) { engine::Notifications::instance().post(name); }
};

TEST_F(DispelFlowTest, AMonsterThatReachesHerKillsHerAndAReviveSkipsTheRound)
{
    guitest::BroadcastCounter lost("Not_Game_Lose");
    guitest::BroadcastCounter begun("Not_Game_Begin");
    openStage(LEVEL_ID_2, DisForm::GUIDE_DONE);
    ASSERT_TRUE(waitForBattle());
    ASSERT_TRUE(dieUndefended());
    EXPECT_EQ(lost.count, 1) << "once per death";
    EXPECT_FALSE(player()->getbGameWin());
    EXPECT_FALSE(form()->isStepping());
    EXPECT_FALSE(form()->isSpawning());
    EXPECT_FALSE(form()->getMonsters().empty()) << "without a boss the field stays as it was";

    // Pausing while she lies dead does nothing.
    post("Not_Pause_Game");
    EXPECT_FALSE(formOpen(WINDOW_ID_PAUSE));

    post("Not_Game_Revive");
    EXPECT_EQ(state(), DIS_ROLE_REVIVE);
    EXPECT_TRUE(form()->getMonsters().empty());
    EXPECT_EQ(form()->getRound(), 1) << "the round she fell in is skipped";
    post("Not_Pause_Game");
    EXPECT_FALSE(formOpen(WINDOW_ID_PAUSE)) << "nor while she rises";
    ASSERT_TRUE(play.waitUntil([&] { return begun.count == 1; }, kFramesPerSecond * 3, "her rising"));
    EXPECT_EQ(state(), DIS_ROLE_STAND);
    EXPECT_EQ(form()->getRoundLabel()->getString(), "2/2");
    EXPECT_TRUE(form()->isSpawning());

    // Dying in the last round and reviving keeps it.
    ASSERT_TRUE(dieUndefended());
    post("Not_Game_Revive");
    EXPECT_EQ(form()->getRound(), 1);
    EXPECT_EQ(form()->getRoundKills(), 0);
    EXPECT_EQ(form()->getRoundSpawns(), 0);
}

TEST_F(DispelFlowTest, GivingUpShowsTheResultAtOnceAndSavesNothing)
{
    openStage(LEVEL_ID_1, DisForm::GUIDE_DONE);
    const int gold = player()->getGameGold();
    ASSERT_TRUE(waitForBattle());
    ASSERT_TRUE(dieUndefended());
    post("Not_Game_Result");
    play.step();
    EXPECT_TRUE(formOpen(WINDOW_ID_RESULT));
    EXPECT_EQ(player()->getGameGold(), gold);
    EXPECT_FALSE(player()->getPropIsGainByIndex(0));
}

TEST_F(DispelFlowTest, PauseStopsTheSpawnerAndResumeRestartsOnlyWhatRan)
{
    openStage(LEVEL_ID_1, DisForm::GUIDE_DONE);
    // Before the battle point nothing spawns, and a resume must not start the spawner.
    post("Not_Pause_Game");
    ASSERT_TRUE(formOpen(WINDOW_ID_PAUSE));
    EXPECT_FALSE(form()->isStepping());
    UIManager::instance()->findForm(WINDOW_ID_PAUSE)->removeFromParent();
    post("Not_Resume_Game");
    EXPECT_TRUE(form()->isStepping());
    EXPECT_FALSE(form()->isSpawning()) << "no monsters before the battle";

    ASSERT_TRUE(waitForBattle());
    ASSERT_TRUE(form()->isSpawning());
    post("Not_Pause_Game");
    EXPECT_FALSE(form()->isSpawning());
    // Going to the background under the pause form pauses once more; the resume still restarts the spawner.
    post("Not_Pause_Game");
    UIManager::instance()->findForm(WINDOW_ID_PAUSE)->removeFromParent();
    post("Not_Resume_Game");
    EXPECT_TRUE(form()->isSpawning());

    // Once the round has spawned its count, a pause and resume brings no more.
    const int count = 2;
    ASSERT_TRUE(play.waitUntil([&] { return static_cast<int>(form()->getMonsters().size()) == count; },
        kFramesPerSecond * 10, "the first round's monsters"));
    EXPECT_FALSE(form()->isSpawning());
    post("Not_Pause_Game");
    UIManager::instance()->findForm(WINDOW_ID_PAUSE)->removeFromParent();
    post("Not_Resume_Game");
    EXPECT_FALSE(form()->isSpawning());
    play.step(kFramesPerSecond * 4);
    EXPECT_EQ(static_cast<int>(form()->getMonsters().size()), count);
}

TEST_F(DispelFlowTest, PlayingAgainClearsTheFieldAtOnceAndRebuildsTheFirstRound)
{
    openStage(LEVEL_ID_1, DisForm::GUIDE_DONE);
    ASSERT_TRUE(waitForBattle());
    ASSERT_TRUE(play.waitUntil([&] { return !form()->getMonsters().empty(); }, kFramesPerSecond * 6, "a monster"));
    post("Not_again_Game");
    // A pause or a stroke in the moment before the rebuild finds nothing to use.
    EXPECT_FALSE(form()->getRole());
    post("Not_Pause_Game");
    EXPECT_FALSE(formOpen(WINDOW_ID_PAUSE));
    play.stroke(strokeFor(1));
    ASSERT_TRUE(play.waitUntil([&] { return role() != nullptr; }, kFramesPerSecond, "the rebuilt stage"));
    EXPECT_EQ(form()->getRound(), 0);
    EXPECT_TRUE(form()->getMonsters().empty());
    EXPECT_EQ(state(), DIS_ROLE_RUN);
    EXPECT_EQ(form()->getRoundLabel()->getString(), "1/2");
}

TEST_F(DispelFlowTest, PauseIsRefusedOnceTheLastRoundIsWon)
{
    openStage(LEVEL_ID_1, DisForm::GUIDE_DONE);
    DispelAutopilot pilot(play, [&] { return form(); });
    ASSERT_TRUE(play.waitUntil(
        [&] {
            if (form()->getRound() >= form()->getRoundCount())
                return true;
            pilot.playToTheEnd(1);
            return false;
        },
        kFramesPerSecond * 60, "the last kill"));
    post("Not_Pause_Game");
    EXPECT_FALSE(formOpen(WINDOW_ID_PAUSE));
    // A first win: the level's closing picture two seconds after the last kill, and still no pause over it.
    ASSERT_TRUE(play.waitUntil([&] { return formOpen(WINDOW_ID_PASS); }, kFramesPerSecond * 3, "the pass picture"));
    post("Not_Pause_Game");
    EXPECT_FALSE(formOpen(WINDOW_ID_PAUSE));
}

} // namespace
