#include "Render/TextureCache.h"

#include "Core/Log.h"
#include "Io/FileUtils.h"
#include "Render/BitmapFont.h"
#include "Render/Texture.h"
#include "Render/TrueTypeFont.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstring>
#include <vector>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace engine {

namespace {

enum class PictureKind { Unknown, Png, Jpeg };

PictureKind kindOf(const unsigned char* data, size_t size)
{
    static const unsigned char png[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (size >= 8 && std::memcmp(data, png, 8) == 0)
        return PictureKind::Png;
    if (size >= 3 && data[0] == 0xff && data[1] == 0xd8 && data[2] == 0xff)
        return PictureKind::Jpeg;
    return PictureKind::Unknown;
}

uint32_t readBigEndian(const unsigned char* p, int bytes)
{
    uint32_t v = 0;
    for (int i = 0; i < bytes; ++i)
        v = (v << 8) | p[i];
    return v;
}

// The size a PNG claims in its header chunk, which must come first.
bool pngSize(const unsigned char* data, size_t size, uint32_t& w, uint32_t& h)
{
    if (size < 33 || std::memcmp(data + 12, "IHDR", 4) != 0)
        return false;
    w = readBigEndian(data + 16, 4);
    h = readBigEndian(data + 20, 4);
    return true;
}

// Every chunk of a PNG lies inside the file, up to the closing one. The picture library loops for ever on
// some files cut inside a chunk, so those never reach it. Gives what is wrong, or null.
const char* pngChunksFault(const unsigned char* data, size_t size)
{
    size_t at = 8;
    bool imageData = false;
    while (at < size) {
        if (size - at < 12)
            return "the PNG is cut inside a chunk";
        uint32_t length = readBigEndian(data + at, 4);
        // The format caps a chunk at 2^31 - 1 bytes.
        if (length > 0x7fffffffu)
            return "a PNG chunk is longer than the format allows";
        if (length > size - at - 12)
            return "the PNG is cut inside a chunk";
        const unsigned char* type = data + at + 4;
        if (std::memcmp(type, "IDAT", 4) == 0)
            imageData = true;
        if (std::memcmp(type, "IEND", 4) == 0)
            return imageData ? nullptr : "the PNG has no image data";
        at += 12 + static_cast<size_t>(length);
    }
    return "the PNG is cut short before its end";
}

// The size a JPEG claims in its first start-of-frame segment.
bool jpegSize(const unsigned char* data, size_t size, uint32_t& w, uint32_t& h)
{
    size_t at = 2;
    while (at + 4 <= size) {
        if (data[at] != 0xff)
            return false;
        unsigned char marker = data[at + 1];
        if (marker == 0xff) {
            ++at;
            continue;
        }
        if (marker == 0xd8 || (marker >= 0xd0 && marker <= 0xd7) || marker == 0x01) {
            at += 2;
            continue;
        }
        uint32_t length = readBigEndian(data + at + 2, 2);
        if (length < 2)
            return false;
        bool startOfFrame = marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (startOfFrame) {
            if (at + 9 > size)
                return false;
            h = readBigEndian(data + at + 5, 2);
            w = readBigEndian(data + at + 7, 2);
            return true;
        }
        if (marker == 0xd9 || marker == 0xda)
            return false;
        at += 2 + length;
    }
    return false;
}

} // namespace

TextureCache& TextureCache::instance()
{
    static TextureCache cache;
    return cache;
}

TextureCache::TextureCache()
{
#ifdef __GLIBC__
    // Pictures are the game's largest blocks and come and go with its screens. The allocator would otherwise
    // raise its threshold for mapping blocks of their own after the first of them is freed, and then keep later
    // pictures in its heap, where the holes left by one screen's pictures outlast it. Every block this large is
    // mapped on its own, so that a freed picture goes back to the system at once.
    mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
#endif
}

SDL_Surface* TextureCache::decodePicture(const unsigned char* data, size_t size, const std::string& name)
{
    if (size == 0) {
        logResourceError(name, "empty picture");
        return nullptr;
    }
    PictureKind kind = kindOf(data, size);
    uint32_t w = 0, h = 0;
    bool known = (kind == PictureKind::Png && pngSize(data, size, w, h))
        || (kind == PictureKind::Jpeg && jpegSize(data, size, w, h));
    if (kind == PictureKind::Unknown) {
        logResourceError(name, "not a PNG or JPEG picture");
        return nullptr;
    }
    if (!known) {
        logResourceError(name, "picture header is damaged");
        return nullptr;
    }
    if (w == 0 || h == 0 || w > static_cast<uint32_t>(Texture::kMaxSide)
        || h > static_cast<uint32_t>(Texture::kMaxSide)) {
        logResourceError(name, "picture size out of range");
        return nullptr;
    }
    if (const char* fault = kind == PictureKind::Png ? pngChunksFault(data, size) : nullptr) {
        logResourceError(name, fault);
        return nullptr;
    }
    SDL_RWops* stream = SDL_RWFromConstMem(data, static_cast<int>(size));
    SDL_Surface* surface
        = stream ? (kind == PictureKind::Png ? IMG_LoadPNG_RW(stream) : IMG_LoadJPG_RW(stream)) : nullptr;
    if (stream)
        SDL_RWclose(stream);
    if (!surface) {
        logResourceError(name, std::string("picture cannot be decoded: ") + IMG_GetError());
        return nullptr;
    }
    if (surface->w != static_cast<int>(w) || surface->h != static_cast<int>(h)) {
        SDL_FreeSurface(surface);
        logResourceError(name, "picture size disagrees with its header");
        return nullptr;
    }
    return surface;
}

Texture* TextureCache::addImage(const std::string& name)
{
    if (name.empty())
        return nullptr;
    auto found = textures.find(name);
    if (found != textures.end())
        return found->second.get();
    auto data = FileUtils::instance().getData(name);
    if (!data)
        return nullptr;
    SDL_Surface* surface = decodePicture(data->data(), data->size(), name);
    if (!surface)
        return nullptr;
    Texture* texture = Texture::createFromSurface(surface, name);
    SDL_FreeSurface(surface);
    if (texture)
        textures[name] = texture;
    return texture;
}

void TextureCache::addTexture(const std::string& name, Texture* texture)
{
    if (texture && !name.empty())
        textures[name] = texture;
}

Texture* TextureCache::getTextureForKey(const std::string& name) const
{
    auto found = textures.find(name);
    return found == textures.end() ? nullptr : found->second.get();
}

void TextureCache::removeAllTextures()
{
    textures.clear();
}

void TextureCache::removeUnusedTextures()
{
    // A font holds its glyph pages or page pictures for as long as it is kept: those no label uses go first, so
    // that their pictures go with the rest.
    TrueTypeFont::removeUnused();
    BitmapFont::removeUnused();
    std::erase_if(textures, [](const auto& entry) { return entry.second->getReferenceCount() == 1; });
#ifdef __GLIBC__
    // The game calls this as it changes screens, when the last screen's nodes and pictures have just been
    // freed: the allocator gives those pages back to the system instead of keeping them for later.
    malloc_trim(0);
#endif
}

std::string TextureCache::getCachedTextureInfo() const
{
    std::string info;
    size_t bytes = 0;
    char line[512];
    for (const auto& [name, texture] : textures) {
        size_t size = static_cast<size_t>(texture->getPixelsWide()) * texture->getPixelsHigh() * 4;
        bytes += size;
        std::snprintf(line, sizeof line, "\"%s\" rc=%d %d x %d = %zu KB\n", name.c_str(), texture->getReferenceCount(),
            texture->getPixelsWide(), texture->getPixelsHigh(), size / 1024);
        info += line;
    }
    std::snprintf(line, sizeof line, "TextureCache: %zu textures, %.2f MB", textures.size(), bytes / (1024.0 * 1024.0));
    return info + line;
}

} // namespace engine
