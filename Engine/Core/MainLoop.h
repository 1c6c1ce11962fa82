#pragma once

#include <string>

namespace engine {

class Application;

// Runs the game in its window until it ends: input from the window, fixed steps of 1/60 s (a few at once
// when the machine falls behind), one drawing per frame, and sleep until the next frame. Minimising the
// window sends the game to the background; closing it ends the loop.
class MainLoop {
public:
    // Starts the application and runs it. Returns the process exit code.
    static int run(Application& app);
    // Makes a PNG of what the window shows now, by full path.
    static bool saveScreenshot(const std::string& fullPath);
    // Feeds one window event (an SDL_Event) to the game; returns false for a request to quit.
    static bool handleEvent(const void* sdlEvent, Application& app);
    // Asks the loop to end in order before its next frame, as closing the window does. Safe to call from a
    // signal handler.
    static void requestQuit();
    static bool quitRequested();
};

} // namespace engine
