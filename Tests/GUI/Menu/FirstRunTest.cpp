#include "MenuTestSupport.h"

#include "GUI/Menu/HomeForm.h"
#include "GUI/Menu/MenuText.h"
#include "GUI/Menu/ScreenForm.h"
#include "GUI/Menu/UninstallTipForm.h"
#include "Ui/Button.h"
#include "Ui/ImageView.h"
#include "Ui/Text.h"

using namespace menutest;

namespace {

// The answering platform that also counts the game's registrations.
class RegisteringSdk : public AnsweringSdk {
public:
    RegisteringSdk(std::shared_ptr<State> state, std::shared_ptr<int> registrations)
        : AnsweringSdk(std::move(state))
        , registrations(std::move(registrations))
    { }
    void Register() override { ++*registrations; }

private:
    std::shared_ptr<int> registrations;
};

// A fresh installation: nothing seen, nothing saved.
class FirstRunTest : public MenuTest {
protected:
    void startFresh(int platform = 0)
    {
        SDKMgr::installHostSdk(std::make_unique<RegisteringSdk>(sdk, registrations));
        SDKMgr::instance()->setPlatfrom(platform);
        app.reset(static_cast<GameApplication*>(engine::createApplication()));
        ASSERT_TRUE(play.launch(*app));
        ASSERT_TRUE(play.waitUntil([&] { return opening() != nullptr; }, 15 * kSecond, "the opening pictures"));
    }
    ScreenForm* opening() const { return UIManager::instance()->findForm<ScreenForm>(WINDOW_ID_SCREEN); }
    bool nextShown() const { return opening() && opening()->getNextButton()->isVisible(); }
    // Presses next as soon as it shows.
    void pressNext()
    {
        ASSERT_TRUE(play.waitUntil([&] { return nextShown(); }, 6 * kSecond, "the next button"));
        play.tap(opening()->getNextButton());
    }
    std::string shownText(const char* name) const { return static_cast<engine::Text*>(play.find(name))->getString(); }
    std::string shownPicture() const
    {
        return static_cast<engine::ImageView*>(play.find("Image_yun/Image_chahua"))->getPictureName();
    }

    std::shared_ptr<int> registrations = std::make_shared<int>(0);
};

// The whole way a new player takes, by touches only: the logo, the five steps of the opening pictures,
// the notice of the first run, the daily sign-in when the server has answered, home, the selection and
// the first level's adventure.
TEST_F(FirstRunTest, ANewPlayerWalksFromTheLogoThroughTheOpeningIntoTheFirstStage)
{
    startFresh();
    EXPECT_FALSE(form(WINDOW_ID_HOME)) << "the opening pictures come first";
    for (int press = 0; press < 5; ++press)
        pressNext();
    ASSERT_TRUE(play.waitUntil([&] { return form(WINDOW_ID_UNINSTALL_TIP) != nullptr; }, 4 * kSecond, "the notice"));
    EXPECT_TRUE(form(WINDOW_ID_HOME));
    play.step(kSecond);
    play.tap("Button_yes");
    ASSERT_TRUE(play.waitUntil([&] { return form(WINDOW_ID_UNINSTALL_TIP) == nullptr; }, 2 * kSecond, "its close"));
    // The waiting form stands while a request to the game server is open.
    EXPECT_TRUE(form(WINDOW_ID_WAITING)) << "the login request goes out as the notice goes";
    settle();
    // The game server of the tests cannot be reached; its answer to the home screen's login is given here
    // as the server would give it on the player's first day.
    rapidjson::Document answer;
    answer.Parse(R"({"ackMsgFlag": 0, "version": 1, "time": 1798790400, "reviveVideoRate": 45})");
    UIManager::instance()->findForm<HomeForm>(WINDOW_ID_HOME)->onLoginChange(true, answer, nullptr);
    play.step(kSecond);
    if (form(WINDOW_ID_SIGN_IN)) {
        play.step(kSecond);
        play.tap("Btn_Receive");
        play.step(kSecond);
        play.tap("Btn_Exit");
        ASSERT_TRUE(play.waitUntil([&] { return form(WINDOW_ID_SIGN_IN) == nullptr; }, 3 * kSecond, "the sign-in"));
    }

    ASSERT_NO_FATAL_FAILURE(chooseCurrentAdventure());
    EXPECT_EQ(player()->getCurrLevel(), LEVEL_ID_1);
    EXPECT_EQ(player()->getCurrLevelType(), LEVEL_TYPE_PUZZLE);
    EXPECT_TRUE(play.waitUntil([&] { return form(WINDOW_ID_PUZZLE_GAME) != nullptr; }, 5 * kSecond, "the stage"));
}

// On the account platform the pictures end in the platform's login, and home with its notice follows it.
TEST_F(FirstRunTest, ANewPlayerOnTheAccountPlatformLogsInAfterThePictures)
{
    startFresh(4);
    for (int press = 0; press < 5; ++press)
        pressNext();
    ASSERT_TRUE(play.waitUntil([&] { return form(WINDOW_ID_LOGIN) != nullptr; }, 3 * kSecond, "the login form"));
    EXPECT_FALSE(player());
    play.tap("Button_qq");
    ASSERT_TRUE(play.waitUntil([&] { return form(WINDOW_ID_HOME) != nullptr; }, 2 * kSecond, "home"));
    EXPECT_TRUE(called("Login QQ"));
    EXPECT_TRUE(player());
    EXPECT_FALSE(form(WINDOW_ID_LOGIN));
    ASSERT_TRUE(play.waitUntil([&] { return form(WINDOW_ID_UNINSTALL_TIP) != nullptr; }, kSecond, "the notice"));
    play.step(kSecond);
    play.tap("Button_yes");
    EXPECT_TRUE(play.waitUntil([&] { return form(WINDOW_ID_UNINSTALL_TIP) == nullptr; }, kSecond, "its close"));
}

// What each press shows, and that next cannot be pressed while the pictures change.
TEST_F(FirstRunTest, EachPressTurnsToTheNextPictureAndText)
{
    startFresh();
    EXPECT_FALSE(nextShown());
    play.step(3 * kSecond);
    EXPECT_EQ(shownText("Text_text1"), menu::tableText("item1"));
    pressNext();
    struct Turn {
        int picture;
        const char* text;
        int framesHidden;
    };
    // The first picture waits a second and fades in over two; later ones fade out over one and in over
    // three and a half.
    const Turn turns[] = {{1, "item2", 3 * kSecond}, {2, "item3", 9 * kSecond / 2}, {3, "item4", 9 * kSecond / 2},
        {4, "item5", 9 * kSecond / 2}};
    for (const Turn& turn : turns) {
        SCOPED_TRACE(turn.picture);
        EXPECT_FALSE(nextShown()) << "hidden at once";
        play.step(turn.framesHidden - 3);
        EXPECT_FALSE(nextShown()) << "hidden while the picture changes";
        play.step(3);
        EXPECT_TRUE(nextShown());
        EXPECT_EQ(shownPicture(), ScreenForm::illustration(turn.picture));
        EXPECT_EQ(shownText("Text_text"), menu::tableText(turn.text));
        EXPECT_FALSE(menu::tableText(turn.text).empty());
        play.tap(opening()->getNextButton());
    }
    EXPECT_TRUE(store().getBoolForKey("Screen", false)) << "stored before the fade-out";
    EXPECT_FALSE(form(WINDOW_ID_HOME)) << "home comes after the fade";
    play.step(2 * kSecond + 2);
    EXPECT_TRUE(form(WINDOW_ID_HOME));
    EXPECT_TRUE(player());
}

// A start that ended during the fade-out skips the pictures the next time.
TEST_F(FirstRunTest, TheNextStartAfterTheLastPressOpensAtHome)
{
    startFresh();
    for (int press = 0; press < 5; ++press)
        pressNext();
    play.step();
    engine::Director::instance().reset();
    app.reset();
    SDKMgr::installHostSdk(std::make_unique<AnsweringSdk>(sdk));
    app.reset(static_cast<GameApplication*>(engine::createApplication()));
    ASSERT_TRUE(play.launch(*app));
    ASSERT_TRUE(play.waitUntil([&] { return form(WINDOW_ID_HOME) != nullptr; }, 15 * kSecond, "home"));
    EXPECT_FALSE(opening());
}

struct Ending {
    int platform;
    bool marketShown;
    WINDOW_ID endsIn;

    // How a row reads in the test's name.
    friend void PrintTo(const Ending& e, std::ostream* out) { *out << "platform " << e.platform; }
};

class OpeningEndingTest : public FirstRunTest, public ::testing::WithParamInterface<Ending> { };

// The market picture and where the pictures hand over depend on the platform: the account platform
// without a login goes to its login form, every other one to home with a player made first.
TEST_P(OpeningEndingTest, ThePlatformChoosesTheMarketPictureAndTheHandOver)
{
    startFresh(GetParam().platform);
    EXPECT_EQ(play.find("Image_maket")->isVisible(), GetParam().marketShown);
    EXPECT_EQ(*registrations, 1);
    for (int press = 0; press < 5; ++press)
        pressNext();
    play.step(2 * kSecond + 2);
    EXPECT_TRUE(form(GetParam().endsIn));
    EXPECT_EQ(form(WINDOW_ID_HOME) != nullptr, GetParam().endsIn == WINDOW_ID_HOME);
}

INSTANTIATE_TEST_SUITE_P(Platforms, OpeningEndingTest,
    ::testing::Values(Ending{0, true, WINDOW_ID_HOME}, Ending{4, false, WINDOW_ID_LOGIN},
        Ending{35, false, WINDOW_ID_HOME}, Ending{36, false, WINDOW_ID_HOME}, Ending{7, true, WINDOW_ID_HOME}));

} // namespace
