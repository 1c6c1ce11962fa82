// Every adventure map part the resource build ships loads without a map fault, and a part with faults reports
// each as it loads, before play reaches the object: an unknown type name, a partner name that names no obstacle
// or one of another class, a mechanism without a key it cannot work without or with a kind it does not have, a
// number that is not finite, a list that no object may name and a star the stage does not count.

#include "PuzzleStageSupport.h"

#include "GUI/Puzzle/PuzzlePublic.h"

#include <algorithm>
#include <vector>

namespace {

using puzzletest::MapPart;
using puzzletest::PuzzleStageTest;

class MapChecksTest : public PuzzleStageTest {
protected:
    MapChecksTest() = default;
    explicit MapChecksTest(driver::GameDriver::Setup setup)
        : PuzzleStageTest(std::move(setup))
    { }

    // Loads the part and finds in the log exactly these map faults, each once.
    void expectExactly(const MapPart& map, std::vector<std::string> faults)
    {
        for (const std::string& fault : faults)
            play.expectLog(fault);
        ASSERT_NO_FATAL_FAILURE(launchToHome(window));
        ASSERT_NO_FATAL_FAILURE(openPart(map));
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

// The shipped resources alone: the test overlay stands in for level 9's first part.
class ShippedMapChecksTest : public MapChecksTest {
protected:
    ShippedMapChecksTest()
        : MapChecksTest(shippedSetup())
    { }
};

TEST_F(ShippedMapChecksTest, EveryShippedMapPartLoadsWithoutAMapFault)
{
    const std::vector<MapPart> parts = puzzletest::shippedParts();
    ASSERT_GE(parts.size(), 4u) << "the adventure parts of levels 1 to 4 at least";
    ASSERT_NO_FATAL_FAILURE(launchToHome(window));
    for (const MapPart& map : parts) {
        SCOPED_TRACE(puzzletest::mapFileOf(map));
        ASSERT_NO_FATAL_FAILURE(openPart(map));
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
