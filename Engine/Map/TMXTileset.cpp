/*
 * Reads a tileset from XML and answers where its tiles lie in the picture. readTileset checks the
 * attributes, fetches the picture through the TextureCache and works out missing column and tile
 * counts from the picture's size. The finished TMXTilesetInfo then serves getTileRect from those
 * numbers and makes its diagonally mirrored picture on first request. Scaling changes apply to
 * whichever of the two pictures exist.
 */
#include "Map/TMXTileset.h"

#include "Core/Numbers.h"
#include "Io/FileUtils.h"
#include "Map/TMXXml.h"
#include "Render/Texture.h"
#include "Render/TextureCache.h"

#include <SDL.h>

namespace engine {

// Expects a gid without flip flags; one that still carries them lies outside the set and yields an
// empty rect. With firstGid 1, 10 columns, 16 pixel tiles, margin 1 and spacing 2, gid 13 is tile
// 12, in column 2 and row 1, at x 1 + 2 * 18 = 37 and y 19.
Rect TMXTilesetInfo::getTileRect(uint32_t gid) const
{
    if (!containsGid(gid) || columns <= 0)
        return {};
    int id = static_cast<int>(gid - firstGid);
    int column = id % columns;
    int row = id / columns;
    return {static_cast<float>(margin + column * (tileSize.width + spacing)),
        static_cast<float>(margin + row * (tileSize.height + spacing)), tileSize.width, tileSize.height};
}

Texture* TMXTilesetInfo::getTurnedTexture()
{
    if (turnedTried)
        return turned.get();
    // Set before the attempt, so a picture that cannot be read is tried once and not again at
    // every draw.
    turnedTried = true;
    // The suffix keeps the mirrored picture apart from the upright one in the cache, while sets
    // with the same picture share it.
    std::string key = imageSource + "#turned";
    if (Texture* cached = TextureCache::instance().getTextureForKey(key)) {
        turned = cached;
        return cached;
    }
    auto data = FileUtils::instance().getData(imageSource);
    SDL_Surface* decoded = data ? TextureCache::decodePicture(data->data(), data->size(), imageSource) : nullptr;
    // Converted to a 32-bit format so that each pixel can be copied as one uint32_t whatever the
    // picture's own format was.
    SDL_Surface* picture = decoded ? SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    SDL_FreeSurface(decoded);
    if (!picture)
        return nullptr;
    // Width and height are swapped: a 64 by 32 picture becomes 32 by 64, and its pixel (50, 3)
    // moves to (3, 50).
    SDL_Surface* mirrored = SDL_CreateRGBSurfaceWithFormat(0, picture->h, picture->w, 32, SDL_PIXELFORMAT_ARGB8888);
    if (mirrored) {
        SDL_LockSurface(picture);
        SDL_LockSurface(mirrored);
        for (int y = 0; y < picture->h; ++y) {
            // Rows are stepped by pitch, not by width * 4, since SDL may pad them.
            const auto* row
                = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(picture->pixels) + y * picture->pitch);
            for (int x = 0; x < picture->w; ++x)
                *reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(mirrored->pixels) + x * mirrored->pitch + y * 4)
                    = row[x];
        }
        SDL_UnlockSurface(mirrored);
        SDL_UnlockSurface(picture);
        turned = Texture::createFromSurface(mirrored, key);
        SDL_FreeSurface(mirrored);
    }
    SDL_FreeSurface(picture);
    if (turned) {
        // Takes over the upright picture's scale mode, so a setSmoothScaling call made before this
        // picture existed still holds for it.
        if (texture && texture->getHandle() && turned->getHandle()) {
            SDL_ScaleMode mode = SDL_ScaleModeNearest;
            SDL_GetTextureScaleMode(texture->getHandle(), &mode);
            SDL_SetTextureScaleMode(turned->getHandle(), mode);
        }
        TextureCache::instance().addTexture(key, turned.get());
    }
    return turned.get();
}

void TMXTilesetInfo::setSmoothScaling(bool smooth)
{
    for (Texture* picture : {texture.get(), turned.get()})
        if (picture && picture->getHandle())
            SDL_SetTextureScaleMode(picture->getHandle(), smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
}

namespace tmx {

namespace {
// How many tiles fit along one side of the picture. The far margin may be missing, as the editor allows.
int tilesAlong(int pictureSide, int tileSide, int margin, int spacing)
{
    // The last tile needs no spacing after it, so one spacing is added before dividing. Ten 16
    // pixel tiles with margin 1 and spacing 2 take 179 pixels: (179 - 1 + 2) / 18 = 10. A partial
    // tile at the end is dropped.
    int room = pictureSide - margin + spacing;
    return room > 0 ? room / (tileSide + spacing) : 0;
}
} // namespace

// Returns the finished set, or null with the reason in error. The directory must be that of the
// file holding this <tileset>, since the picture's path is resolved against it.
RefPtr<TMXTilesetInfo> readTileset(
    pugi::xml_node node, uint32_t firstGid, const std::string& directory, std::string& error)
{
    RefPtr<TMXTilesetInfo> set = make<TMXTilesetInfo>();
    set->name = node.attribute("name").value();
    set->firstGid = firstGid;
    int tileWidth = 0, tileHeight = 0;
    // Tile sides of at least 1 keep the divisor in tilesAlong above zero. Columns and tilecount
    // may be absent or 0, which means they are worked out below.
    if (!readInt(node, "tilewidth", 1, kMaxTileSide, tileWidth, error)
        || !readInt(node, "tileheight", 1, kMaxTileSide, tileHeight, error)
        || !readOptionalInt(node, "margin", 0, kMaxTileSide, set->margin, error)
        || !readOptionalInt(node, "spacing", 0, kMaxTileSide, set->spacing, error)
        || !readOptionalInt(node, "columns", 0, kMaxTilesPerSet, set->columns, error)
        || !readOptionalInt(node, "tilecount", 0, kMaxTilesPerSet, set->tileCount, error))
        return {};
    set->tileSize = {static_cast<float>(tileWidth), static_cast<float>(tileHeight)};

    if (pugi::xml_node offset = node.child("tileoffset")) {
        if (!readOptionalFloat(offset, "x", set->tileOffset.x, error)
            || !readOptionalFloat(offset, "y", set->tileOffset.y, error))
            return {};
    }

    pugi::xml_node image = node.child("image");
    if (!image || !*image.attribute("source").value()) {
        // A set of one picture per tile is an editor convenience this game's maps do not use.
        error = "tileset '" + set->name + "' has no picture";
        return {};
    }
    set->imageSource = joinPath(directory, image.attribute("source").value());
    int pictureWidth = 0, pictureHeight = 0;
    if (!readOptionalInt(image, "width", 0, Texture::kMaxSide, pictureWidth, error)
        || !readOptionalInt(image, "height", 0, Texture::kMaxSide, pictureHeight, error))
        return {};

    // A missing picture is logged under its own name; the map still loads and those tiles stay blank.
    set->texture = TextureCache::instance().addImage(set->imageSource);
    // The real picture's size overrides the one in the file, which counts only when the picture
    // could not be loaded.
    if (set->texture) {
        pictureWidth = set->texture->getPixelsWide();
        pictureHeight = set->texture->getPixelsHigh();
    }
    if (set->columns == 0)
        set->columns = tilesAlong(pictureWidth, tileWidth, set->margin, set->spacing);
    if (set->tileCount == 0) {
        // Counted in double: a wide set of many rows overflows an int.
        double rows = tilesAlong(pictureHeight, tileHeight, set->margin, set->spacing);
        // A count out of range becomes one more than the limit, so that the check below refuses
        // it.
        set->tileCount = checkedInt(set->columns * rows, 0, kMaxTilesPerSet).value_or(kMaxTilesPerSet + 1);
    }
    if (set->columns <= 0 || set->tileCount <= 0) {
        error = "tileset '" + set->name + "' holds no tiles";
        return {};
    }
    // Keeps firstGid + tileCount within kTMXGidMask, so no tile id reaches the flag bits and the
    // overlap check in readTilesets cannot wrap round.
    if (set->tileCount > kMaxTilesPerSet || firstGid > kTMXGidMask - static_cast<uint32_t>(set->tileCount)) {
        error = "tileset '" + set->name + "' has too many tiles";
        return {};
    }

    for (pugi::xml_node tile : node.children("tile")) {
        int id = -1;
        // Ids here count from 0 within the set, so tileCount has to be settled before this loop.
        if (!readInt(tile, "id", 0, set->tileCount - 1, id, error))
            return {};
        ValueMap properties;
        if (!readProperties(tile, properties, error))
            return {};
        if (!properties.empty())
            set->tileProperties[id] = std::move(properties);
    }
    return set;
}

} // namespace tmx

} // namespace engine
