// Any bytes as a bitmap font and as a TrueType face, each asked for a line of characters of the three
// languages and its kerning.
#include "FuzzSupport.h"

#include "Render/BitmapFont.h"
#include "Render/TrueTypeFont.h"

namespace {

const char32_t kText[] = U"0123456789 Quill,mar! \u4e2d\u6587 \ud55c\uad6d\uc5b4";

void ask(engine::FontSource& font)
{
    char32_t before = 0;
    for (char32_t code : kText) {
        font.glyph(code);
        font.kerning(before, code);
        before = code;
    }
    font.upload();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::start();
    fuzz::putResource("res/Play/fuzz.fnt", data, size);
    fuzz::putResource("res/Play/fuzz.ttf", data, size);
    if (engine::BitmapFont* font = engine::BitmapFont::get("res/Play/fuzz.fnt"))
        ask(*font);
    for (float pixels : {12.0f, 40.0f})
        if (engine::TrueTypeFont* font = engine::TrueTypeFont::get("res/Play/fuzz.ttf", pixels))
            ask(*font);
    engine::BitmapFont::removeAll();
    engine::TrueTypeFont::removeAll();
    fuzz::forgetLoaded();
    return 0;
}
