#pragma once

#include "Render/FontSource.h"
#include "Render/Texture.h"

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

// A font drawn in advance: pictures of characters cut from pages, described by a text file of lines
// "keyword key=value ...":
//
//     common lineHeight=36 base=29
//     page id=0 file="digits.png"                 named relative to the font file's folder
//     char id=48 x=0 y=0 width=20 height=28 xoffset=0 yoffset=4 xadvance=21 page=0
//     strip page=0 x=0 y=32 width=20 height=28 chars="0123456789x"   equal cells left to right
//     kerning first=65 second=86 amount=-2
//
// "info" and "chars" lines are allowed and ignored. Fonts are shared by file name.
class BitmapFont : public FontSource {
public:
    // Null (logged) when the file, or a page picture, is missing or malformed.
    static BitmapFont* get(const std::string& fontFile);
    static void removeUnused();
    static void removeAll();

    const Glyph* glyph(char32_t code) override;
    float kerning(char32_t left, char32_t right) override;
    float lineHeight() const override { return height; }

    // The description without its pictures; the error names the line.
    struct Description {
        struct Char {
            char32_t code = 0;
            int page = 0;
            Rect rect;
            float offsetX = 0, offsetY = 0, advance = 0;
        };
        float lineHeight = 0;
        std::vector<std::pair<int, std::string>> pages;
        std::vector<Char> chars;
        std::vector<std::pair<std::pair<char32_t, char32_t>, float>> kernings;
    };
    static bool parse(const std::string& text, Description& out, std::string& error);

    static constexpr int kMaxPages = 16;
    static constexpr size_t kMaxChars = 65536;

private:
    BitmapFont() = default;
    bool load(const std::string& fontFile);

    std::vector<RefPtr<Texture>> pages;
    std::unordered_map<char32_t, Glyph> glyphs;
    std::unordered_map<uint64_t, float> kernings;
    float height = 0;
};

} // namespace engine
