#pragma once

// What the readers of map files share. Only the map's own sources include it: the XML library stays out
// of the headers that the game sees.

#include "Core/Ref.h"
#include "Core/Value.h"
#include "Map/TMXTileset.h"

#include <pugixml.hpp>

#include <string>

namespace engine {
class TMXObjectGroup;
}

namespace engine::tmx {

// Sizes no map of this game comes near; a file that claims more is refused before anything is allocated.
constexpr int kMaxTileSide = 4096;
constexpr int kMaxMapSide = 1 << 16;
constexpr size_t kMaxCellsPerLayer = size_t{1} << 22;
constexpr size_t kMaxCellsPerMap = size_t{1} << 24;
constexpr int kMaxTilesPerSet = 1 << 20;
constexpr int kMaxNesting = 16;

// An integer attribute that must be present, within [low, high].
bool readInt(pugi::xml_node node, const char* attribute, int low, int high, int& out, std::string& error);
// An integer or decimal attribute that may be missing (then `out` keeps its value).
bool readOptionalInt(pugi::xml_node node, const char* attribute, int low, int high, int& out, std::string& error);
bool readOptionalFloat(pugi::xml_node node, const char* attribute, float& out, std::string& error);

// The <properties> of a node, each typed as the file declares it: int, float, bool, or text.
bool readProperties(pugi::xml_node owner, ValueMap& out, std::string& error, int depth = 0);

// A <tileset> element, inline in a map or the root of a tileset file. `directory` is where the file that
// holds it lives; the picture is named relative to it.
RefPtr<TMXTilesetInfo> readTileset(
    pugi::xml_node tileset, uint32_t firstGid, const std::string& directory, std::string& error);

// An <objectgroup>. `offset` is what enclosing groups add, in the file's pixels (y down); `mapHeight` is
// the map's height in pixels, from which the objects' y are turned upward.
RefPtr<TMXObjectGroup> readObjectGroup(pugi::xml_node group, float mapHeight, Vec2 offset, std::string& error);

// "res/Map/" for "res/Map/a.tmx"; empty for a bare name.
std::string directoryOf(const std::string& path);
// A name relative to a directory, with "." and ".." folded away where they can be.
std::string joinPath(const std::string& directory, const std::string& relative);

} // namespace engine::tmx
