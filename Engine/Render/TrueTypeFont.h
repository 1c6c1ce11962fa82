#pragma once

#include "Render/FontSource.h"
#include "Render/GlyphAtlas.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

// A TrueType face (".ttf", or the first face of a ".ttc") at one pixel size, drawn glyph by glyph into
// an atlas as characters are first asked for. Faces are shared by file and size.
class TrueTypeFont : public FontSource {
public:
    ~TrueTypeFont() override;

    // The shared font of a file at a size; null (logged) when the file is missing or not a font.
    static TrueTypeFont* get(const std::string& fontFile, float size);
    // Forgets the fonts that no label uses.
    static void removeUnused();
    static void removeAll();

    const Glyph* glyph(char32_t code) override;
    float kerning(char32_t left, char32_t right) override;
    float lineHeight() const override { return height; }
    void upload() override { atlas.upload(); }
    // Whether the face has a picture for the character (for checking text before it is shown).
    bool hasCharacter(char32_t code) const;

    // Sizes beyond these are clamped: no size from a layout is trusted.
    static constexpr float kMinSize = 1;
    static constexpr float kMaxSize = 256;

private:
    TrueTypeFont() = default;
    bool open(const std::string& fontFile, int pixelSize);

    // The deciphered bytes of an enciphered font, null for a plain one. FreeType reads the face from here for as
    // long as it lives, so it is declared first and goes last; every size of one file shares the bytes.
    std::shared_ptr<const std::vector<uint8_t>> data;
    struct Face;
    std::unique_ptr<Face> face;
    GlyphAtlas atlas;
    std::unordered_map<char32_t, Glyph> glyphs;
    std::unordered_map<char32_t, bool> missing;
    float height = 0;
    float ascent = 0;
    bool hasKerning = false;
};

} // namespace engine
