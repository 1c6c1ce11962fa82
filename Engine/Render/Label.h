#pragma once

#include "Render/FontSource.h"
#include "Render/TextLayout.h"
#include "Scene/Node.h"

#include <string>

namespace engine {

class Texture;

// Text on screen, in a TrueType face, a bitmap font or a character map. Its content size is valid as
// soon as its text or any setting changes, before anything is drawn. It draws in its text colour
// times its displayed colour and opacity. A font that cannot be loaded leaves an empty label.
class Label : public Node {
public:
    enum class Kind { None, TrueType, BitmapFont, CharMap };

    Label() { setAnchorPoint({0.5f, 0.5f}); }
    static Label* create() { return make<Label>(); }
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
        const Size& dimensions = {}, TextHAlignment hAlign = TextHAlignment::Left,
        TextVAlignment vAlign = TextVAlignment::Top);
    static Label* createWithBMFont(const std::string& fontFile, const std::string& text,
        TextHAlignment hAlign = TextHAlignment::Left, float maxLineWidth = 0);
    // A number or short text drawn from a strip of equal cells starting at `startChar`.
    static Label* createWithCharMap(const std::string& pictureFile, int itemWidth, int itemHeight, int startChar);
    static Label* createWithCharMap(Texture* picture, int itemWidth, int itemHeight, int startChar);

    // Changing the font keeps the text and the settings; false (logged) when the font cannot be loaded.
    bool setTTFFont(const std::string& fontFile, float fontSize);
    bool setBMFontFilePath(const std::string& fontFile);
    bool setCharMap(const std::string& pictureFile, int itemWidth, int itemHeight, int startChar);
    Kind getKind() const { return kind; }
    const std::string& getFontFile() const { return fontFile; }
    float getFontSize() const { return fontSize; }

    // UTF-8.
    void setString(const std::string& text);
    const std::string& getString() const { return text; }
    size_t getStringLength() const { return codes.size(); }
    int getStringNumLines() const { return layout.lineCount; }

    // Lines wrap at the width when it is above 0; a height above 0 fixes the box and the text is placed
    // in it by the vertical alignment.
    void setDimensions(float width, float height);
    Size getDimensions() const { return {maxWidth, boxHeight}; }
    void setAlignment(TextHAlignment h) { setHorizontalAlignment(h); }
    void setAlignment(TextHAlignment h, TextVAlignment v);
    void setHorizontalAlignment(TextHAlignment h);
    void setVerticalAlignment(TextVAlignment v);
    TextHAlignment getHorizontalAlignment() const { return hAlign; }
    TextVAlignment getVerticalAlignment() const { return vAlign; }
    // The font's own; 0 without a font.
    float getLineHeight() const { return font ? font->lineHeight() : 0; }

    void setTextColor(Color4B color) { textColor = color; }
    Color4B getTextColor() const { return textColor; }
    // A copy of the text drawn behind it, moved by `offset` (y up).
    void enableShadow(Color4B color = {0, 0, 0, 128}, Size offset = {2, -2});
    void disableShadow() { shadow = false; }

    // The text's own extent, ignoring the box.
    float getTextWidth() const { return layout.textWidth; }

    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    void relayout();
    void submit(Renderer& renderer, const Transform& toWorld, Vec2 shift, Color4B color);

    Kind kind = Kind::None;
    RefPtr<FontSource> font;
    std::string fontFile;
    float fontSize = 0;
    std::string text;
    std::u32string codes;
    float maxWidth = 0;
    float boxHeight = 0;
    TextHAlignment hAlign = TextHAlignment::Left;
    TextVAlignment vAlign = TextVAlignment::Top;
    Color4B textColor{255, 255, 255, 255};
    bool shadow = false;
    Color4B shadowColor{0, 0, 0, 128};
    Size shadowOffset{2, -2};
    TextLayout layout;
};

} // namespace engine
