/*
 * Builds frames through the five-argument create, which fills in every field for the shorter forms
 * and for clone.
 */
#include "Render/SpriteFrame.h"

#include "Render/Texture.h"
#include "Render/TextureCache.h"

namespace engine {

SpriteFrame* SpriteFrame::create(Texture* texture, const Rect& rect)
{
    // An untrimmed frame: the original size equals the region and the offset is zero.
    return create(texture, rect, false, {}, rect.size);
}

SpriteFrame* SpriteFrame::create(
    Texture* texture, const Rect& rect, bool rotated, const Vec2& offset, const Size& originalSize)
{
    auto* frame = make<SpriteFrame>();
    frame->texture = texture;
    frame->rect = rect;
    frame->rotated = rotated;
    frame->offset = offset;
    frame->originalSize = originalSize;
    return frame;
}

SpriteFrame* SpriteFrame::createFromFile(const std::string& fileName)
{
    Texture* texture = TextureCache::instance().addImage(fileName);
    if (!texture)
        return nullptr;
    return create(texture, Rect{{0, 0}, texture->getContentSize()});
}

SpriteFrame* SpriteFrame::clone() const
{
    // The copy is a separate object that shares the texture, so no pixels are duplicated.
    return create(texture.get(), rect, rotated, offset, originalSize);
}

} // namespace engine
