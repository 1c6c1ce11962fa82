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
                                          U"\uff3d\uff5d\u300d\u300f\u300b\u3009\u3011\u3015\u3017\u201d\u2019"
                                          U"\u2026\u30fc";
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

// What a line may not be broken inside: one space, one character that stands alone with the closing marks after
// it, or a word. An explicit break is a run of its own, without pieces.
struct Run {
    std::vector<Piece> pieces;
    bool space = false;
    bool lineBreak = false;
    float width = 0;

    // A character that stands alone, alone but for its closing marks.
    bool isOneCharacter() const
    {
        if (pieces.empty() || !standsAlone(pieces.front().code))
            return false;
        return std::all_of(pieces.begin() + 1, pieces.end(), [](const Piece& p) { return closesBefore(p.code); });
    }
};

std::vector<Run> runsOf(FontSource& font, const std::u32string& text)
{
    std::vector<Run> runs;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '\n') {
            runs.push_back({{}, false, true, 0});
            ++i;
            continue;
        }
        Run run;
        size_t end = i;
        do {
            char32_t code = text[end];
            if (const Glyph* g = font.glyph(code)) {
                run.pieces.push_back({g, code, g->advance});
                run.width += g->advance;
            }
            ++end;
        } while (end < text.size() && !isSpace(text[end - 1]) && text[end] != '\n' && !isSpace(text[end])
            && (closesBefore(text[end]) || (!standsAlone(text[end - 1]) && !standsAlone(text[end]))));
        run.space = isSpace(text[i]);
        i = end;
        if (!run.pieces.empty())
            runs.push_back(std::move(run));
    }
    return runs;
}

struct Line {
    std::vector<std::pair<Piece, float>> pieces; // With each piece's pen position.
    std::vector<size_t> runs; // The runs that went on the line, whole or in part.
    float width = 0; // Up to the end of the last character that is not a space.
    bool wrapped = false; // Begun by wrapping, not by an explicit break.
};

// Places the runs on lines of `maxWidth` (0: no wrapping), breaking also before each run of `breakBefore`.
std::vector<Line> placeRuns(
    FontSource& font, const std::vector<Run>& runs, float maxWidth, const std::vector<size_t>& breakBefore)
{
    std::vector<Line> lines(1);
    float pen = 0;
    char32_t previous = 0;
    auto newLine = [&](bool byWrapping) {
        lines.emplace_back();
        lines.back().wrapped = byWrapping;
        pen = 0;
        previous = 0;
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

    for (size_t r = 0; r < runs.size(); ++r) {
        const Run& run = runs[r];
        if (run.lineBreak) {
            newLine(false);
            continue;
        }
        if (maxWidth > 0 && !run.space) {
            const bool forced = std::find(breakBefore.begin(), breakBefore.end(), r) != breakBefore.end();
            if (pen > 0 && (forced || pen + run.width > maxWidth) && lines.back().width > 0)
                newLine(true);
            lines.back().runs.push_back(r);
            for (const Piece& p : run.pieces) {
                // A word wider than the line goes on letter by letter.
                if (pen > 0 && pen + p.advance > maxWidth && lines.back().width > 0 && run.width > maxWidth) {
                    newLine(true);
                    lines.back().runs.push_back(r);
                }
                place(p);
            }
        } else {
            // Spaces never start a wrapped line.
            if (run.space && lines.back().wrapped && lines.back().pieces.empty())
                continue;
            lines.back().runs.push_back(r);
            for (const Piece& p : run.pieces)
                place(p);
        }
    }
    return lines;
}

// A paragraph does not end on a line of one character when the character before it, at the end of the line
// above, can come down with it: the runs before which the lines break for that.
std::vector<size_t> carriedDown(const std::vector<Run>& runs, const std::vector<Line>& lines, float maxWidth)
{
    std::vector<size_t> breaks;
    for (size_t n = 1; n < lines.size(); ++n) {
        const Line& last = lines[n];
        const bool endsParagraph = n + 1 == lines.size() || !lines[n + 1].wrapped;
        if (!endsParagraph || !last.wrapped || last.runs.size() != 1)
            continue;
        const size_t lone = last.runs.front();
        const Line& above = lines[n - 1];
        if (!runs[lone].isOneCharacter() || above.runs.empty() || above.runs.back() + 1 != lone)
            continue;
        const Run& before = runs[lone - 1];
        // The two must fit a line; a character that already starts the line above changes nothing by coming down.
        if (before.isOneCharacter() && before.width + runs[lone].width <= maxWidth)
            breaks.push_back(lone - 1);
    }
    return breaks;
}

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

    const std::vector<Run> runs = runsOf(font, text);
    std::vector<Line> lines = placeRuns(font, runs, maxWidth, {});
    if (maxWidth > 0) {
        const std::vector<size_t> breaks = carriedDown(runs, lines, maxWidth);
        if (!breaks.empty())
            lines = placeRuns(font, runs, maxWidth, breaks);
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
