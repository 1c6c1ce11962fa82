/*
 * Checks the home screen in two layers: first the reader that turns a login reply into typed
 * values, without starting the game, and then the running form. The running tests call startAtHome
 * first, feed replies straight into the form's login handler or tap its widgets, and read the
 * outcome from the player, the saved values and the forms that are open. Login state lives in the
 * player and the store rather than in the form, so several tests act twice to show what a repeated
 * reply, video or tap leaves unchanged. Tables of rows cover the reply limits, the refused videos
 * and the buttons of each platform.
 */
#include "MenuTestSupport.h"

#include "Data/SaveManager.h"
#include "GUI/Menu/HomeForm.h"
#include "Ui/Button.h"
#include "Ui/Text.h"

using namespace menutest;

namespace {

// Parse copies strings into the document, so the text need not outlive the call. It reports a
// syntax error through the document and does not throw, so a row meant to be refused for its
// values has to be well-formed JSON.
rapidjson::Document json(const char* text)
{
    rapidjson::Document document;
    document.Parse(text);
    return document;
}

struct Reply {
    const char* body;
    // Whether the reader is expected to give a value for this body or an empty optional.
    bool taken;

    // How a row reads in the test's name.
    friend void PrintTo(const Reply& r, std::ostream* out) { *out << r.body; }
};

class LoginAnswerTest : public ::testing::TestWithParam<Reply> { };

TEST_P(LoginAnswerTest, OnlyAnAnswerWithEveryMemberInRangeIsTaken)
{
    auto answer = HomeForm::readLoginAnswer(json(GetParam().body));
    EXPECT_EQ(answer.has_value(), GetParam().taken) << GetParam().body;
}

// Accepted rows sit on the limits next to refused ones: a rate of 100 passes and 101 does not, and
// the time passes at 2147483647 and fails one second later. Fractions are taken, but a number
// written as a string is not. Each of the three members is left out once, and the last row is
// valid JSON that is not an object. No accepted row has ackMsgFlag, so the reader does not depend
// on it.
INSTANTIATE_TEST_SUITE_P(Replies, LoginAnswerTest,
    ::testing::Values(Reply{R"({"version": 2, "time": 1798761600, "reviveVideoRate": 30})", true},
        Reply{R"({"version": 2.7, "time": 1798761600.5, "reviveVideoRate": 100})", true},
        Reply{R"({"time": 1798761600, "reviveVideoRate": 30})", false},
        Reply{R"({"version": 2, "reviveVideoRate": 30})", false}, Reply{R"({"version": 2, "time": 1798761600})", false},
        Reply{R"({"version": "2", "time": 1798761600, "reviveVideoRate": 30})", false},
        Reply{R"({"version": 2, "time": "soon", "reviveVideoRate": 30})", false},
        Reply{R"({"version": -1, "time": 1798761600, "reviveVideoRate": 30})", false},
        Reply{R"({"version": 2, "time": 0, "reviveVideoRate": 30})", false},
        Reply{R"({"version": 2, "time": 1e300, "reviveVideoRate": 30})", false},
        // A login time is saved as a 32-bit count of seconds; a later one would come back negative.
        Reply{R"({"version": 2, "time": 2147483647, "reviveVideoRate": 30})", true},
        Reply{R"({"version": 2, "time": 2147483648, "reviveVideoRate": 30})", false},
        Reply{R"({"version": 2, "time": 4102444800, "reviveVideoRate": 30})", false},
        Reply{R"({"version": 2, "time": 1798761600, "reviveVideoRate": 101})", false},
        Reply{R"({"version": 2, "time": 1798761600, "reviveVideoRate": -5})", false},
        Reply{R"({"version": 3e10, "time": 1798761600, "reviveVideoRate": 30})", false}, Reply{R"([1, 2, 3])", false}));

// The fractions are chosen so that rounding would show: 2.7 would become 3 and the time would end
// in 601, where truncation gives 2 and 600.
TEST(LoginAnswerValues, AreTruncatedAsTheServerMeansThem)
{
    auto answer = HomeForm::readLoginAnswer(json(R"({"version": 2.7, "time": 1798761600.9, "reviveVideoRate": 45.5})"));
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->version, 2);
    EXPECT_EQ(answer->time, 1798761600);
    EXPECT_EQ(answer->reviveVideoRate, 45);
}

class HomeFormTest : public MenuTest {
protected:
    HomeForm* home() const { return UIManager::instance()->findForm<HomeForm>(WINDOW_ID_HOME); }
    // Gives a readable text instead of a null dereference when the badge is missing, so the
    // comparison fails with a message and the run goes on.
    std::string videoCount() const
    {
        auto* label = dynamic_cast<engine::Text*>(play.find("Button_video/Image_badge/Text_count"));
        return label ? label->getString() : "(no label)";
    }
    // Hands the form a successful reply without any network. The home form must already be open,
    // because the pointer is used unchecked.
    void answer(const char* body) { home()->onLoginChange(true, json(body), nullptr); }
};

TEST_F(HomeFormTest, TheFirstAnswerStartsTheSignInCycleFillsTheVideosAndIsNotAskedAgain)
{
    startAtHome();
    // Created before the reply so that the broadcast sent while it is handled is counted.
    guitest::BroadcastCounter answered("Not_Home_Login_Result");
    answer(R"({"ackMsgFlag": 0, "version": 1, "time": 1798790400, "reviveVideoRate": 45})");
    EXPECT_TRUE(player()->getIsFirstInHomeScene());
    EXPECT_EQ(player()->getMinPlayGameVersionId(), 1);
    EXPECT_EQ(player()->getReviveVideoRate(), 45);
    EXPECT_EQ(player()->getServerNowTime(), 1798790400);
    EXPECT_EQ(player()->getSignInDays(), 1);
    EXPECT_EQ(player()->getReceivedDays(), 0);
    EXPECT_EQ(player()->getNowVideoCount(), 15);
    EXPECT_EQ(videoCount(), "15");
    EXPECT_TRUE(store().getBoolForKey("isFirstSignIn", false));
    EXPECT_EQ(answered.count, 1);
    EXPECT_TRUE(home()->iSShowMySignInForm()) << "a day reached and no reward collected";
    auto* signIn = play.find("Button_signin");
    play.step(kSecond / 3);
    EXPECT_NE(signIn->getScaleX(), 1.0f) << "the sign-in button pulses";

    // A second answer the same day changes nothing, and no second request goes out.
    player()->setNowVideoCount(4);
    // This time is 9600 seconds after the first, 2 hours 40 minutes later. The count was lowered
    // to 4 beforehand, so a second refill would show as 15.
    answer(R"({"ackMsgFlag": 0, "version": 1, "time": 1798800000, "reviveVideoRate": 45})");
    EXPECT_EQ(player()->getSignInDays(), 1);
    EXPECT_EQ(player()->getNowVideoCount(), 4);
    // An open waiting form would be the sign that a request went out.
    home()->requestTheServerTime();
    EXPECT_FALSE(form(WINDOW_ID_WAITING)) << "the login request goes out once in the player's life";
}

TEST_F(HomeFormTest, AnAnswerWithoutItsMembersChangesNothing)
{
    startAtHome();
    answer(R"({"ackMsgFlag": 0, "version": 1, "reviveVideoRate": 45})");
    // Version 9 alone would bring up the outdated message, as a later test shows. That no message
    // opens proves that one bad member discards the whole reply, including its valid ones.
    answer(R"({"ackMsgFlag": 0, "version": 9, "time": 1798790400, "reviveVideoRate": "45"})");
    // Nor does a time in the year 2100, which the saved login time cannot hold.
    answer(R"({"ackMsgFlag": 0, "version": 1, "time": 4102444800, "reviveVideoRate": 45})");
    EXPECT_FALSE(player()->getIsFirstInHomeScene()) << "the next home form asks again";
    EXPECT_NE(player()->getServerNowTime(), 4102444800);
    // Cut to 32 bits, 4102444800 would be saved as -192522496, which this check would catch. A key
    // that was never written reads as 0 and passes.
    EXPECT_GE(store().getIntegerForKey("LoginTime", 0), 0) << "no login time is saved truncated";
    EXPECT_FALSE(store().hasKey("isFirstSignIn"));
    EXPECT_EQ(player()->getMinPlayGameVersionId(), 0);
    EXPECT_EQ(player()->getReviveVideoRate(), 30);
    EXPECT_EQ(player()->getSignInDays(), 0);
    EXPECT_EQ(player()->getNowVideoCount(), 0);
    EXPECT_FALSE(form(WINDOW_ID_MESSAGE));
}

TEST_F(HomeFormTest, AnOutdatedClientIsToldSoAndNotAskedAgainAndItsButtonEndsTheGame)
{
    startAtHome();
    answer(R"({"ackMsgFlag": 0, "version": 9, "time": 1798790400, "reviveVideoRate": 45})");
    EXPECT_EQ(player()->getMinPlayGameVersionId(), 9);
    EXPECT_EQ(player()->getSignInDays(), 0) << "an outdated client takes nothing else of the answer";
    play.step();
    ASSERT_TRUE(form(WINDOW_ID_MESSAGE));
    // Taken away by hand because pressing its button would end the game before the second half of
    // the test.
    form(WINDOW_ID_MESSAGE)->removeFromParent();

    // The next home form does not ask the server: it says the same a moment after it enters.
    player()->setIsFirstInHomeScene(false);
    // Going to the selection and back builds a new home form, while the player keeps the minimum
    // version learned from the reply.
    play.tap("Button_start");
    play.step();
    ASSERT_EQ(sceneId(), SCENE_SELECT);
    play.tap("Button_reture");
    play.step(2);
    ASSERT_TRUE(form(WINDOW_ID_HOME));
    EXPECT_FALSE(form(WINDOW_ID_MESSAGE));
    play.step(kSecond / 5);
    ASSERT_TRUE(form(WINDOW_ID_MESSAGE));
    play.tap("Button_yes");
    EXPECT_TRUE(engine::Director::instance().isEnding());
}

TEST_F(HomeFormTest, TheVideoPaysItsGoldOnceAndCountsDown)
{
    startAtHome();
    player()->setNowVideoCount(2);
    // Setting the count on the player does not go through the form, so the badge is refreshed
    // explicitly.
    home()->refreshNowVideoCount();
    play.tap("Button_video");
    ASSERT_TRUE(play.waitUntil([&] { return player()->getGameGold() == 100; }, 10 * kSecond, "the video's gold"));
    // Waits on after the gold has arrived, so that a second payment would have time to appear as
    // 200.
    play.step(kSecond);
    EXPECT_EQ(player()->getGameGold(), 100);
    EXPECT_EQ(player()->getNowVideoCount(), 1);
    EXPECT_EQ(videoCount(), "1");
    EXPECT_EQ(player()->getPlayVideoType(), PLAY_VIDEO_NONE);

    // A video another screen asked for pays nothing here.
    player()->setPlayVideoType(PLAY_VIDEO_SELECT);
    engine::Notifications::instance().post("Not_Video_Play_Success");
    EXPECT_EQ(player()->getGameGold(), 100);
}

struct Refusal {
    int videosLeft;
    bool ready;
    const char* message;

    // How a row reads in the test's name.
    friend void PrintTo(const Refusal& r, std::ostream* out) { *out << r.videosLeft << " videos left"; }
};

// HomeFormTest is already a test fixture, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class HomeVideoRefusalTest : public HomeFormTest, public ::testing::WithParamInterface<Refusal> { };

TEST_P(HomeVideoRefusalTest, NoVideoPlaysWhenNoneIsLeftOrReady)
{
    startAtHome();
    sdk->videoReady = GetParam().ready;
    player()->setNowVideoCount(GetParam().videosLeft);
    play.tap("Button_video");
    play.step();
    ASSERT_TRUE(form(WINDOW_ID_MESSAGE));
    auto* words = dynamic_cast<engine::Text*>(play.find("Text_words"));
    ASSERT_TRUE(words);
    EXPECT_EQ(words->getString(), getMessageStringID(GetParam().message));
    EXPECT_FALSE(called("PlayVideo"));
    EXPECT_EQ(player()->getPlayVideoType(), PLAY_VIDEO_NONE);
}

// Each row breaks one condition only: no videos left with one ready, then three left with none
// ready. The differing messages show which condition refused.
INSTANTIATE_TEST_SUITE_P(
    Refusals, HomeVideoRefusalTest, ::testing::Values(Refusal{0, true, "Item11"}, Refusal{3, false, "Item10"}));

TEST_F(HomeFormTest, FiveTapsOnTheTitleFindTheHomeChipOnce)
{
    startAtHome();
    for (int tap = 0; tap < 4; ++tap)
        play.tap("gameNameImag");
    EXPECT_FALSE(player()->getHomeChip());
    play.tap("gameNameImag");
    EXPECT_TRUE(player()->getHomeChip());
    EXPECT_TRUE(store().getBoolForKey("chipTip", false));
    EXPECT_EQ(home()->getTitleTaps(), 0);
    // Without the found chip, this sixth tap would raise the counter from 0 to 1.
    play.tap("gameNameImag");
    EXPECT_EQ(home()->getTitleTaps(), 0) << "taps count no more once the chip is found";
}

TEST_F(HomeFormTest, StartLeadsToTheLevelSelection)
{
    startAtHome();
    EXPECT_TRUE(called("Login device-7"));
    EXPECT_TRUE(SoundManage::instance()->findPlaySound("m_level_7"));
    play.tap("Button_start");
    play.step();
    EXPECT_EQ(sceneId(), SCENE_SELECT);
    EXPECT_TRUE(form(WINDOW_ID_SELECT));
}

// The about and more buttons share one flag because they are expected to appear and vanish
// together.
struct PlatformButtons {
    int platform;
    bool aboutAndMore;
    bool video;

    // How a row reads in the test's name.
    friend void PrintTo(const PlatformButtons& b, std::ostream* out) { *out << "platform " << b.platform; }
};

class HomePlatformTest : public HomeFormTest, public ::testing::WithParamInterface<PlatformButtons> { };

TEST_P(HomePlatformTest, ThePlatformChoosesTheButtons)
{
    startAtHome(GetParam().platform);
    EXPECT_EQ(play.find("Button_about")->isVisible(), GetParam().aboutAndMore);
    EXPECT_EQ(play.find("Button_more")->isVisible(), GetParam().aboutAndMore);
    EXPECT_EQ(play.find("Button_video")->isVisible(), GetParam().video);
    // Not part of the table: both sound buttons are expected to be hidden on every platform
    // listed.
    EXPECT_FALSE(play.find("Button_sound_on")->isVisible());
    EXPECT_FALSE(play.find("Button_sound_off")->isVisible());
}

// Platform 7 swaps the video for about and more, and platform 9 shows none of the three.
INSTANTIATE_TEST_SUITE_P(Platforms, HomePlatformTest,
    ::testing::Values(PlatformButtons{0, false, true}, PlatformButtons{7, true, false},
        PlatformButtons{33, false, true}, PlatformButtons{35, false, true}, PlatformButtons{9, false, false}));

TEST_F(HomeFormTest, OnTheVideoFirstPlatformTheVideoTakesTheSignInPlace)
{
    startAtHome(35);
    // A marker node in the layout that holds the place the sign-in button moves to when the video
    // takes its own.
    engine::Node* aside = play.find("Node_signin_aside");
    EXPECT_EQ(play.find("Button_video")->getPosition(), VuqLayout::VuqGetScreenPoint(931, 80, VUQ_ALIGN_BOTTOM_LEFT))
        << "where the layout puts the sign-in button";
    EXPECT_EQ(play.find("Button_signin")->getPosition(), aside->getPosition());
}

} // namespace
