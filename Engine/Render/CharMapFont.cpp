/*
 * Maps consecutive character codes to equal cells of one picture. The create() functions check the
 * sizes and work out how many whole cells fit; glyph() then computes a cell's place from its code
 * on first request and remembers it.
 */
#include "Render/CharMapFont.h"

#include "Core/Log.h"
#include "Render/Texture.h"
#include "Render/TextureCache.h"

namespace engine {

CharMapFont* CharMapFont::create(const std::string& pictureFile, int itemWidth, int itemHeight, int startChar)
{
    Texture* picture = TextureCache::instance().addImage(pictureFile);
    if (!picture)
        return nullptr;
    if (itemWidth <= 0 || itemHeight <= 0 || itemWidth > picture->getPixelsWide()
        || itemHeight > picture->getPixelsHigh()) {
        logResourceError(pictureFile,
            "character cells of " + std::to_string(itemWidth) + " x " + std::to_string(itemHeight)
                + " do not fit the picture");
        return nullptr;
    }
    return create(picture, itemWidth, itemHeight, startChar);
}

CharMapFont* CharMapFont::create(Texture* picture, int itemWidth, int itemHeight, int startChar)
{
    if (!picture || itemWidth <= 0 || itemHeight <= 0 || startChar < 0)
        return nullptr;
    auto* font = make<CharMapFont>();
    font->picture = picture;
    font->itemWidth = itemWidth;
    font->itemHeight = itemHeight;
    // Whole cells only: a leftover strip at the right or bottom is ignored. A cell larger than the
    // picture gives zero cells, so glyph() refuses every code before it would divide by zero
    // columns.
    font->columns = picture->getPixelsWide() / itemWidth;
    font->cells = font->columns * (picture->getPixelsHigh() / itemHeight);
    font->startChar = static_cast<char32_t>(startChar);
    return font;
}

const Glyph* CharMapFont::glyph(char32_t code)
{
    // The first test keeps the unsigned subtraction from wrapping round.
    if (code < startChar || code - startChar >= static_cast<char32_t>(cells))
        return nullptr;
    auto found = glyphs.find(code);
    if (found != glyphs.end())
        return &found->second;
    // With 5 columns, index 7 is column 2 of row 1.
    int index = static_cast<int>(code - startChar);
    Glyph g;
    g.texture = picture.get();
    g.rect = Rect(static_cast<float>(index % columns * itemWidth), static_cast<float>(index / columns * itemHeight),
        static_cast<float>(itemWidth), static_cast<float>(itemHeight));
    g.advance = static_cast<float>(itemWidth);
    // Growth of an unordered_map does not move its elements, so glyph pointers handed out earlier
    // stay valid.
    return &(glyphs[code] = g);
}

} // namespace engine
