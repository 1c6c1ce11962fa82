#pragma once

#include "Core/Application.h"
#include "Core/Geometry.h"

// The game as the engine sees it: the drawing surface it asks for, the launch that opens the window at the
// design resolution and starts the scenes, and going to the background and coming back.
class GameApplication : public engine::Application {
public:
    static constexpr const char* kTitle = "Quillmar";
    static constexpr const char* kSizeFile = "Config/size.info";
    static constexpr float kFrameSeconds = 1.0f / 60;

    // Shuts the game down: the scene manager releases the services in order.
    ~GameApplication() override;

    void initGLContextAttrs() override;
    bool applicationDidFinishLaunching() override;
    // Nothing runs in the background; a running stage is told to pause and stays paused on return.
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    // The window size of the size file, or 1136 by 640 when the file is missing or gives no usable size.
    static engine::Size readWindowSize();
};
