#pragma once

#include "Core/Geometry.h"
#include "Core/Ref.h"
#include "Render/Texture.h"

#include <memory>
#include <vector>

struct SDL_Surface;

namespace engine {

// Pages of glyph pictures, white with the glyph's coverage as alpha so that a label tints them with
// its colour. Glyphs are packed in shelves; a page that fills up is followed by another. Most fonts show a
// few short texts, so the first page is small and only the pages after it are full size.
class GlyphAtlas {
public:
    static constexpr int kFirstPageSide = 256;
    static constexpr int kPageSide = 512;
    // No font may fill more pages than this; further glyphs are not drawn.
    static constexpr int kMaxPages = 16;

    GlyphAtlas() = default;
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    struct Placed {
        Texture* texture = nullptr;
        Rect rect;
    };
    // Copies an 8-bit coverage bitmap (rows of `pitch` bytes) into a page; empty when it does not fit.
    Placed add(const unsigned char* coverage, int width, int height, int pitch);
    // Sends the changed pages to their textures.
    void upload();
    size_t getPageCount() const { return pages.size(); }

private:
    struct Page {
        SDL_Surface* pixels = nullptr;
        RefPtr<Texture> texture;
        int side = 0;
        int shelfY = 0;
        int shelfHeight = 0;
        int penX = 0;
        bool dirty = false;
    };
    bool fits(const Page& page, int width, int height) const;
    bool newPage(int side);

    std::vector<std::unique_ptr<Page>> pages;
};

} // namespace engine
