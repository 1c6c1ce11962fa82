/*
 * Advances the game by fixed steps and owns the drawing device, which draws into a window or a
 * picture in memory. step() runs input, handed-over tasks, services, actions, updates and timers,
 * then swaps scenes and drains the autorelease pool. drawScene() is a separate call that visits
 * the running scene through the design-to-pixel transform. Only the task list is guarded by a
 * lock, so other threads hand work over through runOnEngineThread() and leave the rest alone.
 */
#include "Core/Director.h"

#include "Animation/SkeletonDataCache.h"
#include "Core/Clock.h"
#include "Core/Log.h"
#include "Input/EventDispatcher.h"
#include "Render/RenderCaches.h"
#include "Render/Renderer.h"
#include "Scene/Scene.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

Director& Director::instance()
{
    static Director director;
    return director;
}

Director::Director()
    : dispatcher(std::make_unique<EventDispatcher>())
{ }

Director::~Director()
{
    // Process exit with the loop cut short (the display went away, say): the scene graph may reference statics
    // that are already gone, so a scene still held is left to the system rather than destroyed.
    for (Scene* held : {runningScene.get(), nextScene.get()})
        if (held)
            held->retain();
}

// A size that is not positive changes nothing and only reports whether something is already open.
bool Director::openWindow(const char* title, int width, int height, bool headless)
{
    if (width <= 0 || height <= 0)
        return hasWindow();
    Size wanted{static_cast<float>(width), static_cast<float>(height)};
    if (hasWindow()) {
        if (headless == isHeadless() && frameSize.width == wanted.width && frameSize.height == wanted.height)
            return true;
        // Resizing keeps the device, so pictures made on it stay usable and the generation does
        // not change.
        if (window && !headless) {
            SDL_SetWindowSize(window, width, height);
            frameSize = wanted;
            return true;
        }
        // A picture in memory cannot change size: it is made again, and so is the device that draws into it.
        closeWindow();
    }
    frameSize = {static_cast<float>(width), static_cast<float>(height)};
    if (headless) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!surface)
            return false;
        device = SDL_CreateSoftwareRenderer(surface);
    } else {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            log("cannot start video: %s", SDL_GetError());
            return false;
        }
        window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
            SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window) {
            log("cannot open the window: %s", SDL_GetError());
            return false;
        }
        device = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
        // Falls back to software drawing where no accelerated renderer can be made.
        if (!device)
            device = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!device) {
        log("cannot create a renderer: %s", SDL_GetError());
        return false;
    }
    renderer = std::make_unique<Renderer>(device);
    return true;
}

void Director::closeWindow()
{
    // Pictures on the old device die with it; what the caches held is loaded again onto the new one.
    purgeRenderCaches();
    SkeletonDataCache::instance().removeAll();
    // The renderer goes before the device it was made with, and the device before the window or
    // surface it draws into.
    renderer.reset();
    if (device)
        SDL_DestroyRenderer(device);
    device = nullptr;
    // Code that remembers the generation its picture was made under can tell by it that the
    // picture is gone.
    ++deviceGeneration;
    if (window)
        SDL_DestroyWindow(window);
    window = nullptr;
    if (surface)
        SDL_FreeSurface(surface);
    surface = nullptr;
}

void Director::setDesignResolutionSize(float width, float height)
{
    if (width <= 0 || height <= 0)
        return;
    designSize = {width, height};
    designSet = true;
}

Size Director::getWinSize() const
{
    return designSet ? designSize : frameSize;
}

void Director::setFrameSize(Size size)
{
    if (size.width > 0 && size.height > 0)
        frameSize = size;
}

Transform Director::getDesignToPixels() const
{
    Size design = getWinSize();
    double pixelW = frameSize.width, pixelH = frameSize.height;
    // On a high-density display the output has more pixels than the window has points, so the
    // device is asked.
    if (window && device) {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(device, &w, &h);
        if (w > 0 && h > 0)
            pixelW = w, pixelH = h;
    }
    // The smaller ratio fits the whole design in. A 960x640 design on 1136x640 pixels gets scale 1
    // and offsetX (1136 - 960) / 2 = 88, so design point (0, 0) lands on pixel (88, 640), the
    // negative y scale turning the picture upright.
    double scale = std::min(pixelW / design.width, pixelH / design.height);
    double offsetX = (pixelW - design.width * scale) / 2;
    double offsetY = (pixelH - design.height * scale) / 2;
    return {scale, 0, 0, -scale, offsetX, pixelH - offsetY};
}

Vec2 Director::convertToGL(Vec2 pixel) const
{
    // Events arrive in window points, which equal frame pixels here.
    Size design = getWinSize();
    double scale = std::min(frameSize.width / design.width, frameSize.height / design.height);
    double offsetX = (frameSize.width - design.width * scale) / 2;
    double offsetY = (frameSize.height - design.height * scale) / 2;
    // With a 960x640 design in a 1136x640 frame, (88, 640) gives (0, 0). A point on a side bar
    // falls outside the design: x = 0 gives -88.
    return {static_cast<float>((pixel.x - offsetX) / scale),
        static_cast<float>(design.height - (pixel.y - offsetY) / scale)};
}

// Undoes convertToGL() with the same scale and offsets, so the two must change together.
Vec2 Director::convertToUI(Vec2 designPoint) const
{
    Size design = getWinSize();
    double scale = std::min(frameSize.width / design.width, frameSize.height / design.height);
    double offsetX = (frameSize.width - design.width * scale) / 2;
    double offsetY = (frameSize.height - design.height * scale) / 2;
    return {static_cast<float>(designPoint.x * scale + offsetX),
        static_cast<float>((design.height - designPoint.y) * scale + offsetY)};
}

void Director::runWithScene(Scene* scene)
{
    replaceScene(scene);
}

void Director::replaceScene(Scene* scene)
{
    if (!logAssert(scene != nullptr, "Director::replaceScene: scene is null"))
        return;
    // Only stored here; of several calls before the swap, the last one wins.
    nextScene = scene;
}

void Director::setNextScene()
{
    // Both pointers are emptied before any hook runs. A replaceScene() made from onExit(),
    // cleanup() or onEnter() is therefore kept for the next step instead of being overwritten.
    RefPtr<Scene> incoming = nextScene;
    nextScene.reset();
    if (RefPtr<Scene> outgoing = runningScene) {
        runningScene.reset();
        outgoing->onExit();
        outgoing->cleanup();
    }
    runningScene = incoming;
    if (runningScene)
        runningScene->onEnter();
}

void Director::runOnEngineThread(std::function<void()> task)
{
    std::lock_guard guard(taskLock);
    tasks.push_back(std::move(task));
}

void Director::addStepService(const void* owner, std::function<void()> poll)
{
    // An owner has at most one service; adding it again replaces the old one and moves it to the
    // end.
    removeStepService(owner);
    services.push_back({owner, std::move(poll)});
}

void Director::removeStepService(const void* owner)
{
    std::erase_if(services, [&](const Service& s) { return s.owner == owner; });
}

void Director::step()
{
    float dt = static_cast<float>(kStep);
    ++totalFrames;
    // A step is 16.67 ms but the clock takes whole ones, so the fraction is carried over: the
    // first step advances 16 ms, the second 17. Without the carry the clock would lose 40 ms in 60
    // steps.
    clockRemainder += kStep * 1000.0;
    auto wholeMillis = static_cast<int64_t>(clockRemainder);
    clockRemainder -= static_cast<double>(wholeMillis);
    Clock::instance().advance(wholeMillis);

    dispatcher->dispatchQueued();

    // The tasks are taken out under the lock and run outside it, so a task may queue another
    // without a deadlock; that one runs in the next step.
    std::vector<std::function<void()>> now;
    {
        std::lock_guard guard(taskLock);
        now.swap(tasks);
    }
    for (auto& task : now)
        task();
    // Polls a copy, so a service may add or remove services meanwhile. One removed during the loop
    // is still polled this time.
    auto polling = services;
    for (auto& service : polling)
        service.poll();

    actionManager.update(dt);
    scheduler.updates(dt);
    scheduler.timers(dt);
    // Swapped after updates and timers, so a scene is not taken down in the middle of its own
    // callback.
    if (nextScene)
        setNextScene();
    AutoreleasePool::instance().drain();
}

void Director::drawScene(bool present)
{
    if (!renderer)
        return;
    // Set for each frame, because the frame or design size may have changed since the last one.
    renderer->setView(getDesignToPixels());
    renderer->clear(clearColor);
    if (runningScene)
        runningScene->visit(*renderer, Transform{});
    if (present)
        renderer->present();
    else
        renderer->flush();
}

// The caller owns the returned surface and frees it with SDL_FreeSurface. Null means there is no
// device, or the copy could not be made or filled.
SDL_Surface* Director::readPixels() const
{
    if (!device)
        return nullptr;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(device, &w, &h);
    SDL_Surface* copy = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (copy && SDL_RenderReadPixels(device, nullptr, SDL_PIXELFORMAT_ARGB8888, copy->pixels, copy->pitch) != 0) {
        SDL_FreeSurface(copy);
        return nullptr;
    }
    return copy;
}

// The scene leaves first, while the dispatcher, actions and scheduler its hooks may use still hold
// their contents. The window and device stay open for the next run.
void Director::reset()
{
    if (RefPtr<Scene> outgoing = runningScene) {
        runningScene.reset();
        outgoing->onExit();
        outgoing->cleanup();
    }
    // Comes after the hooks so that a scene requested from them is dropped too.
    nextScene.reset();
    AutoreleasePool::instance().drain();
    dispatcher->clear();
    actionManager.clear();
    scheduler.clear();
    services.clear();
    {
        std::lock_guard guard(taskLock);
        tasks.clear();
    }
    ending = false;
    animating = true;
    totalFrames = 0;
    // The design size belongs to the game that set it; the next one fits its own to the window it finds.
    designSize = {};
    designSet = false;
}

} // namespace engine
