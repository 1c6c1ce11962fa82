/*
 * Holds a region of a texture with its trim data and draws it as two textured triangles. The
 * setters end in the three-argument setTextureRect, which records the region and resets the
 * content size. Drawing works out where the trimmed picture lies in node space, stretches it to
 * the content size, skips it when it falls outside the viewport, and pairs its corners with
 * texture coordinates.
 */
#include "Render/Sprite.h"

#include "Core/Log.h"
#include "Render/SpriteFrameCache.h"
#include "Render/Texture.h"
#include "Render/TextureCache.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

Sprite* Sprite::create(const std::string& fileName)
{
    auto* sprite = create();
    sprite->setTexture(fileName);
    return sprite;
}

Sprite* Sprite::create(const std::string& fileName, const Rect& rect)
{
    auto* sprite = create();
    // When the file cannot be loaded the rectangle is not applied either, so the region stays
    // empty and draw returns early.
    if (Texture* t = TextureCache::instance().addImage(fileName)) {
        sprite->texture = t;
        sprite->setTextureRect(rect);
    }
    return sprite;
}

Sprite* Sprite::createWithTexture(Texture* texture)
{
    auto* sprite = create();
    sprite->setTexture(texture);
    return sprite;
}

Sprite* Sprite::createWithTexture(Texture* texture, const Rect& rect, bool rotated)
{
    auto* sprite = create();
    sprite->texture = texture;
    sprite->setTextureRect(rect, rotated, rect.size);
    return sprite;
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame)
{
    auto* sprite = create();
    sprite->setSpriteFrame(frame);
    return sprite;
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& frameName)
{
    auto* sprite = create();
    sprite->setSpriteFrame(frameName);
    return sprite;
}

void Sprite::setTexture(const std::string& fileName)
{
    // A null from the cache is passed on and empties the sprite, whereas an unknown frame name
    // leaves the old picture in place.
    setTexture(TextureCache::instance().addImage(fileName));
}

void Sprite::setTexture(Texture* t)
{
    texture = t;
    frame.reset();
    Size whole = t ? t->getContentSize() : Size{};
    setTextureRect(Rect{{0, 0}, whole}, false, whole);
}

void Sprite::setTextureRect(const Rect& rect)
{
    setTextureRect(rect, false, rect.size);
}

void Sprite::setTextureRect(const Rect& rect, bool isRotated, const Size& untrimmedSize)
{
    textureRect = rect;
    rotated = isRotated;
    // A plain rectangle has no trim offset, so a caller that has one must set it after this call,
    // as setSpriteFrame does.
    frameOffset = {};
    originalSize = untrimmedSize;
    // This also undoes any stretch, since the content size matches the original size again.
    Node::setContentSize(untrimmedSize);
}

void Sprite::setSpriteFrame(SpriteFrame* newFrame)
{
    if (!newFrame)
        return;
    // Keeps the new frame alive through the calls below, until the member takes its own reference.
    RefPtr<SpriteFrame> hold(newFrame);
    texture = newFrame->getTexture();
    setTextureRect(newFrame->getRect(), newFrame->isRotated(), newFrame->getOriginalSize());
    frameOffset = newFrame->getOffset();
    frame = newFrame;
}

void Sprite::setSpriteFrame(const std::string& frameName)
{
    SpriteFrame* found = SpriteFrameCache::instance().getSpriteFrameByName(frameName);
    if (!found) {
        logResourceError(frameName, "no such sprite frame");
        return;
    }
    setSpriteFrame(found);
}

SpriteFrame* Sprite::getSpriteFrame() const
{
    // Built from the current fields rather than the stored frame, so it also works after
    // setTexture or setTextureRect.
    return SpriteFrame::create(texture.get(), textureRect, rotated, frameOffset, originalSize);
}

bool Sprite::isFrameDisplayed(SpriteFrame* other) const
{
    // A clone of the shown frame matches too, because texture and rectangle are compared, not the
    // frame objects; rotation and offset play no part.
    return other && other->getTexture() == texture.get() && other->getRect() == textureRect;
}

Rect Sprite::pictureRect() const
{
    Size trimmed = textureRect.size;
    // Centres the trimmed picture in the original, then shifts it: 64 × 96 trimmed from 70 × 100
    // with offset (2, -1) starts at (3 + 2, 2 - 1) = (5, 1).
    return {(originalSize.width - trimmed.width) / 2 + frameOffset.x,
        (originalSize.height - trimmed.height) / 2 + frameOffset.y, trimmed.width, trimmed.height};
}

bool Sprite::isInView(Renderer& renderer, const Transform& toWorld, const Rect& local)
{
    SDL_Rect viewport{0, 0, 0, 0};
    SDL_RenderGetViewport(renderer.getDevice(), &viewport);
    // Without a usable viewport size nothing can be ruled out, so the rectangle counts as visible.
    if (viewport.w <= 0 || viewport.h <= 0)
        return true;
    Transform m = renderer.getView() * toWorld;
    Vec2 corners[4] = {m.apply(local.origin), m.apply({local.getMaxX(), local.getMinY()}),
        m.apply({local.getMaxX(), local.getMaxY()}), m.apply({local.getMinX(), local.getMaxY()})};
    // Tests the bounding box of the transformed corners: a rotated rectangle that just misses the
    // viewport may pass, but one that touches it is not dropped.
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const Vec2& c : corners) {
        x0 = std::min(x0, c.x), x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
    }
    return x1 >= 0 && y1 >= 0 && x0 <= static_cast<float>(viewport.w) && y0 <= static_cast<float>(viewport.h);
}

void Sprite::draw(Renderer& renderer, const Transform& toWorld)
{
    if (textureRect.size.width <= 0 || textureRect.size.height <= 0)
        return;
    uint8_t opacity = getDisplayedOpacity();
    if (opacity == 0)
        return;
    Rect local = pictureRect();
    // A content size other than the original stretches the picture with it.
    const Size& content = getContentSize();
    if (originalSize.width > 0 && originalSize.height > 0 && !(content == originalSize)) {
        // Origin and size scale together, so the trimmed margins stretch as well: 70 × 100 shown
        // at 140 × 100 turns {5, 1, 64, 96} into {10, 1, 128, 96}.
        float sx = content.width / originalSize.width, sy = content.height / originalSize.height;
        local = {local.origin.x * sx, local.origin.y * sy, local.size.width * sx, local.size.height * sy};
    }
    if (!isInView(renderer, toWorld, local))
        return;
    Color3B c = getDisplayedColor();
    Color4B color{c.r, c.g, c.b, opacity};
    // Reached when a region was set without a texture, as by createWithTexture(nullptr, rect); the
    // area is then filled with the sprite's colour.
    if (!texture) {
        renderer.drawSolidRect(toWorld, local, color);
        return;
    }

    // Corners of the image in its own pixels (y down), in the order bottom left, bottom right, top
    // right, top left of node space; flipping mirrors them within the image.
    float w = textureRect.size.width, h = textureRect.size.height;
    Vec2 image[4] = {{0, h}, {w, h}, {w, 0}, {0, 0}};
    for (Vec2& p : image) {
        if (flipX)
            p.x = w - p.x;
        if (flipY)
            p.y = h - p.y;
    }
    float texW = static_cast<float>(texture->getPixelsWide()), texH = static_cast<float>(texture->getPixelsHigh());
    // For a rotated 64 × 96 image stored at (64, 0), the image's top left (0, 0) maps to (160, 0)
    // and its bottom right (64, 96) to (64, 64), which spans the 96 × 64 stored region.
    auto uvOf = [&](Vec2 p) {
        // A rotated region holds the image turned a quarter clockwise: its columns are the image's rows.
        Vec2 t = rotated ? Vec2{textureRect.origin.x + (h - p.y), textureRect.origin.y + p.x}
                         : Vec2{textureRect.origin.x + p.x, textureRect.origin.y + p.y};
        return Vec2{t.x / texW, t.y / texH};
    };
    // Must keep the corner order of `image`, since the two arrays are paired by index below.
    Vec2 node[4] = {local.origin, {local.getMaxX(), local.getMinY()}, {local.getMaxX(), local.getMaxY()},
        {local.getMinX(), local.getMaxY()}};
    Vertex quad[4];
    for (int i = 0; i < 4; ++i)
        quad[i] = {toWorld.apply(node[i]), color, uvOf(image[i])};
    static const int indices[6] = {0, 1, 2, 0, 2, 3};
    renderer.drawTriangles(texture.get(), blend, quad, 4, indices, 6);
}

} // namespace engine
