/*
 * Turns SDL events into engine input and drives the director at a fixed step. While the animation
 * is on, a pass of run drains the event queue through handleEvent, checks for a quit request, runs
 * the steps that real time has earned, draws once if there were any, and sleeps. Closing the
 * window and requestQuit both lead to director.end, so they leave the loop the same way. The
 * background and mouse flags outlive a single call, because one event sets them and a later one
 * relies on them.
 */
#include "Core/MainLoop.h"

#include "Core/Application.h"
#include "Core/Director.h"
#include "Core/Log.h"
#include "Input/EventDispatcher.h"
#include "Input/SdlKeys.h"

#include <SDL.h>
#include <SDL_image.h>

#include <csignal>

namespace engine {

namespace {
// A machine this far behind stops catching up and slows the game instead.
constexpr int kMaxStepsPerFrame = 5;
constexpr int kMouseFinger = 0;
// Real fingers get ids after the mouse's.
int fingerId(SDL_FingerID finger)
{
    // The mask keeps 30 bits, so adding 1 cannot overflow an int, and the result is at least 1,
    // never the mouse's 0.
    return 1 + static_cast<int>(finger & 0x3fffffff);
}

bool inBackground = false;
bool mouseDown = false;

// Every touch and key ends, the mouse's press too: its button may be let go where the window cannot see it.
void endAllInput(EventDispatcher& input)
{
    input.queueFocusLost();
    // With the flag cleared, a button release that arrives later is ignored and does not end the
    // same touch twice.
    mouseDown = false;
}

Vec2 fingerPoint(const SDL_TouchFingerEvent& e)
{
    // SDL gives finger positions as fractions of the window: 0.5, 0.25 in an 800 by 600 frame
    // becomes 400, 150 before conversion.
    Size frame = Director::instance().getFrameSize();
    return Director::instance().convertToGL({e.x * frame.width, e.y * frame.height});
}
} // namespace

namespace {
// The language lets a signal handler write this type; the loop polls it once a pass.
volatile std::sig_atomic_t quitAsked = 0;
} // namespace

void MainLoop::requestQuit()
{
    quitAsked = 1;
}

bool MainLoop::quitRequested()
{
    return quitAsked != 0;
}

bool MainLoop::handleEvent(const void* raw, Application& app)
{
    const auto& event = *static_cast<const SDL_Event*>(raw);
    auto& director = Director::instance();
    auto& input = director.getEventDispatcher();
    switch (event.type) {
    case SDL_QUIT:
        return false;
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            // Hiding and minimising can both be reported; the flag lets only the first through, so
            // the application is told once.
            if (!inBackground) {
                inBackground = true;
                endAllInput(input);
                director.stopAnimation();
                app.applicationDidEnterBackground();
            }
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
            if (inBackground) {
                inBackground = false;
                director.startAnimation();
                app.applicationWillEnterForeground();
            }
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            endAllInput(input);
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            director.setFrameSize({static_cast<float>(event.window.data1), static_cast<float>(event.window.data2)});
            break;
        default:
            break;
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
        // SDL can also make mouse events out of touches; those are dropped, as the finger events
        // already report them.
        if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT && !mouseDown) {
            mouseDown = true;
            input.queueTouchBegan(kMouseFinger, director.convertToGL({float(event.button.x), float(event.button.y)}));
        }
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID && mouseDown)
            input.queueTouchMoved(kMouseFinger, director.convertToGL({float(event.motion.x), float(event.motion.y)}));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT && mouseDown) {
            mouseDown = false;
            input.queueTouchEnded(kMouseFinger, director.convertToGL({float(event.button.x), float(event.button.y)}));
        }
        break;
    case SDL_FINGERDOWN:
        input.queueTouchBegan(fingerId(event.tfinger.fingerId), fingerPoint(event.tfinger));
        break;
    case SDL_FINGERMOTION:
        input.queueTouchMoved(fingerId(event.tfinger.fingerId), fingerPoint(event.tfinger));
        break;
    case SDL_FINGERUP:
        input.queueTouchEnded(fingerId(event.tfinger.fingerId), fingerPoint(event.tfinger));
        break;
    case SDL_KEYDOWN:
        // A held key repeats its down event; only the first counts as a press.
        if (!event.key.repeat)
            if (KeyCode code = keyCodeFromSdl(event.key.keysym.sym); code != KeyCode::None)
                input.queueKeyPressed(code);
        break;
    case SDL_KEYUP:
        if (KeyCode code = keyCodeFromSdl(event.key.keysym.sym); code != KeyCode::None)
            input.queueKeyReleased(code);
        break;
    default:
        break;
    }
    return true;
}

int MainLoop::run(Application& app)
{
    auto& director = Director::instance();
    app.initGLContextAttrs();
    if (!app.applicationDidFinishLaunching()) {
        log("the game did not start");
        return 1;
    }
    uint64_t frequency = SDL_GetPerformanceFrequency();
    uint64_t last = SDL_GetPerformanceCounter();
    double owed = 0;
    while (!director.isEnding()) {
        SDL_Event event;
        while (SDL_PollEvent(&event))
            if (!handleEvent(&event, app))
                director.end();
        if (quitRequested())
            director.end();
        if (director.isEnding())
            break;

        uint64_t now = SDL_GetPerformanceCounter();
        double elapsed = static_cast<double>(now - last) / static_cast<double>(frequency);
        last = now;
        if (!director.isAnimating()) {
            // In the background nothing runs; wait for the window to come back.
            SDL_WaitEventTimeout(nullptr, 100);
            // Time measured while the animation is stopped is thrown away instead of piling up as
            // steps to catch up on.
            owed = 0;
            continue;
        }
        owed += elapsed;
        int steps = 0;
        // With steps of 1/60 s, a pass that owes 0.04 s runs two and leaves about 0.0067 s for the
        // next. One that owes 0.5 s runs five, and the remaining 0.42 s is dropped below.
        while (owed >= Director::kStep && steps < kMaxStepsPerFrame) {
            director.step();
            owed -= Director::kStep;
            ++steps;
        }
        if (steps == kMaxStepsPerFrame)
            owed = 0;
        if (steps > 0)
            director.drawScene();
        double wait = Director::kStep - owed;
        // SDL_Delay takes whole milliseconds, rounded down here, so the loop may wake early; such
        // a pass runs no step and draws nothing.
        if (wait > 0.001)
            SDL_Delay(static_cast<uint32_t>(wait * 1000));
    }
    director.reset();
    return 0;
}

bool MainLoop::saveScreenshot(const std::string& fullPath)
{
    SDL_Surface* pixels = Director::instance().readPixels();
    if (!pixels)
        return false;
    bool ok = IMG_SavePNG(pixels, fullPath.c_str()) == 0;
    SDL_FreeSurface(pixels);
    return ok;
}

} // namespace engine
