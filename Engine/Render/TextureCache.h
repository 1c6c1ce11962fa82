#pragma once

#include "Core/Ref.h"

#include <string>
#include <unordered_map>

struct SDL_Surface;

namespace engine {

class Texture;

// Pictures by file name, loaded once. PNG and JPEG are read through the file loader, so enciphered
// pictures work like plain ones. A missing, broken, empty or oversized picture is logged by name and
// gives no texture.
class TextureCache {
public:
    static TextureCache& instance();

    // The cached picture, loading it on first use; null when it cannot be loaded.
    Texture* addImage(const std::string& name);
    // A picture made by the game (render textures, glyph atlases) under a name of its own.
    void addTexture(const std::string& name, Texture* texture);
    Texture* getTextureForKey(const std::string& name) const;

    void removeAllTextures();
    // Drops the pictures that nothing but the cache holds, and first the fonts no label uses, with their pages.
    void removeUnusedTextures();
    // One line a picture and a total, for the memory log.
    std::string getCachedTextureInfo() const;

    // Decodes a PNG or JPEG held in memory, refusing sizes beyond Texture::kMaxSide before any pixel
    // is allocated. The caller frees the surface. `name` is only for the log.
    static SDL_Surface* decodePicture(const unsigned char* data, size_t size, const std::string& name);

private:
    TextureCache();

    // Blocks from this size up are mapped on their own: a 256 by 256 picture and larger.
    static constexpr size_t kOwnMappingBytes = 256 * 1024;

    std::unordered_map<std::string, RefPtr<Texture>> textures;
};

} // namespace engine
