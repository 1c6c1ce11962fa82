/*
 * Checks the countdown clock and the score label by their texts and their broadcasts. The clock
 * waits for startCountdown(), then reports the end once and frees itself, while the label redraws
 * inside the post of its broadcast.
 */
#include "ControlTestSupport.h"

#include "Core/Notifications.h"
#include "GUI/Controls/ScoreControl.h"
#include "GUI/Controls/TimeControl.h"
#include "Render/Label.h"

namespace {

class ScoreBoardTest : public controltest::ControlTest { };

TEST_F(ScoreBoardTest, CountdownShowsItsStartUntilStartedThenCountsDownAndLeavesAtZero)
{
    guitest::BroadcastCounter timeUp("Not_Game_Timer");
    TimeControl* clock = TimeControl::createInst(3);
    ASSERT_NE(clock, nullptr);
    stage->addChild(clock);
    engine::WeakPtr<TimeControl> watched(clock);
    EXPECT_EQ(clock->getLabel()->getString(), "3");
    wait(2.5f);
    EXPECT_EQ(clock->getLabel()->getString(), "3") << "nothing starts a countdown by itself";

    clock->startCountdown();
    wait(1.5f);
    // Two seconds are already off after 1.5 s, so the first one goes without waiting a full
    // second. That is also why a clock of 3 is done by 2.5 s.
    EXPECT_EQ(clock->getSecondsLeft(), 1);
    EXPECT_EQ(clock->getLabel()->getString(), "1");
    EXPECT_EQ(timeUp.count, 0);
    wait(1);
    EXPECT_EQ(timeUp.count, 1);
    EXPECT_FALSE(watched);
}

TEST_F(ScoreBoardTest, ScoreShowsScoreOverTargetAndRedrawsOnItsBroadcast)
{
    ScoreControl* score = ScoreControl::createInst();
    ASSERT_NE(score, nullptr);
    stage->addChild(score);
    const std::string shown = std::to_string(player->getGameScore()) + "/" + std::to_string(player->getTotalScore());
    EXPECT_EQ(score->getLabel()->getString(), shown);
    // The score doesn't change here, so the text is wiped first; only a redraw can bring it back.
    score->getLabel()->setString("");
    engine::Notifications::instance().post("Not_Game_Score");
    EXPECT_EQ(score->getLabel()->getString(), shown);
}

} // namespace
