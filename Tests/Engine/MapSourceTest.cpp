// Maps written by hand reach the stages through the resource build: a runner strip becomes the tile layers,
// tile kinds and object groups the runner reads, cell for cell; a level source becomes terrain the ground
// query finds exactly where its painted ground is drawn.

#include "MapTestSupport.h"

#include "Map/PhysicsWorld.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

using namespace maptest;

namespace {

const std::filesystem::path kSources = std::filesystem::path(QUILLMAR_SOURCE_DIR);
const std::filesystem::path kSamples = kSources / "Tools" / "tests" / "maps";

std::string readText(const std::filesystem::path& path)
{
    // A file that cannot be opened yields an empty string, so stripGrid then returns no rows and
    // the strip test stops at its check for an empty grid.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The rows of a strip as one grid: each run of "|" lines is a block, blocks stand side by side.
std::vector<std::string> stripGrid(const std::string& text)
{
    // Two blocks, "|ab|" over "|cd|" and, after a blank line, "|ef|" over "|gh|", give the rows
    // "abef" and "cdgh". Rows are not padded: blocks of unequal height would leave rows of unequal
    // length, while the strip test takes its width from the first row and indexes each row by it.
    std::vector<std::string> grid;
    std::istringstream in(text);
    std::string line;
    size_t row = 0;
    bool inBlock = false;
    while (std::getline(in, line)) {
        size_t start = line.find_first_not_of(' ');
        if (start == std::string::npos || line[start] != '|') {
            inBlock = false;
            continue;
        }
        // The first line of a new block goes back to row 0, so that its cells are appended to the
        // right of the blocks before it instead of below them.
        if (!inBlock)
            row = 0;
        inBlock = true;
        std::string cells = line.substr(start + 1);
        // The closing bar is optional. It is taken off only as the very last character, and only
        // once, so a space after it would leave both in the row as cells.
        if (!cells.empty() && cells.back() == '|')
            cells.pop_back();
        if (grid.size() <= row)
            grid.resize(row + 1);
        grid[row++] += cells;
    }
    return grid;
}

// The build's folder and status are static because the suite set-up runs before any fixture object
// exists. Each test then checks the status in its own SetUp before it reads a map.
class MapSourceTest : public MapTest {
protected:
    // The samples are built once, by the build itself, into a folder the tests read as their resources.
    static void SetUpTestSuite()
    {
        // The process id keeps test processes that run side by side out of each other's folders.
        // Whatever an earlier process with the same id left there is removed first, since
        // copy_file fails on a file that already exists.
        built = std::filesystem::temp_directory_path() / ("quillmar-map-sources-" + std::to_string(getpid()));
        std::filesystem::remove_all(built);
        std::filesystem::create_directories(built / "src" / "res" / "Map");
        for (const auto& sample : std::filesystem::directory_iterator(kSamples))
            std::filesystem::copy_file(sample.path(), built / "src" / "res" / "Map" / sample.path().filename());
        // -B stops Python from writing bytecode files into the source tree. Both output streams go
        // to log.txt, which SetUp prints when the build did not succeed.
        std::string command = "python3 -B '" + (kSources / "Tools" / "build_resources.py").string() + "' '"
            + (built / "src").string() + "' '" + (built / "out").string() + "' >'" + (built / "log.txt").string()
            + "' 2>&1";
        buildStatus = std::system(command.c_str());
    }
    // The build log goes with the folder, which is why SetUp copies its text into the failure
    // message.
    static void TearDownTestSuite() { std::filesystem::remove_all(built); }

    void SetUp() override
    {
        MapTest::SetUp();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on to read
        // the output of a failed build.
        ASSERT_EQ(buildStatus, 0) << readText(built / "log.txt");
        FileUtils::instance().setResourceRoot((built / "out").string());
    }

    TMXTiledMap* loadBuilt(const std::string& name)
    {
        // Names are relative to the resource root that SetUp sets, the build's output folder. The
        // checks here do not end the calling test, so callers must test the result for null
        // themselves. The message's problems.front() is evaluated only when the check fails, that
        // is, when the list has an entry.
        TMXTiledMap* map = TMXTiledMap::create("res/Map/" + name);
        EXPECT_NE(map, nullptr) << name;
        EXPECT_TRUE(problems.empty()) << problems.front();
        return map;
    }

    static ValueMap firstObject(TMXTiledMap* map, const std::string& group)
    {
        // A missing group and an empty one both give an empty ValueMap, so the test goes on to its
        // value checks instead of reading through a null pointer.
        TMXObjectGroup* found = map->getObjectGroup(group);
        return found && !found->getObjects().empty() ? found->getObjects().front().asValueMap() : ValueMap{};
    }

    static inline std::filesystem::path built;
    // It stays nonzero until the command has run, so a set-up that breaks off earlier cannot pass
    // for a finished build.
    static inline int buildStatus = -1;
};

TEST_F(MapSourceTest, RunnerStripGivesEveryCellItsTileKindAndTheRunnerItsObjects)
{
    // The expected cells come from the strip itself, read by stripGrid independently of the Python
    // build. Moving a character in the sample therefore moves the expectation too; only object
    // counts, sizes and property values are written out below.
    std::vector<std::string> grid = stripGrid(readText(kSamples / "paoku_sample.strip"));
    ASSERT_FALSE(grid.empty());
    TMXTiledMap* map = loadBuilt("paoku_sample.tmx");
    ASSERT_NE(map, nullptr);
    const int rows = static_cast<int>(grid.size());
    const int columns = static_cast<int>(grid[0].size());
    EXPECT_EQ(map->getMapSize().width, columns);
    EXPECT_EQ(map->getMapSize().height, rows);
    EXPECT_EQ(map->getTileSize().width, 32);

    // The runner asks each layer whether a cell holds a tile; the tile's "kind" says which layer it is.
    const std::map<char, std::pair<std::string, int>> kinds{
        {'#', {"land", 0}}, {'=', {"block", 1}}, {'^', {"trap", 2}}, {'o', {"coin", 3}}};
    // The last cell in reading order wins for each character. For a character that fills a column
    // this is its lowest cell, and the x is the same for all of them.
    std::map<char, Vec2> lastSeen;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            char c = grid[row][column];
            Vec2 cell(column, row);
            lastSeen[c] = cell;
            for (const auto& [name, kind] :
                std::map<std::string, int>{{"land", 0}, {"block", 1}, {"trap", 2}, {"coin", 3}}) {
                TMXLayer* layer = map->getLayer(name);
                ASSERT_NE(layer, nullptr) << name;
                uint32_t gid = layer->getTileGIDAt(cell);
                // The count comes first because at() throws for a character outside the table,
                // such as '@' or a space. Such a cell must be empty in all four layers, and a '#'
                // must be filled in "land" and empty in the other three.
                bool expected = kinds.count(c) && kinds.at(c).first == name;
                ASSERT_EQ(gid != 0, expected)
                    << name << " at column " << column << ", row " << row << " ('" << c << "')";
                if (gid) {
                    EXPECT_EQ(map->getPropertiesForGID(gid).asValueMap().at("kind").asInt(), kind);
                }
            }
        }

    // Objects stand on the cells their characters fill, in map space (y up).
    ValueMap player = map->getObjectGroup("Role")->getObject("Player");
    EXPECT_EQ(valueAt(player, "x").asFloat(), lastSeen['@'].x * 32);
    // Strip rows count downward and map space upward, so the row is mirrored: with 10 rows, a cell
    // in row 7 has its bottom edge at (10 - 1 - 7) * 32 = 64.
    EXPECT_EQ(valueAt(player, "y").asFloat(), (rows - 1 - lastSeen['@'].y) * 32) << "on the bottom edge of her cell";
    ValueMap altar = map->getObjectGroup("jitan")->getObject("jitan");
    // Half a cell is added because the altar is placed by its middle: in column 4 its x is 4.5 *
    // 32 = 144, where the player's would be 128.
    EXPECT_EQ(valueAt(altar, "x").asFloat(), (lastSeen['A'].x + 0.5f) * 32);
    ValueMap prop = firstObject(map, "Prop");
    EXPECT_EQ(valueAt(prop, "name").asInt(), 0);
    EXPECT_EQ(valueAt(prop, "y").asFloat(), (rows - 1 - lastSeen['$'].y + 0.5f) * 32) << "a prop is its centre";
    EXPECT_EQ(map->getObjectGroup("Live")->getObjects().size(), 3u);

    const ValueVector& items = map->getObjectGroup("Item")->getObjects();
    ASSERT_EQ(items.size(), 3u);
    const ValueMap& guide = items[0].asValueMap();
    EXPECT_EQ(valueAt(guide, "type").asInt(), 1);
    EXPECT_EQ(valueAt(guide, "x").asFloat(), lastSeen['g'].x * 32);
    EXPECT_EQ(valueAt(guide, "height").asFloat(), 6 * 32) << "one box as tall as its column of cells";
    // The same number, 7, is the name of the object in group "dj" checked below; it ties the item
    // to its trap.
    EXPECT_EQ(valueAt(items[1].asValueMap(), "trap").asInt(), 7);
    EXPECT_EQ(valueAt(items[2].asValueMap(), "talk").asString(), "parkour_end");
    ValueMap trap = firstObject(map, "dj");
    EXPECT_EQ(valueAt(trap, "name").asInt(), 7);
    EXPECT_EQ(valueAt(trap, "type").asInt(), 2);
    EXPECT_EQ(valueAt(trap, "res").asString(), "paoku_dj_ci.tmx");

    // The trap's picture is a strip too, and loads as the small map the trap shows.
    TMXTiledMap* picture = loadBuilt(valueAt(trap, "res").asString());
    ASSERT_NE(picture, nullptr);
    EXPECT_NE(picture->getLayer("trap")->getTileGIDAt(Vec2(0, 0)), 0u);
    EXPECT_TRUE(picture->getObjectGroups().empty());
}

TEST_F(MapSourceTest, AdventureGroundIsDrawnExactlyWhereTheGroundQueryFindsIt)
{
    TMXTiledMap* map = loadBuilt("puzzle_sample.tmx");
    ASSERT_NE(map, nullptr);
    for (const char* name : {"BackBlock1", "BackBlock2", "BackBlock3", "MidBlock1", "MidBlock2", "MidBlock3",
             "FrontBlock1", "FrontBlock2", "FrontBlock3"})
        EXPECT_NE(map->getLayer(name), nullptr) << name;
    for (const char* name : {"DiXing", "ColJiGuanObj", "SaveAndGuideObj", "FrontObj3", "FrontObj2", "FrontObj1",
             "MidObj3", "MidObj2", "MidObj1", "StaticObj", "BackObj3", "BackObj2", "BackObj1"})
        EXPECT_NE(map->getObjectGroup(name), nullptr) << name;
    ValueMap heroine = map->getObjectGroup("MidObj1")->getObject("heroine");
    EXPECT_EQ(valueAt(heroine, "baseType").asString(), "role");
    EXPECT_EQ(valueAt(heroine, "zouSpeedx").asInt(), 300);

    // The terrain as the adventure stage builds it: the corner plus each point (y down), closed, switched
    // on by "iseffect".
    PhysicsWorld world;
    // Edges disappear with their node, and this node is never put on the stage, so the reference
    // keeps the terrain in place until the probing is done. The node stays at the origin, so its
    // points are stage coordinates.
    RefPtr<Node> holder = Node::create();
    int switchedOff = 0;
    for (const Value& object : map->getObjectGroup("DiXing")->getObjects()) {
        const ValueMap& terrain = object.asValueMap();
        std::vector<Vec2> points;
        // Points count downward from the corner while the map counts upward, hence the minus: a
        // corner at y 200 with a point at y 30 gives 170.
        for (const Value& p : valueAt(terrain, "polylinePoints").asValueVector())
            points.emplace_back(valueAt(terrain, "x").asInt() + valueAt(p.asValueMap(), "x").asInt(),
                valueAt(terrain, "y").asInt() - valueAt(p.asValueMap(), "y").asInt());
        PhysicsEdges* edges = world.addEdges(holder.get(), points, true);
        ASSERT_NE(edges, nullptr);
        edges->setEnabled(valueAt(terrain, "iseffect").asInt() != 0);
        switchedOff += !edges->isEnabled();
    }
    EXPECT_EQ(switchedOff, 1) << "the bridge waits for its mechanism";

    // Only the stage's own ground layer is looked at; the hill far behind is scenery, not terrain.
    for (auto* child : map->getChildren())
        child->setVisible(static_cast<TMXLayer*>(child)->getLayerName() == "MidBlock1");
    scene->addChild(map);
    draw();
    int probed = 0;
    // The probes run from x 3 to x 1130, 162 in all.
    for (float x = 3; x < 1136; x += 7) {
        RayCastHit hit;
        // A ray whose nearest edge lies below y 1 has met the bottom of the picture, not a walking
        // surface, and the sample two units below it would fall off the screen.
        if (!world.rayCastNearest(Vec2(x, 640), Vec2(x, 0), hit) || hit.point.y < 1)
            continue;
        ++probed;
        float ground = hit.point.y;
        // Sampling two units to either side leaves room for rounding at the border itself: a hit
        // at y 200 needs paint at 198 and bare screen at 202.
        EXPECT_NE(at(Vec2(x, ground - 2)), kBlack) << "no ground drawn just below the terrain at x " << x;
        EXPECT_EQ(at(Vec2(x, ground + 2)), kBlack) << "ground drawn above the terrain at x " << x;
    }
    // Without a lower bound the loop would also pass if the rays found no terrain at all.
    EXPECT_GT(probed, 120);
    // The walking surface wears the palette's top colour; the earth below it the ground colour.
    EXPECT_TRUE(near(at(Vec2(150, 198)), Color4B{0x9c, 0xbc, 0x6a, 255})) << at(Vec2(150, 198));
    EXPECT_TRUE(near(at(Vec2(150, 100)), Color4B{0x8a, 0x6f, 0x55, 255})) << at(Vec2(150, 100));
    EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(MapSourceTest, GestureBattleLevelCarriesItsStartPointsItemsAndRoles)
{
    TMXTiledMap* map = loadBuilt("huatu_sample.tmx");
    ASSERT_NE(map, nullptr);
    // The counts are checked fatally, here and below, because the lines that follow index into the
    // lists.
    ASSERT_EQ(map->getChildren().size(), 2u);
    EXPECT_EQ(static_cast<TMXLayer*>(map->getChildren()[0])->getLayerName(), "back") << "drawn back to front";
    const ValueVector& starts = map->getObjectGroup("Monster")->getObjects();
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(valueAt(starts[1].asValueMap(), "type").asInt(), 1);
    EXPECT_EQ(valueAt(starts[1].asValueMap(), "y").asFloat(), 420);
    const ValueVector& items = map->getObjectGroup("Key")->getObjects();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(valueAt(items[0].asValueMap(), "type").asInt(), 1);
    EXPECT_EQ(valueAt(items[0].asValueMap(), "width").asFloat(), 64);
    EXPECT_EQ(valueAt(items[1].asValueMap(), "talk").asString(), "dispel_01");
    ValueMap player = map->getObjectGroup("Role")->getObject("Player");
    EXPECT_EQ(valueAt(player, "y").asFloat(), 160) << "level with the road she runs along";
    EXPECT_FALSE(map->getObjectGroup("Role")->getObject("Elf").empty());
    // The road is drawn up to her feet and no higher.
    scene->addChild(map);
    // Her y is 160, so the samples at 158 and 162 lie two units below and above the road's upper
    // edge.
    draw();
    EXPECT_NE(at(Vec2(400, 158)), kBlack);
    EXPECT_EQ(at(Vec2(200, 162)), kBlack);
}

} // namespace
