#include "Render/TextLayout.h"

#include "Render/FontSource.h"

#include <algorithm>

namespace engine {

namespace {

constexpr char32_t kReplacement = 0xfffd;

bool isHangulJamo(char32_t c)
{
    return c >= 0x3130 && c <= 0x318f;
}

// Scripts written without spaces between words, where a line may break between any two characters. Korean is
// not one of them: its words stand between spaces, as English ones do, so Hangul counts as letters.
bool standsAlone(char32_t c)
{
    return (c >= 0x2e80 && c <= 0x9fff && !isHangulJamo(c)) // CJK radicals, punctuation, kana, ideographs
        || (c >= 0xf900 && c <= 0xfaff) // CJK compatibility ideographs
        || (c >= 0xff00 && c <= 0xffef) // full-width forms
        || (c >= 0x20000 && c <= 0x2fa1f);
}

// Closing punctuation stays at the end of the line with what it closes, never starting the next one.
bool closesBefore(char32_t c)
{
    static const std::u32string closing = U",.!?;:)]}%\u3001\u3002\uff0c\uff0e\uff01\uff1f\uff1b\uff1a\uff09"
                                          U"\u300d\u300f\u300b\u3009\u3011\u201d\u2019\u2026\u30fc";
    return closing.find(c) != std::u32string::npos;
}

bool isSpace(char32_t c)
{
    return c == ' ' || c == '\t' || c == 0x3000;
}

struct Piece {
    const Glyph* glyph = nullptr;
    char32_t code = 0;
    float advance = 0;
};

} // namespace

std::u32string decodeUtf8(const std::string& text)
{
    std::u32string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        auto byte = static_cast<unsigned char>(text[i]);
        int extra = byte < 0x80 ? 0 : (byte >> 5) == 0x6 ? 1 : (byte >> 4) == 0xe ? 2 : (byte >> 3) == 0x1e ? 3 : -1;
        if (extra < 0 || i + static_cast<size_t>(extra) >= text.size() + (extra == 0 ? 1 : 0)) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        char32_t code = extra == 0 ? byte : byte & (0x3f >> extra);
        bool good = true;
        for (int k = 1; k <= extra; ++k) {
            auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
            if ((next & 0xc0) != 0x80) {
                good = false;
                break;
            }
            code = (code << 6) | (next & 0x3f);
        }
        static const char32_t smallest[4] = {0, 0x80, 0x800, 0x10000};
        if (!good || code < smallest[extra] || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        out.push_back(code);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

TextLayout TextLayout::make(FontSource& font, const std::u32string& text, const Settings& settings)
{
    TextLayout layout;
    float lineHeight = font.lineHeight();
    float maxWidth = settings.maxWidth > 0 ? settings.maxWidth : 0;

    // Lines of pieces, with each piece's pen position.
    struct Line {
        std::vector<std::pair<Piece, float>> pieces;
        float width = 0; // Up to the end of the last character that is not a space.
    };
    std::vector<Line> lines(1);
    float pen = 0;
    char32_t previous = 0;
    bool wrapped = false; // The current line began by wrapping, so spaces may not start it.
    auto newLine = [&](bool byWrapping) {
        lines.emplace_back();
        pen = 0;
        previous = 0;
        wrapped = byWrapping;
    };
    auto place = [&](const Piece& piece) {
        if (previous)
            pen += font.kerning(previous, piece.code);
        lines.back().pieces.emplace_back(piece, pen);
        pen += piece.advance;
        if (!isSpace(piece.code))
            lines.back().width = pen;
        previous = piece.code;
    };

    size_t i = 0;
    while (i < text.size()) {
        char32_t c = text[i];
        if (c == '\n') {
            newLine(false);
            ++i;
            continue;
        }
        // The next unbreakable run: one space, one character that stands alone, or a word.
        std::vector<Piece> word;
        size_t end = i;
        do {
            char32_t code = text[end];
            const Glyph* g = font.glyph(code);
            if (g)
                word.push_back({g, code, g->advance});
            ++end;
        } while (end < text.size() && !isSpace(text[end - 1]) && text[end] != '\n' && !isSpace(text[end])
            && (closesBefore(text[end]) || (!standsAlone(text[end - 1]) && !standsAlone(text[end]))));
        i = end;
        if (word.empty())
            continue;
        bool space = isSpace(word.front().code);
        if (maxWidth > 0 && !space) {
            float wordWidth = 0;
            for (const Piece& p : word)
                wordWidth += p.advance;
            if (pen > 0 && pen + wordWidth > maxWidth && lines.back().width > 0)
                newLine(true);
            for (const Piece& p : word) {
                // A word wider than the line goes on letter by letter.
                if (pen > 0 && pen + p.advance > maxWidth && lines.back().width > 0 && wordWidth > maxWidth)
                    newLine(true);
                place(p);
            }
        } else {
            // Spaces never start a wrapped line.
            if (space && wrapped && lines.back().pieces.empty())
                continue;
            for (const Piece& p : word)
                place(p);
        }
    }

    layout.lineCount = static_cast<int>(lines.size());
    for (const Line& line : lines)
        layout.textWidth = std::max(layout.textWidth, line.width);
    bool emptyText = text.empty();
    float textHeight = emptyText ? 0 : lineHeight * static_cast<float>(lines.size());
    float boxWidth = maxWidth > 0 ? maxWidth : layout.textWidth;
    float boxHeight = settings.boxHeight > 0 ? settings.boxHeight : textHeight;
    layout.size = {boxWidth, boxHeight};
    if (emptyText) {
        layout.lineCount = 0;
        return layout;
    }

    float top = boxHeight;
    if (settings.vAlign == TextVAlignment::Center)
        top = (boxHeight + textHeight) / 2;
    else if (settings.vAlign == TextVAlignment::Bottom)
        top = textHeight;
    for (size_t n = 0; n < lines.size(); ++n) {
        const Line& line = lines[n];
        float shift = 0;
        if (settings.hAlign == TextHAlignment::Center)
            shift = (boxWidth - line.width) / 2;
        else if (settings.hAlign == TextHAlignment::Right)
            shift = boxWidth - line.width;
        float lineTop = top - lineHeight * static_cast<float>(n);
        for (const auto& [piece, x] : line.pieces) {
            if (!piece.glyph->texture)
                continue;
            layout.glyphs.push_back(
                {piece.glyph, {shift + x + piece.glyph->offsetX, lineTop - piece.glyph->offsetY}, static_cast<int>(n)});
        }
    }
    return layout;
}

} // namespace engine
