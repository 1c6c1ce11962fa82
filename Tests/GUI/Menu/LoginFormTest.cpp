#include "MenuTestSupport.h"

#include "GUI/Menu/LoginForm.h"
#include "Platform/GameFrame.h"

#include <algorithm>

using namespace menutest;

namespace {

class LoginFormTest : public MenuTest {
protected:
    static constexpr int kAccountPlatform = 4;

    // The account platform with nobody logged in: the home scene opens with the login form.
    void startAtLogin()
    {
        startGame(kAccountPlatform);
        ASSERT_TRUE(play.waitUntil([&] { return form(WINDOW_ID_LOGIN) != nullptr; }, 15 * kSecond, "the login form"));
        play.step(kSecond / 2);
    }
    int logins(const std::string& kind) const
    {
        return static_cast<int>(std::count(sdk->calls.begin(), sdk->calls.end(), "Login " + kind));
    }
};

TEST_F(LoginFormTest, TheAccountPlatformLogsInBeforeHomeAndThenMakesThePlayer)
{
    startAtLogin();
    EXPECT_FALSE(form(WINDOW_ID_HOME));
    EXPECT_FALSE(player());
    EXPECT_EQ(logins("WeiXin"), 0) << "right after the logo it waits for a button";
    guitest::BroadcastCounter finished(LoginForm::kLoginDone);
    play.tap("Button_wx");
    ASSERT_TRUE(play.waitUntil([&] { return finished.count == 1; }, kSecond, "the end of the login"));
    EXPECT_EQ(logins("WeiXin"), 1);
    EXPECT_TRUE(form(WINDOW_ID_LOGIN)) << "the hand-over waits a moment";
    play.step(kSecond / 10);
    EXPECT_FALSE(form(WINDOW_ID_LOGIN));
    EXPECT_TRUE(player());
    EXPECT_TRUE(form(WINDOW_ID_HOME));
}

struct Service {
    const char* button;
    const char* kind;

    // How a row reads in the test's name.
    friend void PrintTo(const Service& s, std::ostream* out) { *out << s.button; }
};
class LoginServiceTest : public LoginFormTest, public ::testing::WithParamInterface<Service> { };

// The platform when it keeps the player waiting: logins are written down and never answered.
class SilentSdk : public SDKBase {
public:
    explicit SilentSdk(std::shared_ptr<AnsweringSdk::State> state)
        : state(std::move(state))
    { }
    void Login(const std::string& kind) override { state->calls.push_back("Login " + kind); }

private:
    std::shared_ptr<AnsweringSdk::State> state;
};

// Each button asks for its service; until the platform answers, the waiting form keeps further presses
// away and the login form stays.
TEST_P(LoginServiceTest, EachButtonAsksForItsServiceAndTheFormWaits)
{
    store().setBoolForKey("Screen", true);
    store().flush();
    SDKMgr::installHostSdk(std::make_unique<SilentSdk>(sdk));
    SDKMgr::instance()->setPlatfrom(kAccountPlatform);
    app.reset(static_cast<GameApplication*>(engine::createApplication()));
    ASSERT_TRUE(play.launch(*app));
    ASSERT_TRUE(play.waitUntil([&] { return form(WINDOW_ID_LOGIN) != nullptr; }, 15 * kSecond, "the login form"));
    play.step(kSecond / 2);
    play.tap(GetParam().button);
    play.step();
    EXPECT_TRUE(form(WINDOW_ID_WAITING));
    play.tap(GetParam().button);
    play.step(5 * kSecond);
    EXPECT_EQ(logins(GetParam().kind), 1);
    EXPECT_EQ(sdk->calls.size(), 1u);
    EXPECT_TRUE(form(WINDOW_ID_LOGIN)) << "without the end of the login the form stays";
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, LoginServiceTest, ::testing::Values(Service{"Button_qq", "QQ"}, Service{"Button_wx", "WeiXin"}));

TEST_F(LoginFormTest, TheKindOfAnUnknownTagIsEmpty)
{
    EXPECT_EQ(LoginForm::loginKind(LoginForm::kTagQQ), "QQ");
    EXPECT_EQ(LoginForm::loginKind(LoginForm::kTagWeiXin), "WeiXin");
    EXPECT_EQ(LoginForm::loginKind(2), "");
}

// A player who comes back to the home scene from a later one, with the platform's consent, is logged in
// again without a press.
TEST_F(LoginFormTest, ComingBackToHomeLogsInAgainByItself)
{
    startAtLogin();
    EntityMgr::instance()->createPlayer();
    sdk->calls.clear();
    SceneManager::instance()->onStatusChanged(SCENE_HOME);
    play.step();
    ASSERT_TRUE(form(WINDOW_ID_LOGIN));
    EXPECT_EQ(logins("WeiXin"), 0);
    play.step(2);
    EXPECT_EQ(logins("WeiXin"), 1);
}

TEST_F(LoginFormTest, TheEndOfALoginOverAnOpenHomeMakesNoSecondHome)
{
    startAtHome();
    Form* home = form(WINDOW_ID_HOME);
    gameframe::showLoginForm();
    play.step();
    ASSERT_TRUE(form(WINDOW_ID_LOGIN));
    EXPECT_EQ(form(WINDOW_ID_LOGIN)->getLocalZOrder(), 100);
    engine::Notifications::instance().post(LoginForm::kLoginDone);
    engine::Notifications::instance().post(LoginForm::kLoginDone);
    play.step(kSecond / 2);
    EXPECT_FALSE(form(WINDOW_ID_LOGIN));
    EXPECT_EQ(form(WINDOW_ID_HOME), home);
}

// Going home from home makes a new scene while the old home form still holds its window; the new scene
// shows its own home form once the old one has gone.
TEST_F(LoginFormTest, AHomeSceneAfterAHomeSceneShowsItsHomeForm)
{
    startAtHome();
    SceneManager::instance()->onStatusChanged(SCENE_HOME);
    play.step(2);
    Form* home = form(WINDOW_ID_HOME);
    ASSERT_TRUE(home);
    EXPECT_EQ(home->getParent(), engine::Director::instance().getRunningScene());
}

} // namespace
