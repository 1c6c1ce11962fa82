/*
 * Turns the text of a tile layer into exactly one 32-bit id per cell. CSV is parsed directly;
 * base64 goes to bytes, is inflated if compressed, and is then joined into ids four bytes at a
 * time. The expected cell count bounds each path, and a mismatch is an error rather than something
 * to pad or cut. Failures travel up as an empty optional, with the reason in `error` except from
 * decodeBase64, whose caller supplies it.
 */
#include "Map/TMXLayerData.h"

#include <zlib.h>

#include <limits>

namespace engine {

namespace {
constexpr int kZlibWindowBits = 15;
// Adding 16 tells zlib to expect a gzip header and trailer in place of the zlib ones.
constexpr int kGzipWindowBits = 15 + 16;

bool isSpace(char c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

int base64Digit(char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

// White space may surround ids and commas, and one comma after the last id is accepted. Two commas
// in a row, a sign or any other character fails.
std::optional<std::vector<uint32_t>> decodeCsv(std::string_view text, size_t cellCount, std::string& error)
{
    std::vector<uint32_t> gids;
    gids.reserve(cellCount);
    size_t i = 0;
    auto skipSpace = [&] {
        while (i < text.size() && isSpace(text[i]))
            ++i;
    };
    skipSpace();
    while (i < text.size()) {
        if (text[i] < '0' || text[i] > '9') {
            error = "layer data holds something that is not a tile id";
            return std::nullopt;
        }
        uint64_t value = 0;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            value = value * 10 + static_cast<uint64_t>(text[i] - '0');
            // Tested after each digit, so the 64-bit value cannot wrap however long the number is:
            // 4294967295 passes, 4294967296 is refused at its last digit.
            if (value > std::numeric_limits<uint32_t>::max()) {
                error = "a tile id in the layer data is too large";
                return std::nullopt;
            }
            ++i;
        }
        // Checked before adding, so oversized text cannot grow the vector past the layer.
        if (gids.size() == cellCount) {
            error = "layer data holds more cells than the layer";
            return std::nullopt;
        }
        gids.push_back(static_cast<uint32_t>(value));
        skipSpace();
        if (i < text.size()) {
            if (text[i] != ',') {
                error = "layer data holds something that is not a tile id";
                return std::nullopt;
            }
            ++i;
            skipSpace();
        }
    }
    if (gids.size() != cellCount) {
        error = "layer data holds fewer cells than the layer";
        return std::nullopt;
    }
    return gids;
}

// Inflates into exactly `size` bytes; a stream that is longer, shorter or damaged gives nothing.
std::optional<std::vector<uint8_t>> inflateExactly(
    const std::vector<uint8_t>& packed, int windowBits, size_t size, std::string& error)
{
    std::vector<uint8_t> out(size);
    z_stream stream{};
    if (inflateInit2(&stream, windowBits) != Z_OK) {
        error = "cannot start decompression";
        return std::nullopt;
    }
    stream.next_in = const_cast<Bytef*>(packed.data());
    stream.avail_in = static_cast<uInt>(packed.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    // Z_FINISH asks for the whole stream in one call. The output buffer has no spare room, so a
    // longer stream stops with avail_out at 0 and not at Z_STREAM_END.
    int result = inflate(&stream, Z_FINISH);
    size_t produced = stream.total_out;
    inflateEnd(&stream);
    // Reaching the stream's end is not enough, because a stream can be intact and still too short
    // for the layer.
    if (result == Z_STREAM_END && produced == size)
        return out;
    if (result == Z_STREAM_END)
        error = "layer data holds fewer cells than the layer";
    else if (stream.avail_out == 0)
        error = "layer data inflates beyond the layer";
    else
        error = "compressed layer data is damaged";
    return std::nullopt;
}
} // namespace

std::optional<std::vector<uint8_t>> decodeBase64(std::string_view text)
{
    std::vector<uint8_t> bytes;
    bytes.reserve(text.size() / 4 * 3 + 3);
    uint32_t bits = 0;
    int count = 0;
    int padding = 0;
    for (char c : text) {
        if (isSpace(c))
            continue;
        if (c == '=') {
            // Only counted here. Once one '=' has been seen any further digit is refused, so two
            // encoded pieces cannot be run together.
            ++padding;
            continue;
        }
        int digit = base64Digit(c);
        if (digit < 0 || padding > 0)
            return std::nullopt;
        // Four digits of six bits fill 24 bits, which are written out as three bytes, highest
        // first.
        bits = (bits << 6) | static_cast<uint32_t>(digit);
        if (++count == 4) {
            bytes.push_back(static_cast<uint8_t>(bits >> 16));
            bytes.push_back(static_cast<uint8_t>(bits >> 8));
            bytes.push_back(static_cast<uint8_t>(bits));
            bits = 0;
            count = 0;
        }
    }
    // One leftover digit carries six bits, too few for a byte. Missing padding is accepted, since
    // `count` alone tells how many bytes remain.
    if (count == 1 || padding > 2)
        return std::nullopt;
    if (count == 2) {
        bytes.push_back(static_cast<uint8_t>(bits >> 4));
    } else if (count == 3) {
        // Three digits hold 18 bits: two bytes and two filler bits. "TWE=" gives 79236, and
        // shifting by 10 and by 2 yields 77 and 97, the letters "Ma". Two digits leave four filler
        // bits in the same way.
        bytes.push_back(static_cast<uint8_t>(bits >> 10));
        bytes.push_back(static_cast<uint8_t>(bits >> 2));
    }
    return bytes;
}

std::optional<std::vector<uint32_t>> decodeTileData(
    std::string_view text, TMXEncoding encoding, TMXCompression compression, size_t cellCount, std::string& error)
{
    if (encoding == TMXEncoding::Csv) {
        if (compression != TMXCompression::None) {
            error = "CSV layer data cannot be compressed";
            return std::nullopt;
        }
        return decodeCsv(text, cellCount, error);
    }
    auto bytes = decodeBase64(text);
    if (!bytes) {
        error = "layer data is not base64";
        return std::nullopt;
    }
    // Each cell takes four bytes. This is the exact size demanded of both plain and inflated data,
    // and the loop below depends on it for its bounds.
    size_t size = cellCount * 4;
    if (compression != TMXCompression::None) {
        int windowBits = compression == TMXCompression::Zlib ? kZlibWindowBits : kGzipWindowBits;
        bytes = inflateExactly(*bytes, windowBits, size, error);
        if (!bytes)
            return std::nullopt;
    } else if (bytes->size() != size) {
        error = bytes->size() < size ? "layer data holds fewer cells than the layer"
                                     : "layer data holds more cells than the layer";
        return std::nullopt;
    }
    std::vector<uint32_t> gids(cellCount);
    for (size_t i = 0; i < cellCount; ++i) {
        const uint8_t* p = bytes->data() + i * 4;
        // Lowest byte first, whatever the byte order of the machine: 05 00 00 80 becomes
        // 0x80000005. The casts come before the shifts so that the top byte is not shifted into
        // the sign of an int.
        gids[i] = static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16
            | static_cast<uint32_t>(p[3]) << 24;
    }
    return gids;
}

} // namespace engine
