// Every stage and the menus handled roughly: random taps, two-finger drags, keys, pause, back, restart and trips
// to the background, for a seeded while. QUILLMAR_SEED picks another sequence and QUILLMAR_ROUGH_SECONDS plays
// each for longer.
#include "../GUI/GameTestSupport.h"
#include "Stages.h"

#include "Core/Director.h"
#include "Input/EventDispatcher.h"

#include <cstdlib>
#include <random>
#include <string>

namespace {

constexpr int kFramesPerSecond = 60;
constexpr int kDefaultSeconds = 20;
constexpr engine::KeyCode kKeys[]
    = {engine::KeyCode::A, engine::KeyCode::D, engine::KeyCode::W, engine::KeyCode::Space, engine::KeyCode::Back,
        engine::KeyCode::Enter, engine::KeyCode::LeftArrow, engine::KeyCode::RightArrow, engine::KeyCode::UpArrow};

unsigned seedFromEnvironment()
{
    const char* text = std::getenv("QUILLMAR_SEED");
    return text ? static_cast<unsigned>(std::strtoul(text, nullptr, 10)) : 20261228u;
}

int secondsFromEnvironment()
{
    const char* text = std::getenv("QUILLMAR_ROUGH_SECONDS");
    const int seconds = text ? std::atoi(text) : 0;
    return seconds > 0 ? seconds : kDefaultSeconds;
}

// A player who presses anything, anywhere, at any time.
class RoughHands {
public:
    RoughHands(driver::GameDriver& play, unsigned seed)
        : play(play)
        , random(seed)
    { }

    // One thing done, taking a few frames.
    void act()
    {
        const engine::Size window = engine::Director::instance().getWinSize();
        std::uniform_real_distribution<float> x(0, window.width), y(0, window.height), shift(-300, 300);
        switch (std::uniform_int_distribution<int>(0, 9)(random)) {
        case 0:
        case 1:
        case 2:
            play.tapAt({x(random), y(random)});
            break;
        case 3:
            play.dragFrom({x(random), y(random)}, {shift(random), shift(random)}, frames(2, 30));
            break;
        case 4:
            play.twoFingerDrag(
                {x(random), y(random)}, {x(random), y(random)}, {shift(random), shift(random)}, frames(2, 20));
            break;
        case 5:
        case 6:
            play.holdKey(kKeys[std::uniform_int_distribution<size_t>(0, std::size(kKeys) - 1)(random)], frames(1, 90));
            break;
        case 7:
            play.holdAt({x(random), y(random)}, frames(1, 120));
            break;
        case 8:
            play.background();
            play.step(frames(1, 30));
            play.foreground();
            break;
        default:
            play.step(frames(1, 60));
            break;
        }
    }

private:
    int frames(int least, int most) { return std::uniform_int_distribution<int>(least, most)(random); }

    driver::GameDriver& play;
    std::mt19937 random;
};

class Rough : public guitest::GameTest {
protected:
    void roughly(int seconds, unsigned seed)
    {
        RoughHands hands(play, seed);
        const uint64_t until = engine::Director::instance().getTotalFrames() + uint64_t(seconds) * kFramesPerSecond;
        while (engine::Director::instance().getTotalFrames() < until && !HasFatalFailure())
            hands.act();
    }
};

class RoughHandling : public Rough, public ::testing::WithParamInterface<stages::Stage> { };

TEST_P(RoughHandling, NothingBreaks)
{
    const unsigned seed = seedFromEnvironment();
    SCOPED_TRACE("QUILLMAR_SEED=" + std::to_string(seed));
    // What a stray touch may bring: the servers of the stand-ins are not there, and a locked level says so.
    play.expectLog("response failed");
    play.expectLog("Could not resolve host");
    ASSERT_TRUE(stages::launchToHome(play, app, std::make_unique<guitest::RecordingSdk>(sdkCalls)));
    ASSERT_TRUE(stages::open(play, GetParam())) << GetParam().name;
    roughly(secondsFromEnvironment(), seed);
}

std::string stageName(const ::testing::TestParamInfo<stages::Stage>& info)
{
    std::string name = info.param.name;
    for (char& c : name)
        if (c == '-')
            c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Stages, RoughHandling, ::testing::ValuesIn(stages::all()), stageName);

class RoughMenus : public Rough { };

TEST_F(RoughMenus, NothingBreaksFromTheHomeScreenOn)
{
    const unsigned seed = seedFromEnvironment();
    SCOPED_TRACE("QUILLMAR_SEED=" + std::to_string(seed));
    play.expectLog("response failed");
    play.expectLog("Could not resolve host");
    ASSERT_TRUE(stages::launchToHome(play, app, std::make_unique<guitest::RecordingSdk>(sdkCalls)));
    roughly(secondsFromEnvironment(), seed);
}

} // namespace
