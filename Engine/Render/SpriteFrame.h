#pragma once

#include "Core/Geometry.h"
#include "Core/Ref.h"
#include "Render/Texture.h"

#include <string>

namespace engine {

// A region of a picture shown as one image. `rect` is in the picture's pixels from its top left, in
// the image's own orientation. A rotated region is stored turned a quarter clockwise, so it covers
// rect.height × rect.width pixels there. Packers trim transparent borders: `originalSize` is the image
// before trimming and `offset` moves the trimmed centre from the original centre (y up).
class SpriteFrame : public Ref {
public:
    static SpriteFrame* create(Texture* texture, const Rect& rect);
    static SpriteFrame* create(
        Texture* texture, const Rect& rect, bool rotated, const Vec2& offset, const Size& originalSize);
    // The whole picture of a file as one frame; null when it cannot be loaded.
    static SpriteFrame* createFromFile(const std::string& fileName);

    Texture* getTexture() const { return texture.get(); }
    const Rect& getRect() const { return rect; }
    bool isRotated() const { return rotated; }
    const Vec2& getOffset() const { return offset; }
    const Size& getOriginalSize() const { return originalSize; }

    SpriteFrame* clone() const;

private:
    RefPtr<Texture> texture;
    Rect rect;
    bool rotated = false;
    Vec2 offset;
    Size originalSize;
};

} // namespace engine
