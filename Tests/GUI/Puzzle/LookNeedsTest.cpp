// The looks of the maps hold what their mechanisms look up: for every object of every shipped adventure map
// part and of every test map, the class its type names declares the nodes, animations and frame events it
// needs (`LookNeeds`), and the object's layout has each of them. Objects named "faulty..." stand in the test
// maps to show how a mechanism copes with a broken look, and are left out.

#include "ObstacleTestSupport.h"

#include "GUI/Puzzle/Mechanisms/ClockFace.h"
#include "GUI/Puzzle/Mechanisms/LookNeeds.h"
#include "GUI/Puzzle/PuzzleObsTables.h"
#include "GUI/Puzzle/PuzzleObses12/ClockAndChickInLevel12.h"
#include "GUI/Puzzle/PuzzleObses12/FinaleInLevel12.h"
#include "GUI/Puzzle/PuzzleObses12/FrogClockInLevel12.h"
#include "GUI/Puzzle/PuzzleObses12/TimeGateInLevel12.h"
#include "GUI/Puzzle/PuzzleObses12/WhaleClockInLevel12.h"
#include "GUI/Puzzle/PuzzlePublic.h"
#include "Ui/LayoutLoader.h"
#include "Ui/Timeline.h"

#include <regex>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct MapFile {
    std::string path; // relative to the resource root
    int gameLevel = 0; // 0 for a test map, whose objects may be of any level
};

const ObsTypeRow* rowOf(int gameLevel, const std::string& type)
{
    if (gameLevel)
        return findObsType(gameLevel, type);
    for (int level = 1; level <= PuzzlePublic::kLastGameLevel; ++level)
        if (const ObsTypeRow* row = findObsType(level, type))
            return row;
    return nullptr;
}

class LookNeedsTest : public obstest::ObstacleTest {
protected:
    std::vector<MapFile> maps() const
    {
        std::vector<MapFile> found;
        const std::regex shipped(R"(Puzzle_map_(\d\d)_(\d+)\.tmx)");
        for (const auto& entry : fs::directory_iterator(fs::path(resources()) / "res" / "Map")) {
            const std::string file = entry.path().filename().string();
            std::smatch match;
            if (std::regex_match(file, match, shipped))
                found.push_back({"res/Map/" + file, std::stoi(match[1].str())});
        }
        for (const auto& entry : fs::directory_iterator(fs::path(resources()) / "res" / "PuzzleTest"))
            if (entry.path().extension() == ".tmx")
                found.push_back({"res/PuzzleTest/" + entry.path().filename().string(), 0});
        return found;
    }

    // What the object's look lacks of what its class needs, each line naming the object.
    std::vector<std::string> faultsOf(const engine::ValueMap& object, const lookneeds::Table& needs)
    {
        const std::string name = engine::valueAt(object, "name").asString();
        const std::string imagPath = engine::valueAt(object, "imagPath").asString();
        if (engine::valueAt(object, "imageType").asInt() != 3 || imagPath.empty())
            return {name + ": has no layout look"};
        const std::string file = "res/" + imagPath + ".csb";
        engine::RefPtr<engine::Node> root(engine::loadLayout(file));
        engine::RefPtr<engine::TimelineAction> timeline(engine::loadTimeline(file));
        std::vector<std::string> faults;
        for (const std::string& missing :
            lookneeds::missingFrom(needs, root.get(), timeline ? &timeline->getData() : nullptr))
            faults.push_back(name + " (" + file + "): " + missing);
        return faults;
    }
};

TEST_F(LookNeedsTest, EveryObjectsLookHoldsWhatItsClassLooksUp)
{
    int checked = 0;
    std::vector<std::string> faults;
    for (const MapFile& map : maps()) {
        engine::TMXTiledMap* tiles = engine::TMXTiledMap::create(map.path);
        ASSERT_TRUE(tiles) << map.path;
        for (const auto& group : tiles->getObjectGroups())
            for (const engine::Value& value : group->getObjects()) {
                const engine::ValueMap& object = value.asValueMap();
                const ObsTypeRow* row = rowOf(map.gameLevel, engine::valueAt(object, "baseType").asString());
                if (!row || row->look.empty() || engine::valueAt(object, "name").asString().starts_with("faulty"))
                    continue;
                ++checked;
                for (const std::string& fault : faultsOf(object, row->look))
                    faults.push_back(map.path + ": " + fault);
            }
    }
    EXPECT_EQ(faults, std::vector<std::string>{});
    EXPECT_GT(checked, 0) << "some object of the maps declares a look";
}

// The layouts the clock tower's mechanisms build into their own looks are named by the code, not the map: each
// holds what its mechanism looks up and the events its progress waits for.
TEST_F(LookNeedsTest, TheLayoutsTheClockTowerBuildsInHoldWhatItsMechanismsWaitFor)
{
    using namespace lookneeds;
    struct Built {
        const char* file;
        Table needs;
    };
    const Built layouts[] = {
        {ClockFace::kSharedLayout, tableOf<ClockFace::OwnLookNeeds>()},
        {JingYuLuDiInLevel12ObsControl::kSpoutLayout, tableOf<JingYuLuDiInLevel12ObsControl::SpoutLookNeeds>()},
        {JingYuLuDiInLevel12ObsControl::kBirdLayout, tableOf<JingYuLuDiInLevel12ObsControl::BirdLookNeeds>()},
        {ShiZhongJiGuanInLevel12ObsControl::kChickLayout,
            tableOf<ShiZhongJiGuanInLevel12ObsControl::GrownChickLookNeeds>()},
        {QingWaInLevel12ObsControl::kPillarLayout, tableOf<QingWaInLevel12ObsControl::PillarLookNeeds>()},
        {ShiKongMenInLevel12ObsControl::kSnailLayout, tableOf<ShiKongMenInLevel12ObsControl::SnailLookNeeds>()},
        {TheEndInLevel12ObsControl::kTimeLightLayout, tableOf<TheEndInLevel12ObsControl::TimeLightLookNeeds>()},
    };
    std::vector<std::string> faults;
    for (const Built& layout : layouts) {
        // Loaded as the mechanisms load it.
        const LayoutWithTimeline built = LayoutWithTimeline::load(layout.file);
        engine::RefPtr<engine::Node> root(built.root);
        for (const std::string& missing :
            missingFrom(layout.needs, root.get(), built.timeline ? &built.timeline->getData() : nullptr))
            faults.push_back(std::string(layout.file) + ": " + missing);
    }
    EXPECT_EQ(faults, std::vector<std::string>{});
}

struct Lookup {
    lookneeds::Table needs;
    std::vector<std::string> missing;
};

TEST_F(LookNeedsTest, ALookLacksEachNodeAnimationAndEventItDoesNotHold)
{
    using namespace lookneeds;
    const std::vector<Lookup> rows = {
        {tableOf<Needs<Child<"ControlNode/controlImag">, Animation<"showJiGuanAnim">, Event<"endShowAnim">>>(), {}},
        {tableOf<Needs<Child<"ControlNode/handle">, Child<"controlImag">>>(),
            {R"(no node at "ControlNode/handle")", R"(no node at "controlImag")"}},
        {tableOf<Needs<Animation<"hideAnim">, Event<"endHideAnim">, Event<"endShowAnim">>>(),
            {R"(no animation "hideAnim")", R"(no frame event "endHideAnim")"}},
        {tableOf<Needs<>>(), {}},
    };
    const std::string file = "res/PuzzleTest/level5crank.csb";
    engine::RefPtr<engine::Node> root(engine::loadLayout(file));
    engine::RefPtr<engine::TimelineAction> timeline(engine::loadTimeline(file));
    ASSERT_TRUE(root && timeline);
    for (const Lookup& row : rows)
        EXPECT_EQ(missingFrom(row.needs, root.get(), &timeline->getData()), row.missing);
    EXPECT_EQ(missingFrom(rows[0].needs, nullptr, nullptr),
        (std::vector<std::string>{R"(no node at "ControlNode/controlImag")", R"(no animation "showJiGuanAnim")",
            R"(no frame event "endShowAnim")"}))
        << "a look that does not load lacks everything";
}

} // namespace
