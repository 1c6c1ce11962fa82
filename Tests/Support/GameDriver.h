#pragma once

#include "Core/Application.h"
#include "Core/Geometry.h"
#include "Input/Touch.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace driver {

// Where the driver reports a step that did not go as asked. The tests hand it to the test framework; alone, the
// driver prints it and ends the process.
using FailureHandler = std::function<void(const std::string& what)>;
void setFailureHandler(FailureHandler handler);

// Plays the real game without a window or sound device: a temporary save directory, a set clock and a set
// seed, frames stepped by hand, and input given as a player gives it, at the places things are on screen.
// An assertion or a missing resource that the test did not announce fails the test.
class GameDriver {
public:
    struct Setup {
        std::string resources; // The built resources.
        int64_t clockMillis = 1798761600000; // 2027-01-01 00:00 UTC.
        uint32_t seed = 1;
        int width = 1136;
        int height = 640;
        // A real window, drawn by the platform's renderer, in place of a picture in memory.
        bool window = false;
    };

    explicit GameDriver(Setup setup);
    ~GameDriver();
    GameDriver(const GameDriver&) = delete;
    GameDriver& operator=(const GameDriver&) = delete;

    // Launches an application as the engine would.
    bool launch(engine::Application& app);
    const std::filesystem::path& saveDir() const { return saves; }

    void step(int frames = 1);
    // Steps until the condition holds; false (and a test failure) when it still fails after `maxFrames`.
    bool waitUntil(const std::function<bool()>& condition, int maxFrames, const std::string& what = "condition");

    // The first node of the running scene with this name, depth first, or with this path of names ("a/b").
    engine::Node* find(const std::string& nameOrPath) const;
    // Where a node's centre is on screen, in design space.
    engine::Vec2 centreOf(const engine::Node* node) const;
    bool isOnScreen(const engine::Node* node) const;

    // Touches. Each takes its own frames: press, moves, release.
    void tap(const std::string& nameOrPath);
    void tap(const engine::Node* node);
    void tapAt(engine::Vec2 point);
    void drag(const std::string& nameOrPath, engine::Vec2 by, int frames = 10);
    void dragFrom(engine::Vec2 from, engine::Vec2 by, int frames = 10);
    // A finger held down at a point for some frames.
    void holdAt(engine::Vec2 point, int frames);
    // One stroke through the points, one point a frame.
    void stroke(const std::vector<engine::Vec2>& points);
    // Two fingers at once, each moving by its own amount.
    void twoFingerDrag(engine::Vec2 first, engine::Vec2 second, engine::Vec2 by, int frames = 10);

    void pressKey(engine::KeyCode key);
    void releaseKey(engine::KeyCode key);
    void holdKey(engine::KeyCode key, int frames);

    // Going to the background and coming back, as minimising the window does.
    void background();
    void foreground();

    // Draws the frame and saves it as PNG.
    bool screenshot(const std::string& fullPath);

    // Announces a log line (by a part of its text) that the test expects; it will not fail the test.
    void expectLog(const std::string& fragment) { expected.push_back(fragment); }
    const std::vector<std::string>& logLines() const { return lines; }
    bool logged(const std::string& fragment) const;

private:
    Setup setup;
    std::filesystem::path saves;
    engine::Application* app = nullptr;
    std::vector<std::string> expected;
    std::vector<std::string> lines;
    int nextFinger = 1;
};

} // namespace driver
