// Every adventure map part the resource build ships loads without a map fault, and a part with faults reports
// each as it loads, before play reaches the object: an unknown type name, a partner name that names no obstacle
// or one of another class, a mechanism without a key it cannot work without or with a kind it does not have, a
// number that is not finite, a list that no object may name and a star the stage does not count.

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

    // Loads the part and finds in the log exactly these map faults, each once.
    void expectExactly(const MapPart& map, std::vector<std::string> faults)
    {
        for (const std::string& fault : faults)
            play.expectLog(fault);
        ASSERT_NO_FATAL_FAILURE(launchToHome(window));
        ASSERT_NO_FATAL_FAILURE(load(map));
        std::vector<std::string> logged = mapFaults();
        std::sort(faults.begin(), faults.end());
        std::sort(logged.begin(), logged.end());
        EXPECT_EQ(logged, faults);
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
    expectExactly({1, 8},
        {
            R"(level object "misspelt" (TreeBrigeInLevel1): is of a type that game level 1 does not know)",
            R"(level object "dangling" (StopYunRoadSwitchInLevel1): "stopYunRoadObsName" names no solid "noSuchBarrier")",
            R"(level object "wrongClass" (StopYunRoadSwitchInLevel1): "stopYunRoadObsName" names the solid "tablet" of another kind)",
            R"(level object "tablet" (ShiBeiInLevel1): lacks the key "rota")",
            R"(level object "wheel" (FengLunInLevel1): lacks the key "rotaRange")",
            R"(level object "untaggedSave" (SaveNode): lacks the key "saveTag")",
            R"(level object "unnumberedProp" (Prop): lacks the key "propTag")",
            R"(level object "steplessGuide" (GuideNode): lacks the key "guideTag")",
        });
}

TEST_F(MapChecksTest, ValuesAPartCannotUseAreMapFaultsAndWhatTheyBreakStaysOut)
{
    const std::string noList = ", which must name its list, 2 (solid) or 3 (trigger); it is left out";
    const std::string noStar = ", not one of the stage's stars (1 to 3); the star is left out";
    expectExactly({12, 8},
        {
            R"(level object "heroine" (role): "speedx" is "nan", not a finite number; it reads as 0)",
            R"(level object "heroine" (role): "upSpeedy" is "inf", not a finite number; it reads as 0)",
            R"(level object "heroine" (role): "downSpeedy" is "nan", not a finite number; it reads as 0)",
            R"(level object "asHeroine" (YiDongPingTaiInLevel12): "returnNum" is "1")" + noList,
            R"(level object "zeroList" (YiDongPingTaiInLevel12): "returnNum" is "0")" + noList,
            R"(level object "belowList" (YiDongPingTaiInLevel12): "returnNum" is "-1")" + noList,
            R"(level object "aboveList" (YiDongPingTaiInLevel12): "returnNum" is "4")" + noList,
            R"(level object "farList" (YiDongPingTaiInLevel12): "returnNum" is "1e+30")" + noList,
            R"(level object "noList" (YiDongPingTaiInLevel12): lacks the key "returnNum")" + noList,
            R"(level object "kindlessPlank" (YiDongPingTaiInLevel12): lacks the key "type", which picks what it does (1, 2))",
            R"(level object "wordPlank" (YiDongPingTaiInLevel12): "type" is "abc", none of what it does (1, 2))",
            R"(level object "kindlessPot" (ChaHuInLevel12): lacks the key "type", which picks what it does (1, 2))",
            R"(level object "sevenPot" (ChaHuInLevel12): "type" is "7", none of what it does (1, 2))",
            R"(level object "lowestStar" (Prop): "propTag" is -2147483648)" + noStar,
            R"(level object "zeroStar" (Prop): "propTag" is 0)" + noStar,
            R"(level object "fourthStar" (Prop): "propTag" is 4)" + noStar,
            R"(level object "farStar" (Prop): "propTag" is -1e39)" + noStar,
        });
    PuzzleBaseGame* part = runner();
    ASSERT_TRUE(part);
    for (const char* name : {"asHeroine", "zeroList", "belowList", "aboveList", "farList", "noList", "lowestStar",
             "zeroStar", "fourthStar", "farStar"})
        EXPECT_FALSE(part->getObsInColArr(name) || part->getObsInPickArr(name)) << name << " stays out";
    EXPECT_TRUE(part->getObsInPickArr("star1")) << "a star the stage counts is played";
    EXPECT_TRUE(part->getObsInColArr("wordPlank")) << "a mechanism of no kind is still built, and said to be";
    // The mechanism given the heroine's list would be played in her place, from its own start.
    ASSERT_TRUE(heroine());
    EXPECT_FLOAT_EQ(heroine()->getPositionX(), 100);
    for (float value : {heroine()->getInitBaseSpeed().x, heroine()->getUpSpeedy(), heroine()->getDownSpeedy()})
        EXPECT_EQ(value, 0);
}

} // namespace
