/*
 * Puts the engine's singletons into a repeatable state and turns gestures into queued input
 * events, with frames stepped between them so that the game handles each stage of a gesture in
 * turn. The constructor sets the clock, seed, log sink and file paths before it opens the window,
 * and launch then starts an application on top of that. The destructor shuts the engine services
 * down and gives back the log sink and the system clock. Failed steps and unexpected log lines
 * meet in one process-wide handler, which may return, so the code after a failure must still
 * behave.
 */
#include "GameDriver.h"

#include "Audio/AudioEngine.h"
#include "Core/Clock.h"
#include "Core/Director.h"
#include "Core/Log.h"
#include "Core/MainLoop.h"
#include "Input/EventDispatcher.h"
#include "Io/FileUtils.h"
#include "Io/UserDefault.h"
#include "Net/HttpClient.h"
#include "Scene/Scene.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <unistd.h>

namespace driver {

using engine::Director;
using engine::Node;
using engine::Vec2;

namespace {
// Gives a reference, so that setFailureHandler can replace the handler in place. Being a local
// static, it is made on first use, which lets another file set it while the program's static
// objects are still being initialised.
FailureHandler& failureHandler()
{
    // Without a test framework to tell, a failed step ends the run: nothing after it would be meaningful.
    static FailureHandler handler = [](const std::string& what) {
        std::fprintf(stderr, "game driver: %s\n", what.c_str());
        std::exit(1);
    };
    return handler;
}

// Comes back when the handler does, as one that only records a test failure will; callers must
// then return or carry on by themselves.
void fail(const std::string& what)
{
    failureHandler()(what);
}

engine::EventDispatcher& input()
{
    return Director::instance().getEventDispatcher();
}

// A node is compared before its children, so a parent wins over a descendant of the same name, and
// a whole branch is searched before the next sibling.
Node* findByName(Node* node, const std::string& name)
{
    if (node->getName() == name)
        return node;
    for (Node* child : node->getChildren())
        if (Node* found = findByName(child, name))
            return found;
    return nullptr;
}
} // namespace

void setFailureHandler(FailureHandler handler)
{
    failureHandler() = std::move(handler);
}

GameDriver::GameDriver(Setup s)
    : setup(std::move(s))
{
    // The process id keeps test programs that run side by side apart. Drivers made one after
    // another in one process share the name, so the folder is emptied first.
    saves = std::filesystem::temp_directory_path() / ("quillmar-driver-" + std::to_string(getpid()));
    std::filesystem::remove_all(saves);
    std::filesystem::create_directories(saves);

    // No sound device, whatever the machine has: sounds still give ids and finish after their length.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::Clock::instance().setFixed(setup.clockMillis);
    engine::Random::instance().seed(setup.seed);
    engine::resetResourceErrorLog();
    // The sink holds `this`, so it must be taken out before the driver is gone. Each line is
    // recorded first, so logged() also finds plain and unexpected ones. The expected fragments are
    // read as a line arrives: expectLog has to come before the step that logs.
    engine::setLogSink([this](engine::LogKind kind, const std::string& line) {
        lines.push_back(line);
        if (kind == engine::LogKind::Plain)
            return;
        // A match does not use a fragment up: one announcement covers any number of lines, and an
        // empty fragment would cover them all.
        for (const auto& fragment : expected)
            if (line.find(fragment) != std::string::npos)
                return;
        fail("unexpected log line: " + line);
    });

    auto& files = engine::FileUtils::instance();
    files.setResourceRoot(setup.resources);
    files.setSearchPaths({});
    files.setWritablePath(saves.string());
    Director::instance().openWindow("Quillmar", setup.width, setup.height, !setup.window);
}

GameDriver::~GameDriver()
{
    Director::instance().reset();
    engine::HttpClient::getInstance().cancelAll();
    engine::AudioEngine::instance().end();
    engine::UserDefault::instance().close();
    // Removed only after the services above have shut down, so what they log on the way out is
    // still checked.
    engine::setLogSink(nullptr);
    engine::Clock::instance().useSystemClock();
    // The overload with an error code does not throw on a file system error; an exception leaving
    // a destructor would end the process.
    std::error_code error;
    std::filesystem::remove_all(saves, error);
}

bool GameDriver::launch(engine::Application& application)
{
    // Only the address is kept, for background() and foreground(); the caller owns the application
    // and must keep it alive through those calls.
    app = &application;
    application.initGLContextAttrs();
    return application.applicationDidFinishLaunching();
}

void GameDriver::step(int frames)
{
    for (int i = 0; i < frames; ++i)
        Director::instance().step();
}

bool GameDriver::waitUntil(const std::function<bool()>& condition, int maxFrames, const std::string& what)
{
    // The condition is tested before each frame and once more after the last: a limit of 3 allows
    // four tests and three frames, and a limit of 0 still tests once.
    for (int i = 0; i < maxFrames; ++i) {
        if (condition())
            return true;
        step();
    }
    if (condition())
        return true;
    fail("still waiting after " + std::to_string(maxFrames) + " frames for: " + what);
    return false;
}

Node* GameDriver::find(const std::string& nameOrPath) const
{
    Node* scene = Director::instance().getRunningScene();
    if (!scene)
        return nullptr;
    if (nameOrPath.find('/') == std::string::npos)
        return findByName(scene, nameOrPath);
    // Only the first part is searched for through the whole scene; each later part is asked of the
    // node found before it. For "a/b" the first "a" decides: if it has no "b" the result is null,
    // even when another "a" has one.
    std::stringstream parts(nameOrPath);
    std::string part;
    std::getline(parts, part, '/');
    Node* node = findByName(scene, part);
    while (node && std::getline(parts, part, '/'))
        node = node->getChildByName(part);
    return node;
}

Vec2 GameDriver::centreOf(const Node* node) const
{
    // The middle is taken in the node's own coordinates, (50, 20) for a size of 100 by 40, and
    // then converted to world space.
    const auto& size = node->getContentSize();
    return node->convertToWorldSpace({size.width / 2, size.height / 2});
}

// One hidden ancestor is enough to say no. Only the centre is held against the window, so a node
// partly past the edge can pass, and one covered by another node passes too.
bool GameDriver::isOnScreen(const Node* node) const
{
    for (const Node* n = node; n; n = n->getParent())
        if (!n->isVisible())
            return false;
    auto win = Director::instance().getWinSize();
    return engine::Rect{0, 0, win.width, win.height}.containsPoint(centreOf(node));
}

void GameDriver::tap(const std::string& nameOrPath)
{
    Node* node = find(nameOrPath);
    if (!node) {
        fail("nothing called " + nameOrPath + " to tap");
        return;
    }
    tap(node);
}

void GameDriver::tap(const Node* node)
{
    // When the handler returns, the touch is still sent to the node's centre.
    if (!isOnScreen(node))
        fail("tapping " + node->getName() + ", which is not on screen");
    tapAt(centreOf(node));
}

void GameDriver::tapAt(Vec2 point)
{
    // Each gesture takes a new id, so its events cannot be mistaken for those of an earlier
    // finger.
    int id = nextFinger++;
    input().queueTouchBegan(id, point);
    step();
    input().queueTouchEnded(id, point);
    step();
}

void GameDriver::drag(const std::string& nameOrPath, Vec2 by, int frames)
{
    Node* node = find(nameOrPath);
    if (!node) {
        fail("nothing called " + nameOrPath + " to drag");
        return;
    }
    dragFrom(centreOf(node), by, frames);
}

void GameDriver::dragFrom(Vec2 from, Vec2 by, int frames)
{
    int id = nextFinger++;
    frames = std::max(1, frames);
    input().queueTouchBegan(id, from);
    step();
    // Each position is worked out from the start, so rounding does not add up, and the last move
    // lands where the finger lifts. A drag by (100, 0) over 4 frames moves to 25, 50, 75 and 100,
    // and takes 6 frames with press and release. At least one frame keeps the division valid.
    for (int i = 1; i <= frames; ++i) {
        input().queueTouchMoved(id, from + by * (static_cast<float>(i) / static_cast<float>(frames)));
        step();
    }
    input().queueTouchEnded(id, from + by);
    step();
}

void GameDriver::holdAt(Vec2 point, int frames)
{
    int id = nextFinger++;
    input().queueTouchBegan(id, point);
    step(std::max(1, frames));
    input().queueTouchEnded(id, point);
    step();
}

void GameDriver::stroke(const std::vector<Vec2>& points)
{
    if (points.empty())
        return;
    int id = nextFinger++;
    input().queueTouchBegan(id, points.front());
    step();
    // The first point went with the press, so three points make a press, two moves and a release,
    // four frames in all; a single point acts as a tap.
    for (size_t i = 1; i < points.size(); ++i) {
        input().queueTouchMoved(id, points[i]);
        step();
    }
    input().queueTouchEnded(id, points.back());
    step();
}

void GameDriver::twoFingerDrag(Vec2 first, Vec2 second, Vec2 by, int frames)
{
    int a = nextFinger++, b = nextFinger++;
    input().queueTouchBegan(a, first);
    input().queueTouchBegan(b, second);
    step();
    for (int i = 1; i <= frames; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(frames);
        input().queueTouchMoved(a, first + by * t);
        // The second finger goes the opposite way. Fingers at x 100 and 300 with `by` (50, 0) end
        // at 150 and 250, which closes the gap from 200 to 100. Both moves are queued before the
        // step, so they belong to the same frame.
        input().queueTouchMoved(b, second - by * t);
        step();
    }
    input().queueTouchEnded(a, first + by);
    input().queueTouchEnded(b, second - by);
    step();
}

void GameDriver::pressKey(engine::KeyCode key)
{
    input().queueKeyPressed(key);
    step();
}

void GameDriver::releaseKey(engine::KeyCode key)
{
    input().queueKeyReleased(key);
    step();
}

void GameDriver::holdKey(engine::KeyCode key, int frames)
{
    input().queueKeyPressed(key);
    step(std::max(1, frames));
    input().queueKeyReleased(key);
    step();
}

void GameDriver::background()
{
    // The loss of focus gets a frame of its own while the director still runs; only then is
    // animation stopped and the application told. Before launch there is no application, and just
    // the engine's part happens.
    input().queueFocusLost();
    step();
    Director::instance().stopAnimation();
    if (app)
        app->applicationDidEnterBackground();
}

void GameDriver::foreground()
{
    Director::instance().startAnimation();
    if (app)
        app->applicationWillEnterForeground();
    step();
}

bool GameDriver::screenshot(const std::string& fullPath)
{
    // Unpresented, so that the pixels read back are the frame just drawn.
    Director::instance().drawScene(/*present*/ false);
    return engine::MainLoop::saveScreenshot(fullPath);
}

bool GameDriver::logged(const std::string& fragment) const
{
    // Looks through everything since the driver was made, as the lines are not cleared between
    // steps.
    for (const auto& line : lines)
        if (line.find(fragment) != std::string::npos)
            return true;
    return false;
}

} // namespace driver
