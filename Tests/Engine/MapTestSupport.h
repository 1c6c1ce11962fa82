/*
 * Builds small map files as text and loads them through the engine. Cell numbers can go in as CSV,
 * or pass through littleEndian, deflated and base64, in that order, to become compressed layer
 * data. The layers are wrapped by mapFile, and MapTest writes the result beside the tile picture
 * its set-up has drawn.
 */
#pragma once

// Shared by the map tests: small maps written on the spot over a four-tile picture.

#include "RenderTestSupport.h"

#include "Map/TMXTiledMap.h"

#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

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
    // `extra` lands inside the map's opening tag and must be attributes, while `inside` must be
    // whole elements. The width and height are only written down, not compared with the cells
    // given.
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

inline std::string base64(const std::vector<uint8_t>& bytes)
{
    static const char* digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (size_t i = 0; i < bytes.size(); i += 3) {
        // Bytes missing from the last group count as 0 and their digits become '='. The single
        // byte 0x4D gives 19 and 16, so "TQ==".
        uint32_t n = bytes[i] << 16 | (i + 1 < bytes.size() ? bytes[i + 1] << 8 : 0)
            | (i + 2 < bytes.size() ? bytes[i + 2] : 0);
        out += digits[n >> 18 & 63];
        out += digits[n >> 12 & 63];
        out += i + 1 < bytes.size() ? digits[n >> 6 & 63] : '=';
        out += i + 2 < bytes.size() ? digits[n & 63] : '=';
    }
    return out;
}

// Cells as the little-endian bytes that base64 layer data holds.
inline std::vector<uint8_t> littleEndian(const std::vector<uint32_t>& gids)
{
    // Lowest byte first: 0x80000001 becomes 01 00 00 80.
    std::vector<uint8_t> bytes;
    for (uint32_t gid : gids)
        for (int shift = 0; shift < 32; shift += 8)
            bytes.push_back(static_cast<uint8_t>(gid >> shift));
    return bytes;
}

// zlib (window bits 15) or gzip (31) in one go.
inline std::vector<uint8_t> deflated(const std::vector<uint8_t>& plain, int windowBits)
{
    z_stream stream{};
    EXPECT_EQ(deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY), Z_OK);
    // A single deflate call ends the stream only if all the output fits, so the buffer is sized
    // for the worst case and then cut to total_out.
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

class MapTest : public RenderTest {
protected:
    void SetUp() override
    {
        RenderTest::SetUp();
        Director::instance().setDesignResolutionSize(1136, 640);
        // Four quarters of 8 × 8, which must keep matching the tileset that mapFile declares: 16 ×
        // 16 pixels in two columns.
        writePicture("tiles.png", makeSurface(16, 16, 2, 2, {kRed, kGreen, kBlue, kWhite}));
    }

    TMXTiledMap* load(const std::string& name, const std::string& text)
    {
        writeFile(name, text);
        return TMXTiledMap::create(name);
    }
};

} // namespace maptest
