#pragma once

#include "AppDelegate/GameApplication.h"
#include "AppDelegate/SceneManager.h"
#include "Core/Director.h"
#include "Core/Notifications.h"
#include "GUI/Form.h"
#include "GUI/UIManager.h"
#include "GameDriver.h"
#include "Io/UserDefault.h"
#include "Platform/SDKBase.h"
#include "Platform/SDKMgr.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace guitest {

// The platform SDK as the tests see it: every call the game makes is written down.
class RecordingSdk : public SDKBase {
public:
    explicit RecordingSdk(std::shared_ptr<std::vector<std::string>> calls)
        : calls(std::move(calls))
    { }
    void Login(const std::string& kind) override { calls->push_back("Login " + kind); }
    void Logout() override { calls->push_back("Logout"); }
    std::string GetDeviceId() override { return "device-7"; }

private:
    std::shared_ptr<std::vector<std::string>> calls;
};

// Counts a broadcast for as long as it lives.
class BroadcastCounter {
public:
    explicit BroadcastCounter(std::string name)
        : name(std::move(name))
    {
        engine::Notifications::instance().addObserver(this, this->name, [this] { ++count; });
    }
    ~BroadcastCounter() { engine::Notifications::instance().removeObserver(this, name); }
    std::string name;
    int count = 0;
};

// The logo takes under 10 s on every platform.
inline constexpr int kFramesToReachHome = 60 * 10;

// Starts the game as a returning player on platform 0 and plays it to the home scene, laid out for `window`
// (a reset director keeps the design size of the run before). Fails the test when home is not reached.
inline void launchToHome(driver::GameDriver& play, std::unique_ptr<GameApplication>& app,
    std::shared_ptr<std::vector<std::string>> sdkCalls, engine::Size window)
{
    engine::UserDefault::instance().setBoolForKey("Screen", true);
    engine::UserDefault::instance().flush();
    engine::Director::instance().setDesignResolutionSize(window.width, window.height);
    SDKMgr::installHostSdk(std::make_unique<RecordingSdk>(std::move(sdkCalls)));
    SDKMgr::instance()->setPlatfrom(0);
    app.reset(static_cast<GameApplication*>(engine::createApplication()));
    ASSERT_TRUE(play.launch(*app));
    ASSERT_TRUE(play.waitUntil(
        [] { return SceneManager::instance()->getCurrSceneID() == SCENE_HOME; }, kFramesToReachHome, "the home scene"));
}

// The real game on the sample resources, started as the engine starts it and shut down as the host does:
// the loop's end lets the scenes go, then the application releases the services.
class GameTest : public ::testing::Test {
protected:
    static constexpr int kFramesPerSecond = 60;

    static driver::GameDriver::Setup setup()
    {
        driver::GameDriver::Setup s;
        s.resources = QUILLMAR_TEST_RESOURCES;
        return s;
    }

    engine::UserDefault& store() { return engine::UserDefault::instance(); }

    // Starts the game on a platform code; values the test stored before are in the key-value store.
    void start(int platform = 0)
    {
        SDKMgr::installHostSdk(std::make_unique<RecordingSdk>(sdkCalls));
        SDKMgr::instance()->setPlatfrom(platform);
        app.reset(static_cast<GameApplication*>(engine::createApplication()));
        ASSERT_TRUE(play.launch(*app));
    }

    void TearDown() override
    {
        engine::Director::instance().reset();
        app.reset();
        EXPECT_FALSE(UIManager::exists()) << "shut-down releases the form registry";
    }

    int sceneId() const { return SceneManager::instance()->getCurrSceneID(); }
    Form* form(WINDOW_ID id) const { return UIManager::instance()->findForm(id); }
    bool calledSdk(const std::string& call) const
    {
        for (const auto& c : *sdkCalls)
            if (c == call)
                return true;
        return false;
    }

    driver::GameDriver play{setup()};
    std::shared_ptr<std::vector<std::string>> sdkCalls = std::make_shared<std::vector<std::string>>();
    std::unique_ptr<GameApplication> app;
};

} // namespace guitest
