#pragma once

#include "../GameTestSupport.h"
#include "AdventureHands.h"
#include "ResourceOverlay.h"

#include "AppDelegate/SceneManager.h"
#include "Data/SaveManager.h"
#include "Entity/EntityMgr.h"
#include "Entity/Player.h"
#include "GUI/Puzzle/PuzzleDialogue.h"
#include "GUI/Puzzle/PuzzleDialogueManager.h"
#include "GUI/Puzzle/PuzzleGame.h"
#include "GUI/Puzzle/PuzzleGameForm.h"
#include "GUI/Puzzle/PuzzlePublic.h"
#include "GUI/Puzzle/PuzzleRole.h"
#include "Ui/Panel.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace puzzletest {

// The test part of generic obstacles: level 9 (a runner that lights its altar at guide step 2), part 9,
// which no real level has.
constexpr ELevelID kTestLevel = LEVEL_ID_9;
constexpr int kTestPart = 9;

// The sample resources with the test part's map and scenery laid over them. The test sources are built
// once a process by the resource build itself; the sample files are linked, not copied.
inline const std::string& stageResources()
{
    static const std::string root = driver::overlaySampleResources(
        "puzzle-stage", std::filesystem::path(QUILLMAR_SOURCE_DIR) / "Tests/GUI/Puzzle/Resources");
    return root;
}

// One adventure map part, by game level: what the map's file name says.
struct MapPart {
    int gameLevel = 0;
    int part = 0;
};

// The adventure map parts the resource build made, by their file names, in order: what a new level's maps add
// is found without a list to keep.
inline std::vector<MapPart> shippedParts()
{
    std::vector<MapPart> parts;
    const std::regex mapName(R"(Puzzle_map_(\d\d)_(\d+)\.tmx)");
    for (const auto& entry :
        std::filesystem::directory_iterator(std::filesystem::path(QUILLMAR_TEST_RESOURCES) / "res" / "Map")) {
        const std::string file = entry.path().filename().string();
        std::smatch found;
        if (std::regex_match(file, found, mapName))
            parts.push_back({std::stoi(found[1].str()), std::stoi(found[2].str())});
    }
    std::sort(parts.begin(), parts.end(), [](const MapPart& a, const MapPart& b) {
        return std::pair(a.gameLevel, a.part) < std::pair(b.gameLevel, b.part);
    });
    return parts;
}

inline std::string mapFileOf(const MapPart& map)
{
    char name[32];
    std::snprintf(name, sizeof name, "Puzzle_map_%02d_%d", map.gameLevel, map.part);
    return name;
}

// The real game on the stage's resources, with the test part open in an adventure form.
class PuzzleStageTest : public guitest::GameRunTest {
protected:
    // The window of the tests of a suite; a suite of another size sets it in its SetUpTestSuite.
    static inline engine::Size window{1136, 640};

    static driver::GameDriver::Setup stageSetup()
    {
        return driver::GameDriver::Setup{.resources = stageResources(),
            .width = static_cast<int>(window.width),
            .height = static_cast<int>(window.height)};
    }

    // The shipped resources alone, for a stage whose part the overlay stands in for: the overlay's test part
    // restarts in level 9's first part, which the real level 9 plays from too.
    static driver::GameDriver::Setup shippedSetup()
    {
        driver::GameDriver::Setup s = sampleSetup();
        s.width = static_cast<int>(window.width);
        s.height = static_cast<int>(window.height);
        return s;
    }

    explicit PuzzleStageTest(driver::GameDriver::Setup setup = stageSetup())
        : GameRunTest(std::move(setup))
    { }

    void SetUp() override { ASSERT_FALSE(stageResources().empty()) << "the test part's resources build"; }

    engine::UserDefault& store() { return engine::UserDefault::instance(); }

    // Starts the game, reaches the home scene and opens a test part in a new adventure form.
    void openStage(ELevelID level = kTestLevel, int part = kTestPart)
    {
        ASSERT_NO_FATAL_FAILURE(launchToHome(window));
        ASSERT_TRUE(stages::prepare(play, {"Adventure" + std::to_string(level + 1), LEVEL_TYPE_PUZZLE, level, part}));
        PuzzleGameForm* stage = PuzzleGameForm::createInst();
        ASSERT_TRUE(stage);
        SceneManager::instance()->getCurrScene()->addChild(stage);
        ASSERT_TRUE(play.waitUntil([&] { return form() && form()->hasStarted(); }, kFramesPerSecond * 3,
            "the stage hands over to the player"));
        play.step();
    }

    // Builds a part in a new adventure form on the play scene, as the stage opens, and steps until it plays; the
    // game must stand at its home scene.
    void openPart(const MapPart& map)
    {
        const auto level = static_cast<ELevelID>(PuzzlePublic::getGuanQiaLevelByGameLevel(map.gameLevel) - 1);
        ASSERT_TRUE(
            stages::prepare(play, {"Adventure" + std::to_string(level + 1), LEVEL_TYPE_PUZZLE, level, map.part}));
        PuzzleGameForm* stage = PuzzleGameForm::createInst();
        ASSERT_TRUE(stage);
        SceneManager::instance()->getCurrScene()->addChild(stage);
        ASSERT_TRUE(play.waitUntil(
            [&] { return form() && form()->hasStarted(); }, kFramesPerSecond * 3, "the part hands over to the player"));
    }

    PuzzleGameForm* form() const { return hands.form(); }
    PuzzleBaseGame* runner() const { return hands.runner(); }
    PuzzleRole* heroine() const { return hands.heroine(); }
    engine::Vec2 at() const { return hands.at(); }
    bool tapThroughDialogue(int maxLines = 8) { return hands.tapThroughDialogue(maxLines); }
    PuzzleDialogue* readyBubble() const { return hands.readyBubble(); }
    bool walkRightTo(float x, int maxFrames = kFramesPerSecond * 10) { return hands.walkRightTo(x, maxFrames); }

    AdventureHands hands{play};
};

} // namespace puzzletest
