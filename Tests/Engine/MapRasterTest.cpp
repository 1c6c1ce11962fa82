// The map in Data/Maps, with every flip, tilesets with margins and spacing, tiles taller than a cell, a
// layer offset, opacity and a hidden layer, must draw as the map editor's own rasterizer draws it, both as
// written (CSV) and with its layers compressed.

#include "MapTestSupport.h"

#include <cstdlib>
#include <sstream>

using namespace maptest;

namespace {

const std::filesystem::path kData = std::filesystem::path(QUILLMAR_SOURCE_DIR) / "Tests/Engine/Data/Maps";

bool haveTool(const std::string& name)
{
    return std::system(("command -v " + name + " >/dev/null 2>&1").c_str()) == 0;
}

// The cells of CSV layer data as the little-endian bytes that base64 data holds.
std::vector<uint8_t> cellBytes(const std::string& csv)
{
    std::vector<uint32_t> gids;
    std::stringstream in(csv);
    std::string item;
    while (std::getline(in, item, ','))
        gids.push_back(static_cast<uint32_t>(std::stoull(item)));
    return littleEndian(gids);
}

// Rewrites the CSV data of one layer of a map file as base64 with the given compression.
std::string packLayer(std::string tmx, const std::string& layer, const char* compression, int windowBits)
{
    size_t at = tmx.find("name=\"" + layer + "\"");
    size_t open = tmx.find("<data encoding=\"csv\">", at);
    size_t begin = tmx.find('>', open) + 1;
    size_t end = tmx.find("</data>", begin);
    std::string packed = base64(deflated(cellBytes(tmx.substr(begin, end - begin)), windowBits));
    return tmx.substr(0, open) + "<data encoding=\"base64\" compression=\"" + compression + "\">" + packed
        + tmx.substr(end);
}

class MapRasterTest : public RenderTest {
protected:
    void SetUp() override
    {
        RenderTest::SetUp();
        // Both come with the project's package list, which the test script installs: missing, they fail the
        // test rather than skip the comparison with the editor.
        ASSERT_TRUE(haveTool("tmxrasterizer") && haveTool("rsvg-convert"))
            << "the map editor's rasterizer or the SVG renderer is not installed (see packages.txt)";
        Director::instance().setDesignResolutionSize(1136, 640);
        for (const char* name : {"flipped_tiles.tmx", "paper_tiles.tsx"})
            std::filesystem::copy_file(kData / name, folder / name);
        for (const char* name : {"paper_tiles", "tall_tiles"}) {
            std::string command
                = "rsvg-convert -o '" + (folder / name).string() + ".png' '" + (kData / name).string() + ".svg'";
            ASSERT_EQ(std::system(command.c_str()), 0) << command;
        }
        std::string tmx = readBytes("flipped_tiles.tmx");
        tmx = packLayer(tmx, "ground", "zlib", 15);
        tmx = packLayer(tmx, "props", "gzip", 31);
        writeFile("flipped_tiles_packed.tmx", tmx);
    }

    // The editor's picture, over black as the game's screen is.
    SDL_Surface* rasterize(const std::string& map)
    {
        std::string out = (folder / (map + ".png")).string();
        std::string command = "QT_QPA_PLATFORM=offscreen tmxrasterizer --no-smoothing '" + (folder / map).string()
            + "' '" + out + "' >/dev/null 2>&1";
        if (std::system(command.c_str()) != 0)
            return nullptr;
        SDL_Surface* loaded = IMG_Load(out.c_str());
        SDL_Surface* argb = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
        SDL_FreeSurface(loaded);
        return argb;
    }

    // Pixels that differ by more than the blending of the two painters can explain.
    int countDifferences(const std::string& map, std::string& firstFew)
    {
        SDL_Surface* expected = rasterize(map);
        if (!expected) {
            ADD_FAILURE() << "the rasterizer could not draw " << map;
            return -1;
        }
        auto* tiles = TMXTiledMap::create(map);
        if (!tiles) {
            SDL_FreeSurface(expected);
            ADD_FAILURE() << "the engine could not load " << map;
            return -1;
        }
        // The editor widens its picture upward and to the right by the layer offset; the map's top left
        // corner lies that far down in it.
        float mapHeight = tiles->getContentSize().height;
        float below = static_cast<float>(expected->h) - mapHeight;
        tiles->setPosition(0, 640 - below - mapHeight);
        scene->addChild(tiles);
        draw();
        int differences = 0;
        for (int y = 0; y < expected->h; ++y)
            for (int x = 0; x < expected->w; ++x) {
                Color4B want = pixelOf(expected, x, y);
                auto over = [&](uint8_t c) { return static_cast<uint8_t>((c * want.a + 127) / 255); };
                want = {over(want.r), over(want.g), over(want.b), 255};
                Color4B got = pixelOf(shot, x, y);
                if (near(got, want, 3))
                    continue;
                if (++differences <= 5) {
                    std::ostringstream line;
                    line << " (" << x << "," << y << ") drew " << got << " for " << want;
                    firstFew += line.str();
                }
            }
        SDL_FreeSurface(expected);
        tiles->removeFromParent();
        return differences;
    }
};

TEST_F(MapRasterTest, DrawsAsTheEditorDrawsItWrittenAsCsv)
{
    std::string firstFew;
    EXPECT_EQ(countDifferences("flipped_tiles.tmx", firstFew), 0) << firstFew;
    EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(MapRasterTest, DrawsAsTheEditorDrawsItWithZlibAndGzipLayers)
{
    std::string firstFew;
    EXPECT_EQ(countDifferences("flipped_tiles_packed.tmx", firstFew), 0) << firstFew;
    EXPECT_TRUE(problems.empty()) << problems.front();
}

} // namespace
