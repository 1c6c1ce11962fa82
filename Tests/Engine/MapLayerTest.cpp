// Tile layers as the stages read them: cells by (column, row) with row 0 at the top, every encoding the
// editor writes, typed properties, and cells that the runner empties as coins are picked up.

#include "MapTestSupport.h"

using namespace maptest;

namespace {

class MapLayerTest : public MapTest { };

TEST_F(MapLayerTest, CellsReadByColumnAndRowWithRowZeroAtTheTop)
{
    // The last cell packs tile 4 and two flip flags into one number, as the file format does, so
    // reading it back has to separate them.
    auto* map = load("cells.tmx",
        mapFile(csvLayer("ground", "1,2,0,0,\n0,3,0,0,\n0,0,0," + std::to_string(4 | kH | kV))
            + csvLayer("coin", "0,0,0,0,0,0,0,0,0,0,0,0", "opacity=\"0.5\" visible=\"0\"")));
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getMapSize(), Size(4, 3));
    EXPECT_EQ(map->getTileSize(), Size(8, 8));
    // In pixels: 4 columns × 8 by 3 rows × 8.
    EXPECT_EQ(map->getContentSize(), Size(32, 24));

    TMXLayer* ground = map->getLayer("ground");
    ASSERT_NE(ground, nullptr);
    EXPECT_EQ(ground->getLayerSize(), Size(4, 3));
    EXPECT_EQ(ground->getMapTileSize(), Size(8, 8));
    EXPECT_EQ(ground->getTileGIDAt({0, 0}), 1u);
    EXPECT_EQ(ground->getTileGIDAt({1, 0}), 2u);
    EXPECT_EQ(ground->getTileGIDAt({1, 1}), 3u);
    uint32_t flags = 0;
    EXPECT_EQ(ground->getTileGIDAt({3, 2}, &flags), 4u) << "flags are not part of the tile id";
    EXPECT_EQ(flags, kH | kV);
    // Column 4 is one past the right edge and row -1 lies above the top. Cells outside the layer
    // read as 0, the same as empty ones, so callers need no bounds check of their own.
    EXPECT_EQ(ground->getTileGIDAt({4, 0}), 0u);
    EXPECT_EQ(ground->getTileGIDAt({0, -1}), 0u);
    // Rows count downward but positions go up: y is (3 - 1 - row) × 8, which gives 0 for row 2 and
    // 16 for row 0. x is simply column × 8.
    EXPECT_EQ(ground->getPositionAt({3, 2}), Vec2(24, 0)) << "the bottom row sits on the map's floor";
    EXPECT_EQ(ground->getPositionAt({0, 0}), Vec2(0, 16));

    TMXLayer* coin = map->getLayer("coin");
    ASSERT_NE(coin, nullptr);
    EXPECT_FALSE(coin->isVisible());
    // 0.5 × 255 is 127.5, which is rounded up; cutting it off would give 127.
    EXPECT_EQ(coin->getOpacity(), 128);
    ASSERT_EQ(map->getChildrenCount(), 2u);
    EXPECT_EQ(map->getChildren()[0], ground) << "layers are children in file order";
    EXPECT_EQ(map->getLayer("Ground"), nullptr) << "names are case-sensitive";
}

TEST_F(MapLayerTest, CellsCanBeChangedAndEmptied)
{
    auto* map = load("coins.tmx", mapFile(csvLayer("coin", "1,1,1,1,1,1,1,1,1,1,1,1")));
    ASSERT_NE(map, nullptr);
    TMXLayer* coin = map->getLayer("coin");
    coin->removeTileAt({2, 1});
    EXPECT_EQ(coin->getTileGIDAt({2, 1}), 0u);
    // Writes over a filled cell. The flags are passed apart from the tile id and come back apart
    // from it too.
    coin->setTileGID(3, {0, 2}, kH);
    uint32_t flags = 0;
    EXPECT_EQ(coin->getTileGIDAt({0, 2}, &flags), 3u);
    EXPECT_EQ(flags, kH);

    // Two calls that must change nothing: tile 9 belongs to no tileset, and column 7 lies outside
    // a layer four cells wide.
    coin->setTileGID(9, {0, 0});
    coin->setTileGID(1, {7, 0});
    EXPECT_EQ(coin->getTileGIDAt({0, 0}), 1u) << "a tile no tileset holds is refused";
    // Each refused call logs exactly one line that starts with "Assert failed". A total of two
    // also shows that the valid calls before them logged none.
    EXPECT_EQ(std::count_if(problems.begin(), problems.end(),
                  [](const std::string& line) { return line.find("Assert failed") == 0; }),
        2);
}

TEST_F(MapLayerTest, EveryEncodingGivesTheSameCells)
{
    // Has each flag alone, all three together, plain tiles and empty cells, so an encoding that
    // loses the high bits or skips zeros cannot pass.
    std::vector<uint32_t> gids = {1, 2 | kH, 3 | kV, 4 | kD, 0, 1 | kH | kV | kD, 2, 0, 0, 3, 4, 1};
    std::string csv, xml;
    for (uint32_t gid : gids) {
        csv += (csv.empty() ? "" : ",") + std::to_string(gid);
        xml += "<tile gid=\"" + std::to_string(gid) + "\"/>";
    }
    // Four bytes per cell, lowest byte first, as the format stores them: 48 bytes for the twelve
    // cells. The three base64 rows all start from these bytes.
    std::vector<uint8_t> raw = littleEndian(gids);
    // The csv and base64 rows have line breaks and spaces around their text, as an editor would
    // write them, and the reader has to skip those.
    struct Row {
        const char* name;
        std::string data;
    } rows[] = {
        {"csv", "<data encoding=\"csv\">\n" + csv + "\n</data>"},
        {"xml", "<data>" + xml + "</data>"},
        {"base64", "<data encoding=\"base64\">\n   " + base64(raw) + "\n  </data>"},
        {"zlib", "<data encoding=\"base64\" compression=\"zlib\">" + base64(deflated(raw, 15)) + "</data>"},
        {"gzip", "<data encoding=\"base64\" compression=\"gzip\">" + base64(deflated(raw, 31)) + "</data>"},
    };
    for (const Row& row : rows) {
        auto* map = load(std::string(row.name) + ".tmx", mapFile("<layer name=\"l\">" + row.data + "</layer>"));
        ASSERT_NE(map, nullptr) << row.name;
        // getTiles() gives the raw numbers with the flags still in them, unlike getTileGIDAt(), so
        // they compare directly with the input.
        EXPECT_EQ(map->getLayer("l")->getTiles(), gids) << row.name;
    }
    // The message is built only if the check fails, and then `problems` has at least one line, so
    // front() is never called on an empty list.
    EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(MapLayerTest, PropertiesAreTypedAsTheFileDeclaresThem)
{
    // Starts at 5, right after the four tiles of the first set, and so covers the ids 5 to 8. Only
    // its tile 2 has a property.
    std::string tileset = " <tileset firstgid=\"5\" name=\"more\" tilewidth=\"8\" tileheight=\"8\" tilecount=\"4\" "
                          "columns=\"2\">\n"
                          "  <image source=\"tiles.png\" width=\"16\" height=\"16\"/>\n"
                          "  <tile id=\"2\"><properties><property name=\"solid\" type=\"bool\" value=\"true\"/>"
                          "</properties></tile>\n"
                          " </tileset>\n";
    auto* map = load("typed.tmx",
        mapFile(" <properties>\n"
                "  <property name=\"count\" type=\"int\" value=\"7\"/>\n"
                "  <property name=\"speed\" type=\"float\" value=\"2.5\"/>\n"
                "  <property name=\"open\" type=\"bool\" value=\"false\"/>\n"
                "  <property name=\"label\" value=\"12\"/>\n"
                "  <property name=\"talk\">two\nlines</property>\n"
                "  <property name=\"spot\" type=\"class\"><properties>"
                "<property name=\"x\" type=\"int\" value=\"3\"/></properties></property>\n"
                " </properties>\n"
            + tileset
            + " <layer name=\"l\">\n"
              "  <properties><property name=\"depth\" type=\"int\" value=\"-2\"/></properties>\n"
              "  <data encoding=\"csv\">1,2,3,4,5,6,7,8,0,0,0,0</data>\n"
              " </layer>\n"));
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getProperty("count").getType(), Value::Type::Int);
    EXPECT_EQ(map->getProperty("count").asString(), "7");
    EXPECT_EQ(map->getProperty("speed").getType(), Value::Type::Float);
    // Conversion to int drops the fraction: 2.5 becomes 2.
    EXPECT_EQ(map->getProperty("speed").asInt(), 2);
    EXPECT_EQ(map->getProperty("open").getType(), Value::Type::Bool);
    EXPECT_FALSE(map->getProperty("open").asBool());
    EXPECT_EQ(map->getProperty("label").getType(), Value::Type::String) << "untyped is text";
    // The type stays text, yet text that holds a number can still be read as one.
    EXPECT_EQ(map->getProperty("label").asInt(), 12);
    EXPECT_EQ(map->getProperty("talk").asString(), "two\nlines");
    EXPECT_EQ(valueAt(map->getProperty("spot").asValueMap(), "x").asInt(), 3);
    // A missing property is a null value that reads as 0, so the type or hasKey() has to be asked
    // to tell it from a stored 0. Looking it up must not add the key to the map's properties.
    EXPECT_TRUE(map->getProperty("missing").isNull());
    EXPECT_EQ(map->getProperty("missing").asInt(), 0);
    EXPECT_FALSE(hasKey(map->getProperties(), "missing"));
    EXPECT_EQ(map->getLayer("l")->getProperty("depth").asInt(), -2);

    // The flip flag has to be stripped before the lookup; 7 - 5 then gives tile 2 of the second
    // set.
    Value tile = map->getPropertiesForGID(7 | kH);
    EXPECT_TRUE(valueAt(tile.asValueMap(), "solid").asBool()) << "tile 2 of the set that starts at 5";
    // Null for two different reasons: 6 is a real tile without properties, while 99 belongs to no
    // tileset at all.
    EXPECT_TRUE(map->getPropertiesForGID(6).isNull());
    EXPECT_TRUE(map->getPropertiesForGID(99).isNull());
}

} // namespace
