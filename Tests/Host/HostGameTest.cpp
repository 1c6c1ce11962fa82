#include "StandInSdk.h"
#include "StandInServer.h"

#include "AppDelegate/SceneManager.h"
#include "Core/Application.h"
#include "Core/Director.h"
#include "GUI/Form.h"
#include "GUI/UIManager.h"
#include "GUI/WindowId.h"
#include "GameDriver.h"
#include "Io/UserDefault.h"
#include "Net/HttpProxy.h"
#include "Platform/LaunchSettings.h"
#include "Platform/SDKMgr.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

namespace {

constexpr int kFramesPerSecond = 60;

// The game on the sample resources as the desktop program runs it: the stand-in SDK behind the bridge and
// the stand-in server answering for the sample address of the net table.
class HostGameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.start());
        LaunchSettings::current().sampleServerAddress = host::StandInServer::kSampleAddress;
        LaunchSettings::current().sampleServedAt = server.address();
        // The opening pictures have been seen, so the home screen comes straight after the logo.
        engine::UserDefault::instance().setBoolForKey("Screen", true);
        engine::UserDefault::instance().flush();
        host::installStandInSdk(play.saveDir().string(), "en", 0);
        app.reset(engine::createApplication());
        ASSERT_TRUE(play.launch(*app));
    }
    void TearDown() override
    {
        engine::Director::instance().reset();
        app.reset();
        server.stop();
        LaunchSettings::current() = LaunchSettings();
    }
    // Steps in real time too, as the server answers from a thread of its own.
    bool waitFor(const std::function<bool()>& condition, int seconds, const std::string& what)
    {
        return play.waitUntil(
            [&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
                return condition();
            },
            seconds * kFramesPerSecond, what);
    }

    host::StandInServer server;
    driver::GameDriver play{driver::GameDriver::Setup{QUILLMAR_TEST_RESOURCES}};
    std::unique_ptr<engine::Application> app;
};

// Whoever asks the server: it keeps the time the answer gives.
class Asker : public engine::Ref {
public:
    void onLogin(bool success, const rapidjson::Document& reply, void*)
    {
        answered = success;
        serverTime = reply.HasMember("time") && reply["time"].IsInt64() ? reply["time"].GetInt64() : 0;
    }
    bool answered = false;
    int64_t serverTime = 0;
};

TEST_F(HostGameTest, TheSampleAddressLeadsToTheStandInServer)
{
    EXPECT_EQ(net::HttpProxy::instance()->getBaseAddress(), server.address());
    engine::RefPtr<Asker> asker = engine::make<Asker>();
    net::Parameters parameters{{"id", "login"}, {"version", std::to_string(SDKMgr::instance()->GetVersionCode())}};
    net::HttpProxy::instance()->sendRequest(net::RequestType_Post, asker.get(), &Asker::onLogin, parameters);
    ASSERT_TRUE(waitFor([&] { return asker->answered; }, 10, "the login answer"));
    EXPECT_GT(asker->serverTime, 0);
    EXPECT_GE(server.loginsAnswered(), 1);
}

TEST_F(HostGameTest, TheBackKeyAsksAndTheStandInsLogoutEndsTheGame)
{
    ASSERT_TRUE(waitFor([] { return SceneManager::instance()->getCurrSceneID() == SCENE_HOME; }, 20, "home"));
    play.step();
    play.pressKey(engine::KeyCode::Back);
    play.releaseKey(engine::KeyCode::Back);
    Form* asking = UIManager::instance()->findForm(WINDOW_ID_MESSAGE_EXIT);
    ASSERT_TRUE(asking) << "the back key asks first";
    EXPECT_FALSE(engine::Director::instance().isEnding());
    // The question's own yes: the first run's notice has a button of that name too.
    play.tap(findWidget<engine::Node>(asking, "Button_yes"));
    EXPECT_TRUE(waitFor([] { return engine::Director::instance().isEnding(); }, 1, "the logout answer"));
}

} // namespace
