#pragma once

#include "Core/Geometry.h"
#include "Core/Ref.h"
#include "Core/Value.h"
#include "Render/Texture.h"

#include <cstdint>
#include <string>
#include <unordered_map>

namespace engine {

// The three flags a map writes into the top bits of a cell's gid. The diagonal flip swaps the tile's
// x and y axes and happens before the other two.
enum TMXTileFlags : uint32_t {
    kTMXFlippedHorizontally = 0x80000000u,
    kTMXFlippedVertically = 0x40000000u,
    kTMXFlippedDiagonally = 0x20000000u,
    // Hexagonal maps rotate by 120 degrees with this one; orthogonal maps ignore it.
    kTMXRotatedHexagonal120 = 0x10000000u,
    kTMXFlippedAll = 0xF0000000u,
    kTMXGidMask = 0x0FFFFFFFu,
};

// One tileset of a map: a picture cut into tiles of one size, with a margin round the tiles and spacing
// between them. Layers hold it by reference, so it stays as long as something draws from it.
class TMXTilesetInfo : public Ref {
public:
    std::string name;
    uint32_t firstGid = 1;
    Size tileSize;
    int margin = 0;
    int spacing = 0;
    // Moves every tile of the set when drawn: x to the right, y downward, in pixels.
    Vec2 tileOffset;
    int columns = 0;
    int tileCount = 0;
    // The picture's resource name, resolved against the file that names it.
    std::string imageSource;
    RefPtr<Texture> texture;
    std::unordered_map<int, ValueMap> tileProperties;

    // The picture mirrored across its top-left to bottom-right diagonal, made when a diagonally flipped
    // tile is first drawn. Drawing from it keeps every tile an axis-aligned copy, which every renderer,
    // the software one included, draws pixel for pixel. Null when the picture cannot be read.
    Texture* getTurnedTexture();
    // Smooth (linear) or crisp (nearest) scaling of both pictures.
    void setSmoothScaling(bool smooth);

    bool containsGid(uint32_t gid) const
    {
        return gid >= firstGid && gid - firstGid < static_cast<uint32_t>(tileCount);
    }
    // Where a tile of this set lies in the picture, in pixels from its top left corner.
    Rect getTileRect(uint32_t gid) const;

private:
    RefPtr<Texture> turned;
    bool turnedTried = false;
};

} // namespace engine
