// Every adventure map part the resource build ships loads without a map fault, and a part with faults reports
// each as it loads, before play reaches the object: an unknown type name, a partner name that names no obstacle
// or one of another class, and a mechanism without a key it cannot work without.

#include "PuzzleStageSupport.h"

#include "GUI/Puzzle/PuzzlePublic.h"

#include <algorithm>
#include <regex>
#include <vector>

namespace {

namespace fs = std::filesystem;
using puzzletest::PuzzleStageTest;

struct MapPart {
    int gameLevel = 0;
    int part = 0;
};

// The adventure map parts the resource build made, by their file names: what a new level's maps add is found
// without a list to keep.
std::vector<MapPart> shippedParts()
{
    std::vector<MapPart> parts;
    const std::regex mapName(R"(Puzzle_map_(\d\d)_(\d+)\.tmx)");
    for (const auto& entry : fs::directory_iterator(fs::path(QUILLMAR_TEST_RESOURCES) / "res" / "Map")) {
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

class MapChecksTest : public PuzzleStageTest {
protected:
    // Builds the part in a new adventure form on the play scene, as the stage opens, and steps until it plays.
    void load(const MapPart& map)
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

    std::vector<std::string> mapFaults() const
    {
        std::vector<std::string> faults;
        for (const std::string& line : play.logLines())
            if (line.find("level object \"") != std::string::npos)
                faults.push_back(line);
        return faults;
    }
};

TEST_F(MapChecksTest, EveryShippedMapPartLoadsWithoutAMapFault)
{
    const std::vector<MapPart> parts = shippedParts();
    ASSERT_GE(parts.size(), 4u) << "the adventure parts of levels 1 to 4 at least";
    ASSERT_NO_FATAL_FAILURE(launchToHome(window));
    for (const MapPart& map : parts) {
        SCOPED_TRACE("Puzzle_map_" + std::to_string(map.gameLevel) + "_" + std::to_string(map.part));
        ASSERT_NO_FATAL_FAILURE(load(map));
        EXPECT_EQ(form()->getLevelPart(), map.part);
        EXPECT_EQ(mapFaults(), std::vector<std::string>{});
    }
}

TEST_F(MapChecksTest, APartReportsEachOfItsMapFaultsAsItLoads)
{
    const std::vector<std::string> faults = {
        R"(level object "misspelt" (TreeBrigeInLevel1): is of a type that game level 1 does not know)",
        R"(level object "dangling" (StopYunRoadSwitchInLevel1): "stopYunRoadObsName" names no solid "noSuchBarrier")",
        R"(level object "wrongClass" (StopYunRoadSwitchInLevel1): "stopYunRoadObsName" names the solid "tablet" of another kind)",
        R"(level object "tablet" (ShiBeiInLevel1): lacks the key "rota")",
        R"(level object "wheel" (FengLunInLevel1): lacks the key "rotaRange")",
        R"(level object "untaggedSave" (SaveNode): lacks the key "saveTag")",
        R"(level object "unnumberedProp" (Prop): lacks the key "propTag")",
        R"(level object "steplessGuide" (GuideNode): lacks the key "guideTag")",
    };
    for (const std::string& fault : faults)
        play.expectLog(fault);
    ASSERT_NO_FATAL_FAILURE(launchToHome(window));
    ASSERT_NO_FATAL_FAILURE(load({1, 8}));
    std::vector<std::string> sorted = faults;
    std::vector<std::string> logged = mapFaults();
    std::sort(sorted.begin(), sorted.end());
    std::sort(logged.begin(), logged.end());
    EXPECT_EQ(logged, sorted);
}

} // namespace
