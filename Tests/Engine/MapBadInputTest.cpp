// A broken map is logged with its name and what is wrong and gives no map: no crash, no hang and no
// allocation that the file's own numbers ask for.

#include "MapTestSupport.h"

using namespace maptest;

namespace {

// Zeros compressed as zlib (window bits 15) or gzip (31), in base64.
std::string packedZeros(size_t count, int windowBits = 15)
{
    // `count` is in bytes and a cell takes four, so 48 zeros are the twelve empty cells of a 4 × 3
    // layer and 8 are only two.
    return base64(deflated(std::vector<uint8_t>(count), windowBits));
}

// 64 MB of zeros: a few kilobytes on disk for a layer of twelve cells.
std::string zipBomb()
{
    // 64u << 20 is 67,108,864 bytes, where the layer around it needs 48. The reader has to stop at
    // the layer's size and not inflate everything first.
    return packedZeros(64u << 20);
}

// Twelve empty cells, compressed and cut short.
std::string cutShort()
{
    std::string whole = packedZeros(48);
    // Halves the text and rounds down to a multiple of four, so a length of 20 becomes 20 / 2 / 4
    // * 4 = 8. Base64 comes in groups of four characters, so the shortened text still decodes and
    // the fault shows up when inflating, as "damaged" and not as "not base64".
    return whole.substr(0, whole.size() / 2 / 4 * 4);
}

// Both arguments go in as they are, unescaped, so a row can combine any encoding and compression
// with content that does not match them.
std::string dataLayer(const std::string& attributes, const std::string& text)
{
    return " <layer name=\"l\"><data " + attributes + ">" + text + "</data></layer>\n";
}

class MapBadInputTest : public MapTest {
protected:
    // One line that names the file and says what is wrong.
    bool loggedAs(const std::string& name, const std::string& what) const
    {
        // rfind with position 0 can match only at the start of the line, so the file name must
        // come first, while `what` may stand anywhere in the line.
        for (const auto& line : problems)
            if (line.rfind(name + ": ", 0) == 0 && line.find(what) != std::string::npos)
                return true;
        return false;
    }
};

TEST_F(MapBadInputTest, BrokenMapsAreLoggedByNameAndGiveNothing)
{
    // Serves the truncated row, which keeps the first half of it. The whole map is valid, so the
    // cut alone is what breaks it.
    const std::string good = mapFile(csvLayer("l", "1,2,3,4,1,2,3,4,1,2,3,4"));
    // Exactly fills the default 4 × 3 layer, so one more ",1" makes the thirteenth cell that
    // "long.tmx" needs.
    const std::string twelveCells = "1,2,3,4,1,2,3,4,1,2,3,4";
    // One broken map per row: `name` is both the file to load and the prefix its log line must
    // carry, and `logged` is a fragment of the reason. Apart from the fault under test a row
    // should be sound, or another check may speak up first. In "out-of-range.tmx", for instance,
    // the tiles end at 4, so 5 is the first id without a tileset, and the number of cells is still
    // right.
    struct Row {
        const char* name;
        std::string text;
        const char* logged;
    } rows[] = {
        {"empty.tmx", "", "not a map file"},
        {"truncated.tmx", good.substr(0, good.size() / 2), "not a map file"},
        {"tileset-only.tmx", "<tileset name=\"x\"/>", "it has no <map>"},
        {"infinite.tmx", mapFile("", 4, 3, "infinite=\"1\""), "infinite maps are not supported"},
        {"huge.tmx", mapFile(csvLayer("l", "1"), 60000, 60000), "the map is too large"},
        {"no-size.tmx", mapFile("", 0, 3), "'width' is out of range"},
        {"short.tmx", mapFile(csvLayer("l", "1,2,3")), "fewer cells than the layer"},
        {"long.tmx", mapFile(csvLayer("l", twelveCells + ",1")), "more cells than the layer"},
        {"words.tmx", mapFile(csvLayer("l", "1,2,three,4,1,2,3,4,1,2,3,4")), "not a tile id"},
        {"too-big-id.tmx", mapFile(csvLayer("l", "99999999999,2,3,4,1,2,3,4,1,2,3,4")), "too large"},
        {"out-of-range.tmx", mapFile(csvLayer("l", "1,2,3,5,1,2,3,4,1,2,3,4")), "the tile id 5, which no tileset"},
        {"base64-short.tmx", mapFile(dataLayer("encoding=\"base64\"", "AQAAAAIAAAA=")), "fewer cells"},
        {"base64-junk.tmx", mapFile(dataLayer("encoding=\"base64\"", "AQAA*AIAAAA=")), "not base64"},
        {"base32.tmx", mapFile(dataLayer("encoding=\"base32\"", "AAAA")), "the encoding 'base32'"},
        {"zstd.tmx", mapFile(dataLayer("encoding=\"base64\" compression=\"zstd\"", "AAAA")), "'zstd' is not"},
        {"cut-short.tmx", mapFile(dataLayer("encoding=\"base64\" compression=\"zlib\"", cutShort())), "damaged"},
        {"too-few-packed.tmx", mapFile(dataLayer("encoding=\"base64\" compression=\"gzip\"", packedZeros(8, 31))),
            "fewer cells"},
        {"gzip-as-zlib.tmx", mapFile(dataLayer("encoding=\"base64\" compression=\"zlib\"", packedZeros(48, 31))),
            "damaged"},
        {"zip-bomb.tmx", mapFile(dataLayer("encoding=\"base64\" compression=\"zlib\"", zipBomb())),
            "inflates beyond the layer"},
        {"no-data.tmx", mapFile(" <layer name=\"l\"/>\n"), "layer 'l' has no data"},
        {"bad-int.tmx", mapFile(" <properties><property name=\"n\" type=\"int\" value=\"abc\"/></properties>\n"),
            "property 'n' is not an int"},
        {"bad-type.tmx", mapFile(" <properties><property name=\"n\" type=\"vector\" value=\"1\"/></properties>\n"),
            "unknown type 'vector'"},
        {"bad-point.tmx",
            mapFile(" <objectgroup name=\"g\"><object x=\"0\" y=\"0\"><polyline points=\"0,0 4\"/></object>"
                    "</objectgroup>\n"),
            "malformed point"},
        {"bad-x.tmx", mapFile(" <objectgroup name=\"g\"><object x=\"left\" y=\"0\"/></objectgroup>\n"),
            "'x' is not a number"},
        {"float-width.tmx",
            "<map orientation=\"orthogonal\" width=\"1e30\" height=\"1\" tilewidth=\"8\" tileheight=\"8\"/>",
            "'width' is not a whole number in the int range"},
        {"nan-height.tmx",
            "<map orientation=\"orthogonal\" width=\"1\" height=\"nan\" tilewidth=\"8\" tileheight=\"8\"/>",
            "'height' is not a whole number"},
        {"float-visible.tmx", mapFile(" <layer name=\"l\" visible=\"1e30\"><data encoding=\"csv\">1</data></layer>\n"),
            "'visible' is not a whole number"},
        // Columns times rows is 2^33 when the count is left to the picture's size.
        {"count-overflow.tmx",
            "<map orientation=\"orthogonal\" width=\"1\" height=\"1\" tilewidth=\"8\" tileheight=\"8\">"
            "<tileset firstgid=\"1\" name=\"wide\" tilewidth=\"1\" tileheight=\"1\" columns=\"1048576\">"
            "<image source=\"gone.png\" width=\"8192\" height=\"8192\"/></tileset></map>",
            "tileset 'wide' has too many tiles"},
        {"missing-tsx.tmx",
            "<map orientation=\"orthogonal\" width=\"1\" height=\"1\" tilewidth=\"8\" tileheight=\"8\">"
            "<tileset firstgid=\"1\" source=\"nowhere.tsx\"/></map>",
            "its tileset 'nowhere.tsx' cannot be read"},
    };
    for (const Row& row : rows) {
        // Cleared for each row, so a line logged for an earlier map can neither satisfy this row
        // nor show up in its failure message.
        problems.clear();
        EXPECT_EQ(load(row.name, row.text), nullptr) << row.name;
        EXPECT_TRUE(loggedAs(row.name, row.logged)) << row.name << ": " << (problems.empty() ? "" : problems.front());
    }
}

TEST_F(MapBadInputTest, OrientationsOtherThanOrthogonalAreRefused)
{
    std::string isometric = mapFile("");
    // "orthogonal" has 10 letters, and only that word is swapped. The rest of the map stays valid,
    // so the refusal can come from nothing but the orientation.
    isometric.replace(isometric.find("orthogonal"), 10, "isometric");
    EXPECT_EQ(load("isometric.tmx", isometric), nullptr);
    EXPECT_TRUE(loggedAs("isometric.tmx", "the orientation 'isometric' is not supported"));
}

TEST_F(MapBadInputTest, BrokenTilesetFileIsLoggedUnderItsOwnName)
{
    // The map itself is sound and stays the same for both loads; only the tileset file it points
    // to changes.
    std::string map = "<map orientation=\"orthogonal\" width=\"1\" height=\"1\" tilewidth=\"8\" tileheight=\"8\">"
                      "<tileset firstgid=\"1\" source=\"sets/broken.tsx\"/>"
                      "<layer name=\"l\"><data encoding=\"csv\">1</data></layer></map>";
    // The text stops in the middle of an attribute, so it is not even well-formed XML.
    writeFile("sets/broken.tsx", "<tileset name=\"b\" tilewidth=\"8\" tileheight=\"8\"><image source=\"../til");
    EXPECT_EQ(load("uses-broken.tmx", map), nullptr);
    EXPECT_TRUE(loggedAs("sets/broken.tsx", "not a tileset file"));
    // Two lines are expected for one fault: the tileset file says what is wrong with it, and the
    // map says which of its tilesets it had to do without.
    EXPECT_TRUE(loggedAs("uses-broken.tmx", "its tileset 'sets/broken.tsx' cannot be read"));

    // This time the XML is well formed, but four tiles have the ids 0 to 3, so id 4 is one past
    // the end. The picture's path starts with "../" because it is relative to the tileset file in
    // "sets".
    writeFile("sets/broken.tsx",
        "<tileset name=\"b\" tilewidth=\"8\" tileheight=\"8\" tilecount=\"4\" columns=\"2\">"
        "<image source=\"../tiles.png\"/><tile id=\"4\"/></tileset>");
    // The same file is about to fail a second time, so the error log is reset first. `problems`
    // keeps the earlier lines, which does no harm: the reason looked for below differs from the
    // first one.
    resetResourceErrorLog();
    EXPECT_EQ(load("uses-broken.tmx", map), nullptr);
    EXPECT_TRUE(loggedAs("sets/broken.tsx", "<tile> 'id' is out of range"));
}

TEST_F(MapBadInputTest, MissingPictureLeavesTheMapWithBlankTiles)
{
    // The tileset states its tile count, columns and picture size, so the tile ids are known
    // without opening the picture. A missing picture can then cost the drawing but not the map.
    auto* map = load("no-picture.tmx",
        "<map orientation=\"orthogonal\" width=\"2\" height=\"1\" tilewidth=\"8\" tileheight=\"8\">"
        "<tileset firstgid=\"1\" name=\"gone\" tilewidth=\"8\" tileheight=\"8\" tilecount=\"4\" columns=\"2\">"
        "<image source=\"gone.png\" width=\"16\" height=\"16\"/></tileset>"
        "<objectgroup name=\"Role\"><object name=\"Player\" x=\"4\" y=\"0\"/></objectgroup>"
        "<layer name=\"l\"><data encoding=\"csv\">1,2</data></layer></map>");
    ASSERT_NE(map, nullptr) << "the objects still place the stage";
    EXPECT_TRUE(loggedAs("gone.png", "not found"));
    // The object's data does not depend on the picture, so its position is still read as written.
    EXPECT_EQ(valueAt(map->getObjectGroup("Role")->getObject("Player"), "x").asInt(), 4);
    scene->addChild(map);
    draw();
    // Both cells hold valid ids, 1 and 2, so a count of 0 comes from the missing picture and not
    // from empty cells.
    EXPECT_EQ(map->getLayer("l")->getDrawnTileCount(), 0);
}

} // namespace
