#pragma once

namespace engine {

// What the drawing surface is asked to have.
struct GLContextAttrs {
    int redBits = 8;
    int greenBits = 8;
    int blueBits = 8;
    int alphaBits = 8;
    int depthBits = 24;
    int stencilBits = 8;
};

// The game's hooks into the engine's life cycle. There is one, made by the game's start hook.
class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application* getInstance() { return current; }

    // Asked before the window opens.
    virtual void initGLContextAttrs() { }
    // The engine is ready: open the window, set the design resolution and show the first scene.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() { }
    virtual void applicationWillEnterForeground() { }

    static void setGLContextAttrs(const GLContextAttrs& attrs) { contextAttrs = attrs; }
    static const GLContextAttrs& getGLContextAttrs() { return contextAttrs; }

private:
    static inline Application* current = nullptr;
    static inline GLContextAttrs contextAttrs{};
};

// The game's start hook: creates its application object. The game library defines it.
Application* createApplication();

} // namespace engine
