/*
 * Drives the sign-in dialog from the home screen with taps and stepped frames, then checks what
 * the player was paid and which marks the days show. Two counters on the player, days reached and
 * days collected, decide everything: the days between them wait with a lit star, the collected
 * ones carry a mark, and the button works while at least one waits. Tests that set the counters do
 * so before the dialog opens. Expected sums are read from the sign-in table, so they follow the
 * data.
 */
#include "HomeDialogsSupport.h"

#include "Animation/SkeletonAnimation.h"
#include "Data/ConfigDataCenter.h"
#include "GUI/Menu/SignInForm.h"
#include "Ui/ImageView.h"

using namespace menutest;

namespace {

class SignInFormTest : public HomeDialogTest {
protected:
    // The home screen keeps the cycle; the test sets where it stands, as a run of login answers would.
    void cycleAt(int reached, int collected)
    {
        player()->setSignInDays(reached);
        player()->setReceivedDays(collected);
    }
    SignInForm* openSignIn() { return openFromHome<SignInForm>("Button_signin", WINDOW_ID_SIGN_IN); }
    // Days count from 1 and the list of stars from 0, so day 3 reads entry 2. An empty entry
    // counts as not lit.
    bool lit(SignInForm* form, int day) const
    {
        engine::SkeletonAnimation* star = form->getStars()[static_cast<size_t>(day - 1)];
        return star && star->isVisible();
    }
    // The search starts at the day's own node because the same image name is used for each day.
    bool marked(SignInForm* form, int day) const
    {
        return findWidget<engine::ImageView>(form->dayNode(day), "RightImage")->isVisible();
    }
    // Takes an index from 0, unlike lit and marked: the reward of day 2 is reward(1, ...).
    int reward(int dayIndex, const char* column) const
    {
        return ConfigDataCenter::instance()->SignIn().integer(dayIndex, column);
    }
};

TEST_F(SignInFormTest, CollectingPaysEachWaitingDayOnceHoweverFastTheTaps)
{
    startHome();
    // Three days reached and one collected leave days 2 and 3 waiting.
    cycleAt(3, 1);
    int gold = player()->getGameGold();
    int revives = player()->getGameRevive();
    SignInForm* signIn = openSignIn();
    ASSERT_TRUE(signIn);
    EXPECT_EQ(signIn->getStars().size(), 7u);
    EXPECT_TRUE(marked(signIn, 1));
    for (int day : {2, 3})
        EXPECT_TRUE(lit(signIn, day) && !marked(signIn, day)) << "day " << day;
    EXPECT_FALSE(lit(signIn, 4));
    EXPECT_EQ(textOf(WINDOW_ID_SIGN_IN, "DayNode2/Count"), menu::countText(reward(1, "count")));
    ASSERT_TRUE(signIn->getReceiveButton()->isEnabled());

    // Days 2 and 3 of the sample cycle give revive items and gold.
    ASSERT_EQ(reward(1, "type"), SignInForm::REWARD_REVIVE);
    // The sums below add row 1 to the revives and row 2 to the gold, so a table with other types
    // has to stop the test here.
    ASSERT_EQ(reward(2, "type"), SignInForm::REWARD_GOLD);
    // Made before the taps, so it hears each gold broadcast they cause. Four taps must give one,
    // which shows that the later three pay nothing.
    guitest::BroadcastCounter goldNews("Not_Game_Gold");
    for (int tap = 0; tap < 4; ++tap)
        play.tap(signIn->getReceiveButton());
    EXPECT_EQ(player()->getGameRevive(), revives + reward(1, "count"));
    EXPECT_EQ(player()->getGameGold(), gold + reward(2, "count"));
    EXPECT_EQ(goldNews.count, 1);
    EXPECT_EQ(player()->getReceivedDays(), 3);
    for (int day = 1; day <= 3; ++day)
        EXPECT_TRUE(marked(signIn, day) && !lit(signIn, day)) << "day " << day;
    EXPECT_FALSE(signIn->getReceiveButton()->isEnabled());
    EXPECT_FALSE(in<engine::ImageView>(WINDOW_ID_SIGN_IN, "ReceiveImage")->isVisible());
    EXPECT_TRUE(in<engine::ImageView>(WINDOW_ID_SIGN_IN, "ReceivedImage")->isVisible());

    // Showing the state again pays nothing more.
    signIn->ChangeData();
    EXPECT_EQ(player()->getGameGold(), gold + reward(2, "count"));
}

TEST_F(SignInFormTest, WhatWasCollectedSurvivesARestartAndIsNotPaidAgain)
{
    startHome();
    cycleAt(2, 0);
    ASSERT_TRUE(openSignIn());
    play.tap(in<engine::Button>(WINDOW_ID_SIGN_IN, "Btn_Receive"));
    // Read after collecting. The assertion that it is above zero keeps the comparison after the
    // restart from passing on an empty balance.
    int gold = player()->getGameGold();
    int revives = player()->getGameRevive();
    ASSERT_GT(gold, 0);

    restart();
    EXPECT_EQ(player()->getGameGold(), gold);
    EXPECT_EQ(player()->getGameRevive(), revives);
    EXPECT_EQ(player()->getReceivedDays(), 2);
    // Only the days reached are set again; the days collected come back from storage. Two against
    // two leaves nothing to pay.
    player()->setSignInDays(2);
    SignInForm* signIn = openSignIn();
    ASSERT_TRUE(signIn);
    EXPECT_FALSE(signIn->getReceiveButton()->isEnabled());
    EXPECT_EQ(player()->getGameGold(), gold);
    EXPECT_EQ(player()->getGameRevive(), revives);
}

TEST_F(SignInFormTest, WithNothingWaitingTheButtonIsOffAndNoStarShows)
{
    startHome();
    cycleAt(0, 0);
    SignInForm* signIn = openSignIn();
    ASSERT_TRUE(signIn);
    EXPECT_FALSE(signIn->getReceiveButton()->isEnabled());
    for (int day = 1; day <= 7; ++day)
        EXPECT_FALSE(lit(signIn, day) || marked(signIn, day)) << "day " << day;
    // This picture stands for "nothing waits", so it shows even when no day was ever collected.
    EXPECT_TRUE(in<engine::ImageView>(WINDOW_ID_SIGN_IN, "ReceivedImage")->isVisible());
}

TEST_F(SignInFormTest, ClosingTellsTheHomeScreenWhichStopsPulsing)
{
    startHome();
    cycleAt(1, 0);
    auto* homeButton = findWidget<engine::Button>(form(WINDOW_ID_HOME), "Button_signin");
    // The counters were changed directly on the player, so the home screen has to be told to look
    // at them again.
    UIManager::instance()->findForm<HomeForm>(WINDOW_ID_HOME)->refreshSignIn();
    ASSERT_TRUE(openSignIn());
    play.tap(in<engine::Button>(WINDOW_ID_SIGN_IN, "Btn_Receive"));
    play.tap(in<engine::Button>(WINDOW_ID_SIGN_IN, "Btn_Exit"));
    ASSERT_TRUE(play.waitUntil([&] { return form(WINDOW_ID_SIGN_IN) == nullptr; }, 2 * kSecond, "the form to go"));
    // Leaves a pulse that was still running the time to move the scale away from 1.
    play.step(kSecond / 3);
    EXPECT_EQ(homeButton->getScaleX(), 1.0f) << "nothing waits, so the sign-in button is still";
}

TEST_F(SignInFormTest, TheFirstLoginAnswerOpensTheSignInWhoseDayIsCollectedAndHomeStaysFree)
{
    startHome();
    rapidjson::Document reply;
    // The counters are not set by hand here: handling this answer makes day 1 wait, which is why
    // reward(0, ...) is the sum expected below.
    reply.Parse(R"({"ackMsgFlag": 0, "version": 1, "time": 1798790400, "reviveVideoRate": 30})");
    UIManager::instance()->findForm<HomeForm>(WINDOW_ID_HOME)->onLoginChange(true, reply, nullptr);
    play.step(kSecond / 2);
    auto* signIn = UIManager::instance()->findForm<SignInForm>(WINDOW_ID_SIGN_IN);
    ASSERT_TRUE(signIn) << "a day waits, so the sign-in opens by itself";
    EXPECT_EQ(signIn->getParent(), form(WINDOW_ID_HOME));
    int gold = player()->getGameGold();
    play.tap(signIn->getReceiveButton());
    EXPECT_EQ(player()->getGameGold(), gold + reward(0, "count"));
    play.tap(in<engine::Button>(WINDOW_ID_SIGN_IN, "Btn_Exit"));
    ASSERT_TRUE(play.waitUntil([&] { return form(WINDOW_ID_SIGN_IN) == nullptr; }, 2 * kSecond, "the form to go"));
    // Reaching the selection scene shows that nothing of the closed dialog still holds back
    // touches on the home screen.
    play.tap(findWidget<engine::Button>(form(WINDOW_ID_HOME), "Button_start"));
    play.step();
    EXPECT_EQ(sceneId(), SCENE_SELECT);
}

} // namespace
