/*
 * Feeds hand-made SDL events to the main loop and compares the touches and keys that reach
 * listeners in a scene. The listeners write each call as a short line into one list, so the order
 * between touches and keys is checked as well. Events are only queued when fed; a step of the
 * director delivers them, and take() then returns the lines and empties the list for the next
 * round. The director and the loop's memory of the mouse outlive a single test, which is why the
 * fixture puts both back at the end.
 */
#include "Core/Application.h"
#include "Core/Director.h"
#include "Core/MainLoop.h"
#include "Input/EventDispatcher.h"
#include "Scene/Scene.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// What the window hands over, turned into the game's touches and keys: the mouse is one finger, real
// fingers are several, a lost focus ends everything, and the key codes are the game's.
class WindowInputTest : public ::testing::Test {
protected:
    // Counts the calls for leaving to and returning from the background, so a test can tell a real
    // change from a mere loss of focus.
    struct Game : Application {
        bool applicationDidFinishLaunching() override { return true; }
        void applicationDidEnterBackground() override { ++backgrounds; }
        void applicationWillEnterForeground() override { ++foregrounds; }
        int backgrounds = 0;
        int foregrounds = 0;
    };

    void SetUp() override
    {
        scene = Scene::create();
        Director::instance().runWithScene(scene);
        // One step makes the scene the running one before listeners are tied to it and before a
        // test feeds input.
        Director::instance().step();
        auto* touches = EventListenerTouchOneByOne::create();
        touches->onTouchBegan = [this](Touch* t) {
            heard.push_back("began " + std::to_string(t->getId()));
            // Claims the touch; without true here the moves, the end and the cancelling would not
            // be reported to this listener.
            return true;
        };
        touches->onTouchMoved = [this](Touch* t) { heard.push_back("moved " + std::to_string(t->getId())); };
        touches->onTouchEnded = [this](Touch* t) { heard.push_back("ended " + std::to_string(t->getId())); };
        touches->onTouchCancelled = [this](Touch* t) { heard.push_back("cancelled " + std::to_string(t->getId())); };
        auto* keys = EventListenerKeyboard::create();
        keys->onKeyPressed = [this](KeyCode k) { heard.push_back("down " + std::to_string(static_cast<int>(k))); };
        keys->onKeyReleased = [this](KeyCode k) { heard.push_back("up " + std::to_string(static_cast<int>(k))); };
        auto& input = Director::instance().getEventDispatcher();
        input.addEventListenerWithSceneGraphPriority(touches, scene);
        input.addEventListenerWithSceneGraphPriority(keys, scene);
    }
    void TearDown() override
    {
        // Leave the loop's own record of the mouse as it found it.
        window(SDL_WINDOWEVENT_FOCUS_LOST);
        Director::instance().reset();
    }

    bool feed(SDL_Event event) { return MainLoop::handleEvent(&event, game); }
    void mouse(Uint32 type, int x, int y)
    {
        SDL_Event e{};
        e.type = type;
        // SDL_Event is a union, so position and button must go into the member that belongs to the
        // type: motion for moves, button for presses and releases.
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x, e.motion.y = y;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x, e.button.y = y;
        }
        feed(e);
    }
    // SDL gives finger positions as fractions of the window from 0 to 1, unlike the mouse, which
    // comes in window units.
    void finger(Uint32 type, SDL_FingerID id, float x, float y)
    {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x, e.tfinger.y = y;
        feed(e);
    }
    void key(Uint32 type, SDL_Keycode code, bool repeat = false)
    {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = code;
        e.key.repeat = repeat;
        feed(e);
    }
    void window(Uint8 what)
    {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        feed(e);
    }
    void step() { Director::instance().step(); }
    // What was heard since the last call.
    std::vector<std::string> take() { return std::exchange(heard, {}); }

    Game game;
    Scene* scene = nullptr;
    std::vector<std::string> heard;
};

TEST_F(WindowInputTest, TheKeysAreTheGamesCodes)
{
    struct Row {
        SDL_Keycode sdl;
        int code;
    };
    // Escape and the Android back key share code 6, so the game handles both as one. The letters
    // in these rows follow the alphabet: a is 124 and w, 22 letters on, is 146.
    for (Row r : {Row{SDLK_ESCAPE, 6}, Row{SDLK_AC_BACK, 6}, Row{SDLK_a, 124}, Row{SDLK_d, 127}, Row{SDLK_w, 146}}) {
        key(SDL_KEYDOWN, r.sdl);
        // Sent between press and release, where a held key would repeat; it must leave no second
        // "down" in the list.
        key(SDL_KEYDOWN, r.sdl, /*repeat*/ true);
        key(SDL_KEYUP, r.sdl);
        step();
        std::string code = std::to_string(r.code);
        EXPECT_EQ(take(), (std::vector<std::string>{"down " + code, "up " + code})) << "a held key repeats nothing";
    }
    key(SDL_KEYDOWN, SDLK_F13);
    step();
    EXPECT_TRUE(take().empty()) << "a key the game does not know";
}

TEST_F(WindowInputTest, TheMouseIsOneFingerWhoseMotionIsMergedWithinAStep)
{
    mouse(SDL_MOUSEMOTION, 5, 5); // Hovering is no touch.
    mouse(SDL_MOUSEBUTTONDOWN, 10, 10);
    step();
    // Nine motions within one step become a single move. It has to be delivered before the release
    // that follows in the same step, or the touch would end at a stale place.
    for (int x = 11; x < 20; ++x)
        mouse(SDL_MOUSEMOTION, x, 10);
    mouse(SDL_MOUSEBUTTONUP, 20, 10);
    // The button is up again, so this motion is hovering and must not show up, not even in the
    // extra step below.
    mouse(SDL_MOUSEMOTION, 30, 10);
    step();
    step();
    EXPECT_EQ(take(), (std::vector<std::string>{"began 0", "moved 0", "ended 0"}));
}

TEST_F(WindowInputTest, RealFingersArriveAsSeveralTouches)
{
    finger(SDL_FINGERDOWN, 3, 0.25f, 0.5f);
    finger(SDL_FINGERDOWN, 4, 0.75f, 0.5f);
    step();
    EXPECT_EQ(Director::instance().getEventDispatcher().getActiveTouchCount(), 2u);
    finger(SDL_FINGERUP, 3, 0.25f, 0.5f);
    finger(SDL_FINGERUP, 4, 0.75f, 0.5f);
    step();
    auto got = take();
    // Two presses and two releases. Checking the size first keeps the indexing below within
    // bounds.
    ASSERT_EQ(got.size(), 4u);
    // Both lines start with "began", so they can differ only in the id. The mouse uses id 0, and
    // fingers must stay clear of it so that the two are never taken for one touch.
    EXPECT_NE(got[0], got[1]) << "two ids";
    EXPECT_NE(got[0], "began 0") << "fingers are not the mouse";
}

TEST_F(WindowInputTest, LosingTheFocusOrGoingToTheBackgroundEndsEveryTouchAndKey)
{
    // Both ways of leaving run through the same sequence; only minimising also counts as going to
    // the background.
    for (Uint8 leaving : {Uint8(SDL_WINDOWEVENT_FOCUS_LOST), Uint8(SDL_WINDOWEVENT_MINIMIZED)}) {
        SCOPED_TRACE(leaving == SDL_WINDOWEVENT_FOCUS_LOST ? "focus lost" : "minimised");
        mouse(SDL_MOUSEBUTTONDOWN, 10, 10);
        key(SDL_KEYDOWN, SDLK_d);
        step();
        window(leaving);
        step();
        // The loss itself produces the cancelling and the key release; no button or key event was
        // fed for them.
        EXPECT_EQ(take(), (std::vector<std::string>{"began 0", "down 127", "cancelled 0", "up 127"}));
        window(SDL_WINDOWEVENT_RESTORED);
        // The button was let go while the window was away: the next press is a touch.
        mouse(SDL_MOUSEBUTTONDOWN, 10, 10);
        step();
        mouse(SDL_MOUSEBUTTONUP, 10, 10);
        step();
        EXPECT_EQ(take(), (std::vector<std::string>{"began 0", "ended 0"}));
    }
    // Restored was sent twice, but the first followed only a lost focus, so there is one return to
    // match the one departure.
    EXPECT_EQ(game.backgrounds, 1);
    EXPECT_EQ(game.foregrounds, 1);
    // After the return the director must be running again, not left paused by the minimising.
    EXPECT_TRUE(Director::instance().isAnimating());
}

} // namespace
