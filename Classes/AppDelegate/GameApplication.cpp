/*
 * Takes the game from launch to its first scene and carries background changes to the animation,
 * the sound and the running game. The launch settles the window first, then the layout and design
 * resolution, and last hands control to the scene manager, which starts the scenes. A window that
 * the director already holds is kept, and then the size file is not read.
 */
#include "AppDelegate/GameApplication.h"

#include "AppDelegate/SceneManager.h"
#include "Common/SoundManage.h"
#include "Common/VuqLayout.h"
#include "Common/VuqUtils.h"
#include "Core/Director.h"
#include "Core/Log.h"
#include "Core/Notifications.h"
#include "Io/FileUtils.h"

#include <cmath>

namespace {
// Sizes outside these are no window a player could use.
constexpr float kSmallestSide = 16;
constexpr float kLargestSide = 16384;

bool usableSide(float side)
{
    // Both limits are allowed: a side of 16 passes and 15.5 does not. A value that is not a number
    // or is infinite fails too.
    return std::isfinite(side) && side >= kSmallestSide && side <= kLargestSide;
}
} // namespace

engine::Application* engine::createApplication()
{
    engine::log("Quillmar: making the application");
    return new GameApplication();
}

GameApplication::~GameApplication()
{
    SceneManager::release();
}

void GameApplication::initGLContextAttrs()
{
    engine::GLContextAttrs attrs;
    attrs.redBits = 8;
    attrs.greenBits = 8;
    attrs.blueBits = 8;
    attrs.alphaBits = 8;
    attrs.depthBits = 24;
    attrs.stencilBits = 8;
    setGLContextAttrs(attrs);
}

engine::Size GameApplication::readWindowSize()
{
    std::string text = engine::FileUtils::instance().getString(kSizeFile);
    engine::Size size = vuq::VuqUtils::toSize(text.c_str());
    // One bad side rejects the pair: 800 by 0 gives the reference size, not 800 by 640.
    if (usableSide(size.width) && usableSide(size.height))
        return size;
    engine::logResourceError(kSizeFile, "gives no usable window size; the window is 1136 by 640");
    return {VuqLayout::kReferenceWidth, VuqLayout::kReferenceHeight};
}

bool GameApplication::applicationDidFinishLaunching()
{
    auto& director = engine::Director::instance();
    if (!director.hasWindow()) {
        // The size file is a resource like the others, enciphered by the build.
        SceneManager::useResourceKey();
        engine::Size size = readWindowSize();
        // The sides lose their fraction here, so 1136.7 opens 1136 wide. A failure ends the launch
        // before any layout or scene exists.
        if (!director.openWindow(kTitle, static_cast<int>(size.width), static_cast<int>(size.height), false)) {
            engine::log("Quillmar: the window could not be opened");
            return false;
        }
    }
    VuqLayout::VuqLayoutInit();
    director.setDesignResolutionSize(VUQ_DEFAULT_W, VUQ_DEFAULT_H);
    director.setAnimationInterval(kFrameSeconds);
    engine::log("Quillmar: design size %g by %g", VUQ_DEFAULT_W, VUQ_DEFAULT_H);
    SceneManager::instance()->onGameInit();
    engine::log("Quillmar: started");
    return true;
}

void GameApplication::applicationDidEnterBackground()
{
    engine::Director::instance().stopAnimation();
    SoundManage::instance()->pauseSound();
    engine::Notifications::instance().post("Not_Pause_Game");
}

void GameApplication::applicationWillEnterForeground()
{
    engine::Director::instance().startAnimation();
    SoundManage::instance()->resumeSound();
}
