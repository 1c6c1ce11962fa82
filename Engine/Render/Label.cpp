/*
 * Turns a string and a font into placed glyphs, then into textured triangles. Changes to the text,
 * font, box or alignment end in relayout(), which rebuilds `layout` and the content size at once;
 * colours and the shadow are read only when drawing and need no new layout. draw() culls, uploads
 * fresh glyphs and calls submit() once for the text, and once before it for a shadow. `codes` is
 * the decoded form of `text`, so the two have to change together.
 */
#include "Render/Label.h"

#include "Render/BitmapFont.h"
#include "Render/CharMapFont.h"
#include "Render/Renderer.h"
#include "Render/Sprite.h"
#include "Render/Texture.h"
#include "Render/TrueTypeFont.h"

#include <cmath>
#include <vector>

namespace engine {

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
    const Size& dimensions, TextHAlignment hAlign, TextVAlignment vAlign)
{
    // The fields are filled directly instead of through the setters, so that the text is laid out
    // once, by setTTFFont(), with everything in place.
    auto* label = create();
    label->maxWidth = dimensions.width;
    label->boxHeight = dimensions.height;
    label->hAlign = hAlign;
    label->vAlign = vAlign;
    label->text = text;
    label->codes = decodeUtf8(text);
    label->setTTFFont(fontFile, fontSize);
    return label;
}

Label* Label::createWithBMFont(
    const std::string& fontFile, const std::string& text, TextHAlignment hAlign, float maxLineWidth)
{
    auto* label = create();
    label->maxWidth = maxLineWidth;
    label->hAlign = hAlign;
    label->text = text;
    label->codes = decodeUtf8(text);
    label->setBMFontFilePath(fontFile);
    return label;
}

Label* Label::createWithCharMap(const std::string& pictureFile, int itemWidth, int itemHeight, int startChar)
{
    auto* label = create();
    label->setCharMap(pictureFile, itemWidth, itemHeight, startChar);
    return label;
}

Label* Label::createWithCharMap(Texture* picture, int itemWidth, int itemHeight, int startChar)
{
    auto* label = create();
    if (CharMapFont* charMap = CharMapFont::create(picture, itemWidth, itemHeight, startChar)) {
        label->font = charMap;
        label->kind = Kind::CharMap;
        label->fontFile = picture->getName();
    }
    label->relayout();
    return label;
}

bool Label::setTTFFont(const std::string& file, float size)
{
    fontFile = file;
    fontSize = size;
    TrueTypeFont* face = TrueTypeFont::get(file, size);
    // The old font is let go even when the new one failed to load; the label then has no font and
    // relayout() empties it. The text and settings stay, so a later successful call brings the
    // text back.
    font = face;
    kind = face ? Kind::TrueType : Kind::None;
    relayout();
    return face != nullptr;
}

bool Label::setBMFontFilePath(const std::string& file)
{
    fontFile = file;
    BitmapFont* bitmap = BitmapFont::get(file);
    font = bitmap;
    kind = bitmap ? Kind::BitmapFont : Kind::None;
    fontSize = bitmap ? bitmap->lineHeight() : 0;
    relayout();
    return bitmap != nullptr;
}

bool Label::setCharMap(const std::string& pictureFile, int itemWidth, int itemHeight, int startChar)
{
    fontFile = pictureFile;
    CharMapFont* charMap = CharMapFont::create(pictureFile, itemWidth, itemHeight, startChar);
    font = charMap;
    kind = charMap ? Kind::CharMap : Kind::None;
    fontSize = static_cast<float>(itemHeight);
    relayout();
    return charMap != nullptr;
}

void Label::setString(const std::string& newText)
{
    if (newText == text)
        return;
    text = newText;
    codes = decodeUtf8(text);
    relayout();
}

void Label::setDimensions(float width, float height)
{
    // NaN, infinite and negative sizes become 0, which means no wrapping for the width and no
    // fixed box for the height.
    maxWidth = std::isfinite(width) ? std::max(width, 0.f) : 0;
    boxHeight = std::isfinite(height) ? std::max(height, 0.f) : 0;
    relayout();
}

void Label::setAlignment(TextHAlignment h, TextVAlignment v)
{
    hAlign = h;
    vAlign = v;
    relayout();
}

void Label::setHorizontalAlignment(TextHAlignment h)
{
    hAlign = h;
    relayout();
}

void Label::setVerticalAlignment(TextVAlignment v)
{
    vAlign = v;
    relayout();
}

void Label::enableShadow(Color4B color, Size offset)
{
    shadow = true;
    shadowColor = color;
    shadowOffset = offset;
}

void Label::relayout()
{
    if (!font) {
        // The layout refers to glyphs by pointer, so one made with an earlier font must not
        // outlive the change. The content size falls back to the bare box.
        layout = {};
        setContentSize({maxWidth, boxHeight});
        return;
    }
    TextLayout::Settings settings;
    settings.maxWidth = maxWidth;
    settings.boxHeight = boxHeight;
    settings.hAlign = hAlign;
    settings.vAlign = vAlign;
    layout = TextLayout::make(*font, codes, settings);
    setContentSize(layout.size);
}

void Label::submit(Renderer& renderer, const Transform& toWorld, Vec2 shift, Color4B color)
{
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    Texture* batch = nullptr;
    // Sends the quads gathered so far. Captures by reference, so it uses whatever `batch` holds at
    // the moment of the call.
    auto flush = [&] {
        if (!vertices.empty())
            renderer.drawTriangles(batch, BlendMode::Alpha, vertices.data(), static_cast<int>(vertices.size()),
                indices.data(), static_cast<int>(indices.size()));
        vertices.clear();
        indices.clear();
    };
    for (const TextLayout::Placed& placed : layout.glyphs) {
        const Glyph& g = *placed.glyph;
        // Consecutive glyphs on one texture share a draw call. The flush comes before `batch`
        // changes, or the gathered quads would be drawn with the next glyph's texture. On the
        // first glyph nothing is gathered and the flush does nothing.
        if (g.texture != batch) {
            flush();
            batch = g.texture;
        }
        // The texture is used without a test: layout.glyphs must hold only glyphs that have one.
        float texW = static_cast<float>(g.texture->getPixelsWide());
        float texH = static_cast<float>(g.texture->getPixelsHigh());
        float u0 = g.rect.getMinX() / texW, u1 = g.rect.getMaxX() / texW;
        float v0 = g.rect.getMinY() / texH, v1 = g.rect.getMaxY() / texH;
        // Node space has y up and the texture has v down, so the top edge y1 takes v0 and the
        // bottom edge y0 takes v1.
        float x0 = placed.topLeft.x + shift.x, y1 = placed.topLeft.y + shift.y;
        float x1 = x0 + g.rect.size.width, y0 = y1 - g.rect.size.height;
        // Indices count from the start of the current batch: the second quad in it has base 4 and
        // gives 4, 5, 6, 4, 6, 7.
        int base = static_cast<int>(vertices.size());
        vertices.push_back({toWorld.apply({x0, y0}), color, {u0, v1}});
        vertices.push_back({toWorld.apply({x1, y0}), color, {u1, v1}});
        vertices.push_back({toWorld.apply({x1, y1}), color, {u1, v0}});
        vertices.push_back({toWorld.apply({x0, y1}), color, {u0, v0}});
        for (int i : {0, 1, 2, 0, 2, 3})
            indices.push_back(base + i);
    }
    flush();
}

void Label::draw(Renderer& renderer, const Transform& toWorld)
{
    if (layout.glyphs.empty())
        return;
    uint8_t opacity = getDisplayedOpacity();
    if (opacity == 0 || textColor.a == 0)
        return;
    // Glyphs may hang out of the box a little (descenders, italics): test a margin of a line around it.
    float margin = getLineHeight();
    const Size& size = getContentSize();
    if (!Sprite::isInView(renderer, toWorld, {-margin, -margin, size.width + 2 * margin, size.height + 2 * margin}))
        return;
    // Must come before submit(), which draws from the glyph textures. Waiting until the view test
    // has passed spares the work for labels off screen.
    font->upload();
    Color3B c = getDisplayedColor();
    // Multiplies channels as fractions of 255, rounding down: opacity 128 with a tint alpha of 128
    // gives 128 * 128 / 255 = 64.
    auto mix = [&](Color4B tint) {
        return Color4B{static_cast<uint8_t>(c.r * tint.r / 255), static_cast<uint8_t>(c.g * tint.g / 255),
            static_cast<uint8_t>(c.b * tint.b / 255), static_cast<uint8_t>(opacity * tint.a / 255)};
    };
    // Drawn first so that the text covers it.
    if (shadow)
        submit(renderer, toWorld, {shadowOffset.width, shadowOffset.height}, mix(shadowColor));
    submit(renderer, toWorld, {}, mix(textColor));
}

} // namespace engine
