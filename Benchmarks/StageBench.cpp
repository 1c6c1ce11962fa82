// The cost of the stages: a step of play, a drawn frame and the building of each stage on the list.
#include "ResourceOverlay.h"
#include "Stages.h"

#include "Audio/AudioEngine.h"
#include "Core/Director.h"
#include "GUI/Form.h"
#include "GUI/Parkour/PKForm.h"
#include "GUI/Parkour/PKRole.h"
#include "GUI/Puzzle/PuzzleGame.h"
#include "GUI/Puzzle/PuzzleGameForm.h"
#include "GUI/Puzzle/PuzzleRole.h"
#include "GUI/UIManager.h"
#include "Input/EventDispatcher.h"
#include "Render/RenderCaches.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

constexpr int kFramesPerSecond = 60;
// Steps taken before measuring, so that the stage is in play rather than in its opening.
constexpr int kWarmUpFrames = kFramesPerSecond * 2;
// Steps and frames measured: twenty seconds of play, short enough that a stage is still going.
constexpr int kMeasuredFrames = kFramesPerSecond * 20;
// The width of the phone screen the stages are drawn for.
constexpr int kDrawWidth = 1136;
constexpr int kDrawHeight = 640;

// The game on a stage, for the length of one benchmark. The director keeps the window that the first run opens,
// so every run asks for a real one where there is a display: the frames are drawn only where they can be.
class StageRun {
public:
    explicit StageRun(const stages::Stage& stage, const std::string& resources = QUILLMAR_TEST_RESOURCES)
        : stage(stage)
        , play(setup(resources, std::getenv("DISPLAY") != nullptr))
    {
        driver::setFailureHandler([](const std::string& what) { std::fprintf(stderr, "%s\n", what.c_str()); });
        if (!engine::Director::instance().hasWindow())
            return;
        if (stages::launchToHome(play, app, std::make_unique<SDKBase>()))
            form = stages::open(play, stage);
    }
    ~StageRun()
    {
        engine::Director::instance().reset();
        app.reset();
    }
    StageRun(const StageRun&) = delete;
    StageRun& operator=(const StageRun&) = delete;

    bool ready() const { return form != nullptr; }

    // The stage built again from its start, and played past its opening.
    void restart()
    {
        if (Form* old = stages::playForm(stage))
            old->removeFromParentAndCleanup(true);
        play.step();
        stages::build(stage);
        walkOn();
    }

    // Plays on as a player would who only walks on: the heroine goes right; a runner runs by itself.
    void walkOn()
    {
        engine::Director::instance().getEventDispatcher().queueKeyPressed(engine::KeyCode::D);
        play.step(kWarmUpFrames);
    }

    const stages::Stage& stage;
    driver::GameDriver play;
    std::unique_ptr<GameApplication> app;
    Form* form = nullptr;

private:
    static driver::GameDriver::Setup setup(const std::string& resources, bool window)
    {
        driver::GameDriver::Setup s;
        s.resources = resources;
        s.width = kDrawWidth;
        s.height = kDrawHeight;
        s.window = window;
        return s;
    }
};

// Whether a runner stage is still being run: the heroine who only runs on falls into the first pit, and the steps
// behind the revive form are not play.
bool stillRunning(const stages::Stage& stage)
{
    auto* form = dynamic_cast<PKForm*>(stages::playForm(stage));
    return form && form->getRole() && form->getRole()->getRoleState() != ROLE_STATE_DIE;
}

void Step(benchmark::State& state, const stages::Stage& stage)
{
    StageRun run(stage);
    if (!run.ready()) {
        state.SkipWithError("the stage did not open");
        return;
    }
    run.walkOn();
    for (auto _ : state) {
        engine::Director::instance().step();
        if (stage.type == LEVEL_TYPE_PARKOUR && !stillRunning(stage)) {
            state.PauseTiming();
            run.restart();
            state.ResumeTiming();
        }
    }
}

// Whole frames of the stage in mid-play, one an iteration; the steps between them are not timed.
void drawFrames(benchmark::State& state, StageRun& run)
{
    if (!engine::Director::instance().getWindow()) {
        state.SkipWithError("no window can be opened here");
        return;
    }
    if (!run.ready()) {
        state.SkipWithError("the stage did not open");
        return;
    }
    run.walkOn();
    for (auto _ : state) {
        engine::Director::instance().drawScene(true);
        state.PauseTiming();
        engine::Director::instance().step();
        state.ResumeTiming();
    }
}

void Draw(benchmark::State& state, const stages::Stage& stage)
{
    StageRun run(stage);
    drawFrames(state, run);
}

void Open(benchmark::State& state, const stages::Stage& stage)
{
    StageRun run(stage);
    if (!run.ready()) {
        state.SkipWithError("the stage did not open");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        if (Form* old = stages::playForm(stage))
            old->removeFromParentAndCleanup(true);
        run.play.step();
        // Built from the files, as the first time: nothing is left of the pictures the last one used.
        engine::purgeRenderCaches();
        state.ResumeTiming();
        benchmark::DoNotOptimize(stages::build(stage));
        // The form builds its stage as it enters the scene and over its first frames; half a second of frames
        // covers every form, and costs little beside the building.
        run.play.step(kFramesPerSecond / 2);
    }
}

// The first adventure part with `state.range(0)` more obstacles spread along it, out of the heroine's way.
void StepObstacles(benchmark::State& state)
{
    const stages::Stage* stage = stages::named("Adventure1");
    StageRun run(*stage);
    auto* form = dynamic_cast<PuzzleGameForm*>(run.form);
    PuzzleBaseGame* runner = form ? form->getGameData() : nullptr;
    if (!runner || !runner->getRole()) {
        state.SkipWithError("the stage did not open");
        return;
    }
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        engine::ValueMap values;
        values["baseType"] = engine::Value("Grond");
        values["name"] = engine::Value("benchGround" + std::to_string(i));
        values["x"] = engine::Value(static_cast<float>(200 + (i * 37) % 3000));
        values["y"] = engine::Value(static_cast<float>(900 + (i * 53) % 400));
        values["width"] = engine::Value(64.0f);
        values["height"] = engine::Value(32.0f);
        runner->addObject(values, runner->getRole()->getParent());
    }
    run.walkOn();
    for (auto _ : state)
        engine::Director::instance().step();
    state.SetComplexityN(count);
}
BENCHMARK(StepObstacles)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond)->Iterations(kMeasuredFrames);

// The resident size of the process, in megabytes.
double residentMegabytes()
{
    long pages = 0, resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The most the process has held since the last `forgetPeakResident`, in megabytes; 0 where it cannot be read.
double peakResidentMegabytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::atof(line.c_str() + 6) / 1024.0;
    return 0;
}

void forgetPeakResident()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

// The memory of a stage in play, the most the game held on the way from its start to there, and what fifty
// restarts of the stage add. The stages share the process, so each starts from emptied caches, as a game that has
// just started: nothing is left of the pictures, fonts and sounds of the stage measured before.
void Memory(benchmark::State& state, const stages::Stage& stage)
{
    constexpr int kRestarts = 50;
    engine::purgeRenderCaches();
    engine::AudioEngine::instance().end();
#ifdef __GLIBC__
    malloc_trim(0);
#endif
    forgetPeakResident();
    StageRun run(stage);
    if (!run.ready()) {
        state.SkipWithError("the stage did not open");
        return;
    }
    run.restart();
    const double before = residentMegabytes();
    for (auto _ : state)
        for (int i = 0; i < kRestarts; ++i)
            run.restart();
    state.counters["resident_MB"] = before;
    state.counters["peak_MB"] = peakResidentMegabytes();
    state.counters["growth_MB"] = residentMegabytes() - before;
}

// A runner map of `screens` screens, one like the other: ground with a pit, a ledge of blocks and a row of coins.
std::string runnerMapOfScreens(int screens)
{
    constexpr int kRows = 20;
    std::string strip = "strip runner\nproperty weather=firefly\n";
    for (int screen = 0; screen < screens; ++screen) {
        strip += "\n";
        for (int row = 0; row < kRows; ++row) {
            std::string cells(36, '.');
            if (row >= 18)
                cells = std::string(14, '#') + "...." + std::string(18, '#');
            else if (row == 13)
                cells.replace(20, 6, "======");
            else if (row == 11)
                cells.replace(20, 6, "oooooo");
            if (row == 17 && screen == 0)
                cells[2] = '@';
            if (row == 17 && screen == screens - 1)
                cells[33] = 'A';
            if (row == 17)
                cells[30] = '+';
            strip += "|" + cells + "|\n";
        }
    }
    return strip;
}

// The second runner level on a map of `state.range(0)` times four screens: drawing must not grow with the map.
void DrawMapWidth(benchmark::State& state)
{
    namespace fs = std::filesystem;
    const auto times = static_cast<int>(state.range(0));
    const fs::path sources = fs::temp_directory_path() / ("quillmar-bench-width-" + std::to_string(times));
    fs::create_directories(sources / "res" / "Map");
    std::ofstream(sources / "res" / "Map" / "paoku_map_02.strip") << runnerMapOfScreens(4 * times);
    const std::string root = driver::overlaySampleResources("bench-width-" + std::to_string(times), sources);
    fs::remove_all(sources);
    if (root.empty()) {
        state.SkipWithError("the wide map does not build");
        return;
    }
    StageRun run(*stages::named("Runner2"), root);
    drawFrames(state, run);
}
BENCHMARK(DrawMapWidth)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(kMeasuredFrames);

const bool registered = [] {
    for (const stages::Stage& stage : stages::all()) {
        benchmark::RegisterBenchmark(("Step/" + stage.name).c_str(), Step, stage)
            ->Unit(benchmark::kMicrosecond)
            ->Iterations(kMeasuredFrames);
        benchmark::RegisterBenchmark(("Draw/" + stage.name).c_str(), Draw, stage)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(kMeasuredFrames);
        benchmark::RegisterBenchmark(("Memory/" + stage.name).c_str(), Memory, stage)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
        benchmark::RegisterBenchmark(("Open/" + stage.name).c_str(), Open, stage)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(20);
    }
    return true;
}();

} // namespace
