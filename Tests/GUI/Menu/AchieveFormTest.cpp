/*
 * Checks the achievement rows from the percent sum up to claims made by tapping in the running
 * game. The form tests first bring the player into a state (gold earned, props won), then open the
 * form from home, read a row's widgets and tap its reward button. A claim pays gold, records the
 * step as passed and turns the same row to its next step in place, so a reward has to be read
 * before the tap that claims it.
 */
#include "HomeDialogsSupport.h"

#include "GUI/Menu/AchieveForm.h"
#include "Ui/ImageView.h"
#include "Ui/ListView.h"
#include "Ui/LoadingBar.h"

using namespace menutest;

namespace {

// One case for percentOf: the two inputs and the whole percent expected from them.
struct Share {
    float progress;
    float target;
    int percent;

    // How a row reads in the test's name.
    friend void PrintTo(const Share& s, std::ostream* out) { *out << s.progress << " of " << s.target; }
};

class AchievePercentTest : public ::testing::TestWithParam<Share> { };

// percentOf is called on the class alone, so these cases run without starting the game.
TEST_P(AchievePercentTest, TheBarShowsTheWholePercentOfTheStep)
{
    EXPECT_EQ(AchieveNode::percentOf(GetParam().progress, GetParam().target), GetParam().percent);
}

// The fraction is cut off, not rounded: 999 of 1000 is 99.9 and gives 99. A target of 0 gives 0
// instead of a division by zero, 1500 of 1000 is held at 100, and a negative progress is held at
// 0.
INSTANTIATE_TEST_SUITE_P(Shares, AchievePercentTest,
    ::testing::Values(Share{250, 1000, 25}, Share{999, 1000, 99}, Share{0, 100, 0}, Share{3, 0, 0}, Share{0, 0, 0},
        Share{1500, 1000, 100}, Share{-5, 10, 0}));

class AchieveFormTest : public HomeDialogTest {
protected:
    AchieveForm* openAchievements() { return openFromHome<AchieveForm>("Button_chengjiu", WINDOW_ID_ACHIEVE); }
    // Rows are looked up by track id because their position is not fixed: a claimable one is moved
    // to the front. Returns null when no row has the id.
    AchieveNode* row(AchieveForm* form, int track) const
    {
        for (const auto& r : form->getRows())
            if (r->getId() == track)
                return r.get();
        return nullptr;
    }
    // The search starts at one row, since the rows share the same widget names.
    template <class T> T* part(AchieveNode* node, const char* name) const { return findWidget<T>(node, name); }
    std::string words(AchieveNode* node) const { return part<engine::Text>(node, "Text_content")->getString(); }
};

TEST_F(AchieveFormTest, ANewPlayerSeesEveryTrackUnderWayAtItsFirstStep)
{
    startHome();
    // Only lifetime gold is given, so its bar alone moves: 250 of 1000 is 25%, while tracks 0 to 5
    // stay at 0%.
    player()->addTotalGameGold(250);
    AchieveForm* achievements = openAchievements();
    ASSERT_TRUE(achievements);
    ASSERT_EQ(achievements->getRows().size(), 8u);
    for (int track = 0; track < 6; ++track) {
        AchieveNode* r = row(achievements, track);
        EXPECT_EQ(r->getAchieveType(), ACHIEVE_AHEAD);
        EXPECT_EQ(part<engine::Text>(r, "Text_bar")->getString(), "0%") << "track " << track;
        EXPECT_FALSE(part<engine::Button>(r, "Button_reward")->isVisible());
    }
    EXPECT_NE(words(row(achievements, 0)).find(textOfLevel(1)), std::string::npos) << words(row(achievements, 0));
    AchieveNode* gold = row(achievements, AchieveNode::kLifetimeGoldTrack);
    EXPECT_EQ(part<engine::Text>(gold, "Text_bar")->getString(), "25%") << "250 of the first 1000";
    EXPECT_NE(words(gold).find("1000"), std::string::npos);
    EXPECT_EQ(part<engine::LabelWidget>(gold, "BitmapFontLabel_num")->getString(), std::to_string(gold->getReward()));
}

TEST_F(AchieveFormTest, AReadyStepComesFirstAndIsClaimedOnceHoweverFastTheTaps)
{
    startHome();
    // The prop is won before the form opens, which makes the first step of track 0 claimable and
    // puts its row in front.
    winPropIn(LEVEL_ID_1, LEVEL_TYPE_PUZZLE);
    int gold = player()->getGameGold();
    AchieveForm* achievements = openAchievements();
    ASSERT_TRUE(achievements);
    AchieveNode* first = achievements->getRows().front().get();
    ASSERT_EQ(first->getId(), 0);
    ASSERT_EQ(first->getAchieveType(), ACHIEVE_CLAIMABLE);
    // Kept before tapping, because after the claim the row stands for its next step.
    int reward = first->getReward();
    ASSERT_GT(reward, 0);
    auto* claim = part<engine::Button>(first, "Button_reward");
    // Up to three taps are tried, each only while the button still shows; the gold below must have
    // grown by exactly one reward.
    for (int tap = 0; tap < 3; ++tap)
        if (claim->isVisible())
            play.tap(claim);
    EXPECT_EQ(player()->getGameGold(), gold + reward);
    // Passed steps are numbered from 0: one claim leaves 0 here, and two claims leave 1 in the
    // test that follows.
    EXPECT_EQ(player()->getRewardPass(LEVEL_TYPE_PUZZLE), 0);
    EXPECT_EQ(first->getAchieveType(), ACHIEVE_AHEAD) << "the next level has no prop yet";
    EXPECT_NE(words(first).find(textOfLevel(2)), std::string::npos) << "the row shows its next step in place";
    EXPECT_EQ(achievements->getRows().front().get(), first);
    EXPECT_TRUE(calledExtra("ReportScore " + std::to_string(player()->getTheCJ_FirstPassLevelScore())));

    // Starting again shows that both the gold and the claimed step were saved, so the reward
    // cannot be collected twice.
    restart();
    EXPECT_EQ(player()->getGameGold(), gold + reward);
    EXPECT_EQ(player()->getRewardPass(LEVEL_TYPE_PUZZLE), 0);
}

TEST_F(AchieveFormTest, TwoReadyStepsAreClaimedOneAfterTheOther)
{
    startHome();
    winPropIn(LEVEL_ID_1, LEVEL_TYPE_PUZZLE);
    winPropIn(LEVEL_ID_2, LEVEL_TYPE_PUZZLE);
    int gold = player()->getGameGold();
    AchieveForm* achievements = openAchievements();
    AchieveNode* first = row(achievements, 0);
    int firstReward = first->getReward();
    play.tap(part<engine::Button>(first, "Button_reward"));
    // With the second level's prop won too, the row goes straight from one claimable step to the
    // next and its button stays visible.
    EXPECT_EQ(first->getAchieveType(), ACHIEVE_CLAIMABLE);
    ASSERT_TRUE(part<engine::Button>(first, "Button_reward")->isVisible());
    int secondReward = first->getReward();
    play.tap(part<engine::Button>(first, "Button_reward"));
    EXPECT_EQ(player()->getGameGold(), gold + firstReward + secondReward);
    EXPECT_EQ(player()->getRewardPass(LEVEL_TYPE_PUZZLE), 1);
}

TEST_F(AchieveFormTest, ALifetimeGoldClaimCountsTowardsTheNextStepAndTheLastStepStaysShown)
{
    startHome();
    // 20000 is the target of the last step, so all five steps are ready from the start.
    player()->addTotalGameGold(20000);
    AchieveForm* achievements = openAchievements();
    AchieveNode* gold = row(achievements, AchieveNode::kLifetimeGoldTrack);
    float before = player()->getTotalGold();
    int claimed = 0;
    // The limit of 10 ends the loop even if the track never left the claimable state; the count of
    // 5 is then checked separately.
    while (gold->getAchieveType() == ACHIEVE_CLAIMABLE && claimed < 10) {
        int reward = gold->getReward();
        play.tap(part<engine::Button>(gold, "Button_reward"));
        // Each reward is added to the expected lifetime total as well, since claimed gold feeds
        // the very track it came from.
        before += static_cast<float>(reward);
        ++claimed;
    }
    EXPECT_EQ(claimed, 5) << "every step of the lifetime gold is reached";
    EXPECT_FLOAT_EQ(player()->getTotalGold(), before) << "claimed gold counts as gold earned";
    EXPECT_EQ(gold->getAchieveType(), ACHIEVE_ALL_CLAIMED);
    EXPECT_TRUE(part<engine::ImageView>(gold, "Image_receive")->isVisible());
    EXPECT_FALSE(part<engine::Button>(gold, "Button_reward")->isTouchEnabled());
    EXPECT_NE(words(gold).find("20000"), std::string::npos) << "the finished track shows its last step";
}

TEST_F(AchieveFormTest, ReturningRefreshesTheHomeScreen)
{
    startHome();
    ASSERT_TRUE(openAchievements());
    EXPECT_TRUE(in<engine::Button>(WINDOW_ID_ACHIEVE, "Button_GC")->isVisible());
    play.tap(in<engine::Button>(WINDOW_ID_ACHIEVE, "Button_GC"));
    EXPECT_TRUE(calledExtra("ShowGameCenter"));
    play.tap(in<engine::Button>(WINDOW_ID_ACHIEVE, "Button_return"));
    EXPECT_FALSE(form(WINDOW_ID_ACHIEVE));
    EXPECT_TRUE(form(WINDOW_ID_HOME));
}

TEST_F(AchieveFormTest, TheGameCentreIsHiddenFromPlatformFourOn)
{
    startHomeLoggedIn();
    ASSERT_TRUE(openAchievements());
    EXPECT_FALSE(in<engine::Button>(WINDOW_ID_ACHIEVE, "Button_GC")->isVisible());
}

} // namespace
