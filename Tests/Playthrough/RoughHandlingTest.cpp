// Every stage and the menus handled roughly: random taps, two-finger drags, keys, pause, back, restart and trips
// to the background, for a seeded while. A stage's run goes back into the stage whenever it lands at home.
// QUILLMAR_SEED picks another sequence and QUILLMAR_ROUGH_SECONDS plays each for longer.
#include "../GUI/GameTestSupport.h"
#include "../GUI/Menu/MenuTestSupport.h"
#include "Stages.h"

#include "AppDelegate/SceneManager.h"
#include "Core/Director.h"
#include "Input/EventDispatcher.h"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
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
        switch (std::uniform_int_distribution<int>(0, 10)(random)) {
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
        case 9:
            pauseAndChoose();
            break;
        default:
            play.step(frames(1, 60));
            break;
        }
    }

private:
    int frames(int least, int most) { return std::uniform_int_distribution<int>(least, most)(random); }

    // The stage's pause button, then one of the pause form's choices: go on, play the stage again, or go home.
    void pauseAndChoose()
    {
        static constexpr const char* kChoices[] = {"Button_continue", "Button_again", "Button_home"};
        if (!tapIfShown("Button_pause"))
            return;
        play.step(frames(1, 60));
        tapIfShown(kChoices[std::uniform_int_distribution<size_t>(0, std::size(kChoices) - 1)(random)]);
    }

    bool tapIfShown(const std::string& name)
    {
        engine::Node* node = play.find(name);
        for (engine::Node* up = node; up; up = up->getParent())
            if (!up->isVisible())
                return false;
        if (node)
            play.tap(node);
        return node != nullptr;
    }

    driver::GameDriver& play;
    std::mt19937 random;
};

class Rough : public guitest::GameTest {
protected:
    // Plays roughly from home, on the platform as a phone's answers it. The seed is printed first, so that a run
    // the sanitizers end names it too.
    void launch(unsigned seed)
    {
        std::fprintf(stderr, "QUILLMAR_SEED=%u\n", seed);
        // What a stray touch may bring: the servers of the stand-ins are not there, and a locked level says so.
        play.expectLog("response failed");
        play.expectLog("Could not resolve host");
        ASSERT_TRUE(stages::launchToHome(play, app, std::make_unique<menutest::AnsweringSdk>(sdkState)));
    }
    // `reopen` brings the player back into play each time the hands have left it for the home screen.
    void roughly(int seconds, unsigned seed, const std::function<void()>& reopen = {})
    {
        RoughHands hands(play, seed);
        const uint64_t until = engine::Director::instance().getTotalFrames() + uint64_t(seconds) * kFramesPerSecond;
        while (engine::Director::instance().getTotalFrames() < until && !HasFatalFailure()) {
            hands.act();
            if (reopen && SceneManager::instance()->getCurrSceneID() == SCENE_HOME)
                reopen();
        }
    }

    std::shared_ptr<menutest::AnsweringSdk::State> sdkState = std::make_shared<menutest::AnsweringSdk::State>();
};

class RoughHandling : public Rough, public ::testing::WithParamInterface<stages::Stage> { };

TEST_P(RoughHandling, NothingBreaks)
{
    const unsigned seed = seedFromEnvironment();
    SCOPED_TRACE("QUILLMAR_SEED=" + std::to_string(seed));
    launch(seed);
    ASSERT_TRUE(stages::open(play, GetParam())) << GetParam().name;
    roughly(secondsFromEnvironment(), seed, [&] { ASSERT_TRUE(stages::open(play, GetParam())) << GetParam().name; });
}

INSTANTIATE_TEST_SUITE_P(Stages, RoughHandling, ::testing::ValuesIn(stages::all()),
    [](const ::testing::TestParamInfo<stages::Stage>& info) { return info.param.name; });

class RoughMenus : public Rough { };

TEST_F(RoughMenus, NothingBreaksFromTheHomeScreenOn)
{
    const unsigned seed = seedFromEnvironment();
    SCOPED_TRACE("QUILLMAR_SEED=" + std::to_string(seed));
    launch(seed);
    roughly(secondsFromEnvironment(), seed);
}

} // namespace
