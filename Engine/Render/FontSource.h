#pragma once

#include "Core/Geometry.h"
#include "Core/Ref.h"

namespace engine {

class Texture;

// One character's picture and metrics, in pixels. A glyph without a texture (a space) only advances.
struct Glyph {
    Texture* texture = nullptr;
    Rect rect; // In the texture, from its top left.
    float offsetX = 0; // From the pen to the picture's left edge.
    float offsetY = 0; // From the line's top down to the picture's top edge.
    float advance = 0; // Pen movement after the character.
};

// Where a label's characters come from: a TrueType face at a size, a bitmap font or a character map.
class FontSource : public Ref {
public:
    // Null when the font has no such character; a missing character takes no room.
    virtual const Glyph* glyph(char32_t code) = 0;
    virtual float kerning(char32_t /*left*/, char32_t /*right*/) { return 0; }
    virtual float lineHeight() const = 0;
    // Puts newly drawn glyphs onto their textures before the label submits its quads.
    virtual void upload() { }
};

} // namespace engine
