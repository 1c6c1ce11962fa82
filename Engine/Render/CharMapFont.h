#pragma once

#include "Render/FontSource.h"
#include "Render/Texture.h"

#include <string>
#include <unordered_map>

namespace engine {

// A strip (or grid, read row by row) of equal cells holding consecutive characters from `startChar`,
// as in a picture of ". / 0 1 2 ... 9" for numbers.
class CharMapFont : public FontSource {
public:
    // Null when the picture cannot be loaded or a cell size is out of range (logged).
    static CharMapFont* create(const std::string& pictureFile, int itemWidth, int itemHeight, int startChar);
    static CharMapFont* create(Texture* picture, int itemWidth, int itemHeight, int startChar);

    const Glyph* glyph(char32_t code) override;
    float lineHeight() const override { return static_cast<float>(itemHeight); }

private:
    RefPtr<Texture> picture;
    int itemWidth = 0;
    int itemHeight = 0;
    int columns = 0;
    int cells = 0;
    char32_t startChar = 0;
    std::unordered_map<char32_t, Glyph> glyphs;
};

} // namespace engine
