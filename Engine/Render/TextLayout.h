#pragma once

#include "Core/Geometry.h"

#include <string>
#include <vector>

namespace engine {

class FontSource;
struct Glyph;

enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };

// UTF-8 to code points; a malformed sequence becomes U+FFFD so that bad text still shows something.
std::u32string decodeUtf8(const std::string& text);

// Where each character of a text goes. Lines break at '\n', and also before a word that would pass
// `maxWidth` (when it is above 0). A word is a run of letters between spaces, Hangul included, so Korean
// and English break between words; Chinese and Japanese characters each stand alone, so those texts break
// between any two of them.
// Closing punctuation keeps to what it follows, so no line starts with it. A paragraph does not end on a
// line of one such character when the character before it can come down with it. A word longer than a whole
// line is broken between its letters.
struct TextLayout {
    struct Placed {
        const Glyph* glyph = nullptr;
        Vec2 topLeft; // In the label's space (y up): the top left corner of the glyph's picture.
        int line = 0;
    };

    struct Settings {
        float maxWidth = 0; // 0: lines only break at '\n'.
        float boxHeight = 0; // 0: as high as the text.
        TextHAlignment hAlign = TextHAlignment::Left;
        TextVAlignment vAlign = TextVAlignment::Top;
    };

    std::vector<Placed> glyphs;
    Size size; // The label's content size: the box when one is set, else the text's extent.
    int lineCount = 0;
    float textWidth = 0; // The widest line.

    static TextLayout make(FontSource& font, const std::u32string& text, const Settings& settings);
};

} // namespace engine
