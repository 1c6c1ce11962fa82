#include "GameDriver.h"

#include "Core/Director.h"
#include "Core/Log.h"
#include "Input/EventDispatcher.h"
#include "Scene/Scene.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <filesystem>

using namespace engine;

namespace {

// A tiny game: one scene with a button-like node that counts taps.
struct CounterApp : Application {
    bool applicationDidFinishLaunching() override
    {
        Director::instance().setDesignResolutionSize(1136, 640);
        auto* scene = Scene::create();
        auto* pad = LayerColor::create({200, 60, 40, 255}, 100, 100);
        pad->setName("pad");
        pad->setPosition(500, 300);
        scene->addChild(pad);
        auto* listener = EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [pad](Touch* t) {
            Vec2 p = pad->convertToNodeSpace(t->getLocation());
            return Rect{{0, 0}, pad->getContentSize()}.containsPoint(p);
        };
        listener->onTouchEnded = [this](Touch*) { ++taps; };
        Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, pad);
        Director::instance().runWithScene(scene);
        return true;
    }
    int taps = 0;
};

driver::GameDriver::Setup setup()
{
    driver::GameDriver::Setup s;
    s.resources = std::filesystem::temp_directory_path().string();
    return s;
}

TEST(DriverTest, TapsAtANodesPlaceOnScreen)
{
    driver::GameDriver play(setup());
    CounterApp app;
    ASSERT_TRUE(play.launch(app));
    play.step();
    play.tap("pad");
    play.tapAt({10, 10});
    EXPECT_EQ(app.taps, 1);
    auto shot = play.saveDir() / "shot.png";
    EXPECT_TRUE(play.screenshot(shot.string()));
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
}

TEST(DriverTest, FailsOnAnAssertionItWasNotToldOf)
{
    EXPECT_NONFATAL_FAILURE(
        {
            driver::GameDriver play(setup());
            logAssert(false, "something broke");
        },
        "Assert failed: something broke");
    driver::GameDriver play(setup());
    play.expectLog("expected trouble");
    logAssert(false, "expected trouble");
    EXPECT_TRUE(play.logged("Assert failed: expected trouble"));
}

TEST(DriverTest, WaitingGivesUpAfterItsLimit)
{
    driver::GameDriver play(setup());
    CounterApp app;
    ASSERT_TRUE(play.launch(app));
    EXPECT_NONFATAL_FAILURE(play.waitUntil([] { return false; }, 5, "never"), "never");
    uint64_t before = Director::instance().getTotalFrames();
    EXPECT_TRUE(play.waitUntil([&] { return Director::instance().getTotalFrames() >= before + 3; }, 10));
}

} // namespace
