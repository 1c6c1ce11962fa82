#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// How the cells of a tile layer are written in a map file.
enum class TMXEncoding { Csv, Base64 };
enum class TMXCompression { None, Zlib, Gzip };

// The gids of exactly `cellCount` cells, row by row from the top. Gives nothing and says why in `error`
// when the text is malformed or holds more or fewer cells. Compressed data is never inflated beyond
// `cellCount` * 4 bytes, so a small file cannot make a large allocation.
std::optional<std::vector<uint32_t>> decodeTileData(
    std::string_view text, TMXEncoding encoding, TMXCompression compression, size_t cellCount, std::string& error);

// Base64 to bytes; white space is skipped, any other stray character gives nothing.
std::optional<std::vector<uint8_t>> decodeBase64(std::string_view text);

} // namespace engine
