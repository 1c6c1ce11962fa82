#pragma once

#include "Actions/ActionManager.h"
#include "Core/Geometry.h"
#include "Core/Ref.h"
#include "Core/Scheduler.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

class EventDispatcher;
class Renderer;
class Scene;

// Runs the game one fixed step at a time and draws it. The design resolution is fitted into the window
// whole (show all), with bars where the aspect differs.
class Director {
public:
    static constexpr double kStep = 1.0 / 60.0;

    static Director& instance();

    // Opens the window, or a picture of that size in memory when `headless`. Returns false if it cannot. Asked
    // again for another size, a window is resized and a picture in memory made again at the new size.
    bool openWindow(const char* title, int width, int height, bool headless);
    // Counts the drawing devices made so far; a picture made on an earlier one is no longer drawable.
    uint64_t getDeviceGeneration() const { return deviceGeneration; }
    bool hasWindow() const { return window != nullptr || surface != nullptr; }
    bool isHeadless() const { return surface != nullptr; }
    SDL_Window* getWindow() const { return window; }
    Renderer* getRenderer() const { return renderer.get(); }

    void setDesignResolutionSize(float width, float height);
    // The design size once set, the frame size before.
    Size getWinSize() const;
    Size getVisibleSize() const { return getWinSize(); }
    Size getFrameSize() const { return frameSize; }
    // The window changed size (in pixels).
    void setFrameSize(Size size);
    // From window pixels (y down) to design space (y up), and back.
    Vec2 convertToGL(Vec2 pixel) const;
    Vec2 convertToUI(Vec2 design) const;
    Transform getDesignToPixels() const;

    void setAnimationInterval(double seconds) { animationInterval = seconds; }
    double getAnimationInterval() const { return animationInterval; }

    // Scenes. A change waits until the end of the step.
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return runningScene.get(); }

    Scheduler& getScheduler() { return scheduler; }
    ActionManager& getActionManager() { return actionManager; }
    EventDispatcher& getEventDispatcher() { return *dispatcher; }

    // Work handed over from other threads (HTTP replies and the like) runs at the next step.
    void runOnEngineThread(std::function<void()> task);
    // Services that deliver finished work each step (audio, HTTP, SDK); run in the order added.
    void addStepService(const void* owner, std::function<void()> poll);
    void removeStepService(const void* owner);

    // One fixed step: input, finished work, actions and timelines, updates, timers, scene change, pool.
    void step();
    // Draws the running scene. Without `present` the frame stays in the back buffer for a screenshot to
    // read: after a present, what that buffer holds is undefined on some renderers.
    void drawScene(bool present = true);
    // A copy of what was drawn last, for screenshots.
    SDL_Surface* readPixels() const;
    uint64_t getTotalFrames() const { return totalFrames; }

    // The animation loop stops while the game is in the background.
    void stopAnimation() { animating = false; }
    void startAnimation() { animating = true; }
    bool isAnimating() const { return animating; }

    // Asks the loop to end after this step.
    void end() { ending = true; }
    bool isEnding() const { return ending; }
    // Ends the running scene and frees everything; the director can be used again afterwards.
    void reset();

    Color4B clearColor{0, 0, 0, 255};

private:
    Director();
    ~Director();

    void setNextScene();
    void closeWindow();

    Scheduler scheduler;
    ActionManager actionManager;
    std::unique_ptr<EventDispatcher> dispatcher;
    std::unique_ptr<Renderer> renderer;
    SDL_Window* window = nullptr;
    SDL_Renderer* device = nullptr;
    SDL_Surface* surface = nullptr;
    uint64_t deviceGeneration = 0;

    Size frameSize{1136, 640};
    Size designSize;
    bool designSet = false;
    double animationInterval = kStep;

    RefPtr<Scene> runningScene;
    RefPtr<Scene> nextScene;

    std::mutex taskLock;
    std::vector<std::function<void()>> tasks;
    struct Service {
        const void* owner = nullptr;
        std::function<void()> poll;
    };
    std::vector<Service> services;

    uint64_t totalFrames = 0;
    double clockRemainder = 0;
    bool animating = true;
    bool ending = false;
};

} // namespace engine
