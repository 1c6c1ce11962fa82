/*
 * Checks the test driver itself: launching an app, tapping by node name or by place, turning
 * logged asserts into test failures, waiting with a limit and saving screenshots. Two small apps
 * build their scene when launched, and the tests then drive them through a GameDriver and the
 * shared Director. Where a test has an app, it is declared after the driver, so the app is
 * destroyed first.
 */
#include "GameDriver.h"

#include "Core/Director.h"
#include "Core/Log.h"
#include "Input/EventDispatcher.h"
#include "Scene/Scene.h"

#include <SDL_image.h>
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
        // Claims the touch only when it begins on the pad, so onTouchEnded counts no others. The
        // point is taken into the pad's own space first: a touch at (10, 10) becomes (-490, -290)
        // and misses.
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

// The apps here load no files, so any existing folder serves as the resources.
driver::GameDriver::Setup setup()
{
    return driver::GameDriver::Setup{.resources = std::filesystem::temp_directory_path().string()};
}

TEST(DriverTest, TapsAtANodesPlaceOnScreen)
{
    driver::GameDriver play(setup());
    CounterApp app;
    ASSERT_TRUE(play.launch(app));
    play.step();
    play.tap("pad");
    // Misses the pad, so the count must stay at the one tap by name.
    play.tapAt({10, 10});
    EXPECT_EQ(app.taps, 1);
    auto shot = play.saveDir() / "shot.png";
    EXPECT_TRUE(play.screenshot(shot.string()));
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
}

TEST(DriverTest, FailsOnAnAssertionItWasNotToldOf)
{
    // The first driver lives and dies inside the macro, so the failure is caught whether it is
    // raised at the log line or as the driver is destroyed.
    EXPECT_NONFATAL_FAILURE(
        {
            driver::GameDriver play(setup());
            logAssert(false, "something broke");
        },
        "Assert failed: something broke");
    driver::GameDriver play(setup());
    // Has to come before the line is logged.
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
    // Counts from the present frame, so frames already spent on the failed wait do not satisfy the
    // condition.
    uint64_t before = Director::instance().getTotalFrames();
    EXPECT_TRUE(play.waitUntil([&] { return Director::instance().getTotalFrames() >= before + 3; }, 10));
}

// Fits its design to the window it finds, as the game does: the picture's height is always 640.
struct FittingApp : Application {
    bool applicationDidFinishLaunching() override
    {
        // Read before the design is set; afterwards getWinSize gives the design size. A 2340 x
        // 1080 window gets a design about 1386.67 wide.
        Size window = Director::instance().getWinSize();
        Director::instance().setDesignResolutionSize(640 * window.width / window.height, 640);
        auto* scene = Scene::create();
        auto* pad = LayerColor::create({200, 60, 40, 255}, 100, 100);
        pad->setPosition(500, 300);
        scene->addChild(pad);
        Director::instance().runWithScene(scene);
        return true;
    }
};

// A driver of another size than the one before it gets a screen, a design and a picture of its own size.
TEST(DriverTest, EachDriverDrawsAtItsOwnSize)
{
    // The first size comes back last, so anything left over from the larger driver would show.
    const struct {
        int width, height;
    } sizes[] = {{1136, 640}, {2340, 1080}, {1136, 640}};
    for (auto [width, height] : sizes) {
        auto s = setup();
        s.width = width;
        s.height = height;
        driver::GameDriver play(s);
        FittingApp app;
        ASSERT_TRUE(play.launch(app));
        play.step();
        EXPECT_FLOAT_EQ(Director::instance().getWinSize().width, 640.f * width / height) << width;
        auto path = play.saveDir() / "shot.png";
        ASSERT_TRUE(play.screenshot(path.string()));
        SDL_Surface* shot = IMG_Load(path.c_str());
        ASSERT_NE(shot, nullptr);
        EXPECT_EQ(shot->w, width);
        EXPECT_EQ(shot->h, height);
        // The pad's centre, at design (550, 350), lands where the design scale puts it.
        float scale = static_cast<float>(height) / 640;
        // Image rows count down from the top while design y counts up, hence 640 - 350. At 2340 x
        // 1080 the scale is 1.6875, which gives x = 928 and y = 489.
        int x = static_cast<int>(550 * scale), y = static_cast<int>((640 - 350) * scale);
        // A fixed byte order makes p[0] red and p[1] green whatever format the picture was loaded
        // in. Rows are stepped by pitch because they may be padded.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGBA32, 0);
        const auto* p = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
        EXPECT_EQ(p[0], 200) << width << " x " << height;
        EXPECT_EQ(p[1], 60) << width << " x " << height;
        SDL_FreeSurface(rgba);
        SDL_FreeSurface(shot);
    }
}

} // namespace
