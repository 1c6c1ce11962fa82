// The engine showcase: one scene that uses every kind of node the engine has, in a real window (or
// headless). With --screenshot it plays a fixed number of frames, presses the button and taps the fox
// as a visitor would, saves the frame as PNG, checks that it holds a drawn scene, and exits.
//
//   engine_showcase [--headless] [--resources DIR] [--screenshot FILE [--frames N]]

#include "Palette.h"
#include "Snapshot.h"
#include "Village.h"
#include "Workshop.h"

#include "Core/Application.h"
#include "Core/Director.h"
#include "Core/Log.h"
#include "Core/MainLoop.h"
#include "Input/EventDispatcher.h"
#include "Io/FileUtils.h"
#include "Render/RenderCaches.h"
#include "Scene/Scene.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace engine;

constexpr float kDesignWidth = 1136;
constexpr float kDesignHeight = 640;

enum class Exit { Ok = 0, Usage = 1, NoStart = 2, NoPicture = 3, Blank = 4, EngineComplained = 5 };

struct Options {
    bool headless = false;
    std::string resources;
    std::string screenshot;
    int frames = 120;
};

bool parse(int argc, char** argv, Options& options)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        bool hasValue = i + 1 < args.size();
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--resources" && hasValue) {
            options.resources = args[++i];
        } else if (arg == "--screenshot" && hasValue) {
            options.screenshot = args[++i];
        } else if (arg == "--frames" && hasValue) {
            options.frames = std::atoi(args[++i].c_str());
            if (options.frames < 1 || options.frames > 100000)
                return false;
        } else {
            return false;
        }
    }
    return true;
}

// The resources are built beside the program.
std::string besideProgram(const char* argv0)
{
    std::error_code error;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        self = std::filesystem::absolute(argv0, error);
    return (self.parent_path() / "Resources").string();
}

class ShowcaseApp : public Application {
public:
    explicit ShowcaseApp(const Options& options)
        : options(options)
    { }

    bool applicationDidFinishLaunching() override
    {
        auto& director = Director::instance();
        if (!director.openWindow("Quillmar engine showcase", 1136, 640, options.headless))
            return false;
        director.setDesignResolutionSize(kDesignWidth, kDesignHeight);
        director.clearColor = showcase::opaque(showcase::kInk);

        Scene* scene = Scene::create();
        scene->addChild(LayerColor::create(showcase::opaque(showcase::kPaper), kDesignWidth, kDesignHeight), -100);
        village = showcase::Village::create();
        workshop = showcase::Workshop::create();
        if (!village || !workshop)
            return false;
        scene->addChild(village);
        workshop->setPosition(784, 96);
        scene->addChild(workshop, 10);
        director.runWithScene(scene);
        if (!options.screenshot.empty())
            director.addStepService(this, [this] { visit(); });
        return true;
    }

    Exit result = Exit::Ok;

private:
    // The scripted visitor: presses the button, taps the fox, then takes the picture.
    void visit()
    {
        auto& director = Director::instance();
        auto& input = director.getEventDispatcher();
        uint64_t frame = director.getTotalFrames();
        if (frame == 40)
            input.queueTouchBegan(1, workshop->buttonCentre());
        else if (frame == 44)
            input.queueTouchEnded(1, workshop->buttonCentre());
        else if (frame == 90)
            input.queueTouchBegan(2, village->foxCentre());
        else if (frame == 92)
            input.queueTouchEnded(2, village->foxCentre());
        // This runs at the start of a step, so the picture shows the scene after `frames` whole steps.
        if (frame <= static_cast<uint64_t>(options.frames))
            return;
        director.removeStepService(this);
        result = take();
        director.end();
    }

    Exit take() const
    {
        if (!showcase::saveFrame(options.screenshot)) {
            std::fprintf(stderr, "engine_showcase: could not save %s\n", options.screenshot.c_str());
            return Exit::NoPicture;
        }
        showcase::PictureSummary summary;
        if (!showcase::summarise(options.screenshot, summary)) {
            std::fprintf(stderr, "engine_showcase: could not read back %s\n", options.screenshot.c_str());
            return Exit::NoPicture;
        }
        std::printf("engine_showcase: %s, %dx%d drawn by %s, %zu colours, the commonest on %.0f%% of it\n",
            options.screenshot.c_str(), summary.width, summary.height, showcase::rendererName().c_str(),
            summary.distinctColours, summary.commonestShare * 100);
        if (!showcase::looksDrawn(summary)) {
            std::fprintf(stderr, "engine_showcase: the picture looks blank\n");
            return Exit::Blank;
        }
        return Exit::Ok;
    }

    Options options;
    showcase::Village* village = nullptr;
    showcase::Workshop* workshop = nullptr;
};

} // namespace

int main(int argc, char** argv)
{
    Options options;
    if (!parse(argc, argv, options)) {
        std::fprintf(
            stderr, "usage: engine_showcase [--headless] [--resources DIR] [--screenshot FILE [--frames N]]\n");
        return static_cast<int>(Exit::Usage);
    }
    if (options.resources.empty())
        options.resources = besideProgram(argv[0]);
    if (!std::filesystem::is_directory(options.resources)) {
        std::fprintf(stderr, "engine_showcase: no resources in %s\n", options.resources.c_str());
        return static_cast<int>(Exit::Usage);
    }
    FileUtils::instance().setResourceRoot(options.resources);

    // Whatever the engine says goes to standard error as usual; assertions and missing resources also
    // fail a run that takes a screenshot, since the picture would not show what it should.
    int complaints = 0;
    setLogSink([&complaints](LogKind kind, const std::string&) {
        if (kind != LogKind::Plain)
            ++complaints;
    });

    ShowcaseApp app(options);
    int code = MainLoop::run(app);
    // A start that failed left its half-built scene in the pool.
    Director::instance().reset();
    purgeRenderCaches();
    setLogSink(nullptr);
    if (code != 0)
        return static_cast<int>(Exit::NoStart);
    if (app.result != Exit::Ok)
        return static_cast<int>(app.result);
    if (!options.screenshot.empty() && complaints > 0) {
        std::fprintf(stderr, "engine_showcase: the engine logged %d assertion(s) or missing resource(s)\n", complaints);
        return static_cast<int>(Exit::EngineComplained);
    }
    return static_cast<int>(Exit::Ok);
}
