// The map in Data/Maps, with every flip, tilesets with margins and spacing, tiles taller than a cell, a
// layer offset, opacity and a hidden layer, must draw as the map editor's own rasterizer draws it, both as
// written (CSV) and with its layers compressed.

#include "RenderTestSupport.h"

#include "Map/TMXTiledMap.h"

#include <zlib.h>

#include <cstdlib>
#include <sstream>

using namespace engine;
using namespace rendertest;

namespace {

const std::filesystem::path kData = std::filesystem::path(__FILE__).parent_path() / "Data" / "Maps";

bool haveTool(const std::string& name)
{
    return std::system(("command -v " + name + " >/dev/null 2>&1").c_str()) == 0;
}

std::string base64(const std::vector<uint8_t>& bytes)
{
    static const char* digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (size_t i = 0; i < bytes.size(); i += 3) {
        uint32_t n = bytes[i] << 16 | (i + 1 < bytes.size() ? bytes[i + 1] << 8 : 0)
            | (i + 2 < bytes.size() ? bytes[i + 2] : 0);
        out += digits[n >> 18 & 63];
        out += digits[n >> 12 & 63];
        out += i + 1 < bytes.size() ? digits[n >> 6 & 63] : '=';
        out += i + 2 < bytes.size() ? digits[n & 63] : '=';
    }
    return out;
}

// The cells of CSV layer data as the little-endian bytes that base64 data holds.
std::vector<uint8_t> cellBytes(const std::string& csv)
{
    std::vector<uint8_t> bytes;
    std::stringstream in(csv);
    std::string item;
    while (std::getline(in, item, ',')) {
        uint32_t gid = static_cast<uint32_t>(std::stoull(item));
        for (int shift = 0; shift < 32; shift += 8)
            bytes.push_back(static_cast<uint8_t>(gid >> shift));
    }
    return bytes;
}

// zlib (window bits 15) or gzip (31) in one go.
std::vector<uint8_t> compress(const std::vector<uint8_t>& plain, int windowBits)
{
    z_stream stream{};
    EXPECT_EQ(deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY), Z_OK);
    std::vector<uint8_t> packed(deflateBound(&stream, plain.size()) + 32);
    stream.next_in = const_cast<Bytef*>(plain.data());
    stream.avail_in = static_cast<uInt>(plain.size());
    stream.next_out = packed.data();
    stream.avail_out = static_cast<uInt>(packed.size());
    EXPECT_EQ(deflate(&stream, Z_FINISH), Z_STREAM_END);
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    return packed;
}

// Rewrites the CSV data of one layer of a map file as base64 with the given compression.
std::string packLayer(std::string tmx, const std::string& layer, const char* compression, int windowBits)
{
    size_t at = tmx.find("name=\"" + layer + "\"");
    size_t open = tmx.find("<data encoding=\"csv\">", at);
    size_t begin = tmx.find('>', open) + 1;
    size_t end = tmx.find("</data>", begin);
    std::string packed = base64(compress(cellBytes(tmx.substr(begin, end - begin)), windowBits));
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
