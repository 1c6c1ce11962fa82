// Every adventure map part the resource build ships loads without a map fault, and a part with faults reports
// each as it loads, before play reaches the object: an unknown type name, a partner name that names no obstacle
// or one of another class, and a mechanism without a key it cannot work without.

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
    ASSERT_NO_FATAL_FAILURE(openPart({1, 8}));
    std::vector<std::string> sorted = faults;
    std::vector<std::string> logged = mapFaults();
    std::sort(sorted.begin(), sorted.end());
    std::sort(logged.begin(), logged.end());
    EXPECT_EQ(logged, sorted);
}

} // namespace
