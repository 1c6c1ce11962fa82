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
#include "Stages.h"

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

// The real game, on the sample resources unless a test names others, shut down as the host does: the loop's
// end lets the scenes go, then the application releases the services.
class GameRunTest : public ::testing::Test {
protected:
    static constexpr int kFramesPerSecond = 60;

    static driver::GameDriver::Setup sampleSetup()
    {
        return driver::GameDriver::Setup{.resources = QUILLMAR_TEST_RESOURCES};
    }

    explicit GameRunTest(driver::GameDriver::Setup setup = sampleSetup())
        : play(std::move(setup))
    { }

    void TearDown() override
    {
        engine::Director::instance().reset();
        app.reset();
    }

    // A returning player's start on platform 0, played to the home scene with the recording SDK and laid out for
    // `window`. Fails the test when home is not reached.
    void launchToHome(engine::Size window = {1136, 640})
    {
        ASSERT_TRUE(stages::launchToHome(play, app, std::make_unique<RecordingSdk>(sdkCalls), window));
    }

    driver::GameDriver play;
    std::shared_ptr<std::vector<std::string>> sdkCalls = std::make_shared<std::vector<std::string>>();
    std::unique_ptr<GameApplication> app;
};

// The real game on the sample resources, started as the engine starts it.
class GameTest : public GameRunTest {
protected:
    using GameRunTest::GameRunTest;

    engine::UserDefault& store() { return engine::UserDefault::instance(); }

    // Starts the game on a platform code, with the recording SDK or the one given; values the test stored
    // before are in the key-value store.
    void start(int platform = 0) { start(std::make_unique<RecordingSdk>(sdkCalls), platform); }
    void start(std::unique_ptr<SDKBase> platformSdk, int platform)
    {
        ASSERT_TRUE(stages::start(play, app, std::move(platformSdk), platform));
    }

    void TearDown() override
    {
        GameRunTest::TearDown();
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
};

} // namespace guitest
