#pragma once

// Shared by the map tests: small maps written on the spot over a four-tile picture.

#include "RenderTestSupport.h"

#include "Map/TMXTiledMap.h"

#include <string>

namespace maptest {

using namespace engine;
using namespace rendertest;

inline constexpr uint32_t kH = kTMXFlippedHorizontally;
inline constexpr uint32_t kV = kTMXFlippedVertically;
inline constexpr uint32_t kD = kTMXFlippedDiagonally;

// A map file of `width` × `height` cells of 8 × 8 around `inside`, with one tileset of four tiles
// (1 red, 2 green, 3 blue, 4 white) on "tiles.png".
inline std::string mapFile(const std::string& inside, int width = 4, int height = 3, const std::string& extra = "")
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<map version=\"1.8\" orientation=\"orthogonal\" renderorder=\"right-down\" width=\""
        + std::to_string(width) + "\" height=\"" + std::to_string(height) + "\" tilewidth=\"8\" tileheight=\"8\" "
        + extra
        + ">\n"
          " <tileset firstgid=\"1\" name=\"quarters\" tilewidth=\"8\" tileheight=\"8\" tilecount=\"4\" columns=\"2\">\n"
          "  <image source=\"tiles.png\" width=\"16\" height=\"16\"/>\n"
          " </tileset>\n"
        + inside + "</map>\n";
}

inline std::string csvLayer(const std::string& name, const std::string& cells, const std::string& attributes = "")
{
    return " <layer name=\"" + name + "\" " + attributes + "><data encoding=\"csv\">" + cells + "</data></layer>\n";
}

class MapTest : public RenderTest {
protected:
    void SetUp() override
    {
        RenderTest::SetUp();
        Director::instance().setDesignResolutionSize(1136, 640);
        writePicture("tiles.png", makeSurface(16, 16, 2, 2, {kRed, kGreen, kBlue, kWhite}));
    }

    TMXTiledMap* load(const std::string& name, const std::string& text)
    {
        writeFile(name, text);
        return TMXTiledMap::create(name);
    }
};

} // namespace maptest
