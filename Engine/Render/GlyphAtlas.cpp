/*
 * Packs glyph bitmaps into SDL surfaces held in memory and copies the changed ones to their
 * textures later. add() writes into the newest page's surface and marks it dirty; upload() has to
 * run after that and before the texture is drawn, or the new glyphs are missing from it. Both work
 * on `pages`, whose last entry is the one being filled; space left on earlier pages is not tried
 * again.
 */
#include "Render/GlyphAtlas.h"

#include "Render/Texture.h"

#include <SDL.h>

#include <vector>

namespace engine {

namespace {

constexpr int kPadding = 1; // Keeps neighbours from bleeding into each other when scaled.

} // namespace

GlyphAtlas::~GlyphAtlas()
{
    // Page does not free its surface itself, while its texture goes with the RefPtr.
    for (auto& page : pages)
        SDL_FreeSurface(page->pixels);
}

bool GlyphAtlas::fits(const Page& page, int width, int height) const
{
    // Must agree with the shelf change in add(): when only the width fails here, add() moves down
    // by the shelfHeight and padding counted below.
    if (page.penX + width + kPadding <= page.side && page.shelfY + height + kPadding <= page.side)
        return true;
    // A new shelf below the current one.
    return page.shelfY + page.shelfHeight + height + 2 * kPadding <= page.side && width + kPadding <= page.side;
}

bool GlyphAtlas::newPage(int side)
{
    if (static_cast<int>(pages.size()) >= kMaxPages)
        return false;
    auto page = std::make_unique<Page>();
    page->side = side;
    page->pixels = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!page->pixels)
        return false;
    // White even at zero alpha, so that filtering at a glyph's edge mixes in no dark colour.
    SDL_FillRect(page->pixels, nullptr, SDL_MapRGBA(page->pixels->format, 255, 255, 255, 0));
    page->texture = Texture::createFromSurface(page->pixels, "glyph atlas");
    if (!page->texture) {
        SDL_FreeSurface(page->pixels);
        return false;
    }
    page->shelfY = kPadding;
    page->penX = kPadding;
    pages.push_back(std::move(page));
    return true;
}

GlyphAtlas::Placed GlyphAtlas::add(const unsigned char* coverage, int width, int height, int pitch)
{
    if (width <= 0 || height <= 0 || width + 2 * kPadding > kPageSide || height + 2 * kPadding > kPageSide)
        return {};
    if (pages.empty() || !fits(*pages.back(), width, height)) {
        bool small = pages.empty() && width + 2 * kPadding <= kFirstPageSide && height + 2 * kPadding <= kFirstPageSide;
        if (!newPage(small ? kFirstPageSide : kPageSide))
            return {};
    }
    Page& page = *pages.back();
    // With side 256, penX 250 and width 10, 250 + 10 + 1 passes the edge; a shelf at 1 with height
    // 20 is then followed by one at 22.
    if (page.penX + width + kPadding > page.side) {
        page.shelfY += page.shelfHeight + kPadding;
        page.shelfHeight = 0;
        page.penX = kPadding;
    }
    int x = page.penX, y = page.shelfY;
    auto* base = static_cast<uint8_t*>(page.pixels->pixels);
    for (int row = 0; row < height; ++row) {
        // The surface's pitch is in bytes, so the row is found before the cast to 32-bit pixels.
        auto* out = reinterpret_cast<uint32_t*>(base + (y + row) * page.pixels->pitch) + x;
        const unsigned char* in = coverage + row * pitch;
        for (int col = 0; col < width; ++col)
            out[col] = (static_cast<uint32_t>(in[col]) << 24) | 0x00ffffffu;
    }
    page.penX += width + kPadding;
    page.shelfHeight = std::max(page.shelfHeight, height);
    page.dirty = true;
    return {page.texture.get(),
        Rect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(width), static_cast<float>(height))};
}

void GlyphAtlas::upload()
{
    for (auto& page : pages) {
        if (!page->dirty)
            continue;
        page->dirty = false;
        SDL_Texture* handle = page->texture->getHandle();
        if (!handle)
            continue;
        uint32_t format = 0;
        SDL_QueryTexture(handle, &format, nullptr, nullptr, nullptr);
        // The texture may have another pixel format than the surface, and SDL_UpdateTexture copies
        // bytes without converting them.
        if (format == SDL_PIXELFORMAT_ARGB8888) {
            SDL_UpdateTexture(handle, nullptr, page->pixels->pixels, page->pixels->pitch);
            continue;
        }
        const int side = page->side;
        std::vector<uint8_t> converted(static_cast<size_t>(side) * side * 4);
        if (SDL_ConvertPixels(side, side, SDL_PIXELFORMAT_ARGB8888, page->pixels->pixels, page->pixels->pitch, format,
                converted.data(), side * 4)
            == 0)
            SDL_UpdateTexture(handle, nullptr, converted.data(), side * 4);
    }
}

} // namespace engine
