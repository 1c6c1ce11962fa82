/*
 * Resolves a picture name to a sprite frame and turns that frame into textured quads. Loading
 * keeps the frame and its name together, and the draw calls do nothing while no frame is set. Both
 * public draw paths choose rectangles in image pixels (y down) and in node space (y up) and hand
 * each pair to drawPiece(), the one place that deals with mirroring, rotated atlas regions and
 * texture coordinates.
 */
#include "Ui/Picture.h"

#include "Core/Log.h"
#include "Render/Renderer.h"
#include "Render/SpriteFrameCache.h"
#include "Render/Texture.h"

#include <algorithm>

namespace engine {

bool Picture::load(const std::string& pictureName)
{
    if (pictureName.empty()) {
        clear();
        return true;
    }
    if (pictureName == name && frame)
        return true;
    SpriteFrame* found = SpriteFrameCache::instance().getFrameOrPicture(pictureName);
    // On failure the earlier frame and name stay, so the old picture goes on showing.
    if (!found)
        return false;
    setFrame(found, pictureName);
    return true;
}

void Picture::setFrame(SpriteFrame* newFrame, const std::string& pictureName)
{
    frame = newFrame;
    // A null frame drops the name too, so a non-empty name implies a frame and the shortcut in
    // load() can rely on the pair.
    name = newFrame ? pictureName : std::string();
}

void Picture::clear()
{
    frame.reset();
    name.clear();
}

Size Picture::getSize() const
{
    if (!frame)
        return {};
    const Size& original = frame->getOriginalSize();
    if (original.width > 0 && original.height > 0)
        return original;
    return frame->getRect().size;
}

void Picture::drawPiece(Renderer& renderer, const Transform& toWorld, const Rect& image, const Rect& local,
    Color4B color, bool flipX, bool flipY, float imageW, float imageH) const
{
    if (local.size.width <= 0 || local.size.height <= 0 || image.size.width <= 0 || image.size.height <= 0)
        return;
    Texture* texture = frame->getTexture();
    // For a region at (100, 50) holding a rotated 40 by 20 image, the image's top left corner maps
    // to (120, 50) and its bottom left corner to (100, 50).
    const Rect& rect = frame->getRect();
    float texW = static_cast<float>(texture->getPixelsWide()), texH = static_cast<float>(texture->getPixelsHigh());
    if (texW <= 0 || texH <= 0)
        return;
    // Image corners (y down) under the node corners bottom left, bottom right, top right, top left.
    Vec2 corners[4] = {{image.getMinX(), image.getMaxY()}, {image.getMaxX(), image.getMaxY()},
        {image.getMaxX(), image.getMinY()}, {image.getMinX(), image.getMinY()}};
    Vec2 node[4] = {local.origin, {local.getMaxX(), local.getMinY()}, {local.getMaxX(), local.getMaxY()},
        {local.getMinX(), local.getMaxY()}};
    Vertex quad[4];
    for (int i = 0; i < 4; ++i) {
        Vec2 p = corners[i];
        // Mirroring swaps texture coordinates about the whole image, not about the piece; the node
        // corners stay put.
        if (flipX)
            p.x = imageW - p.x;
        if (flipY)
            p.y = imageH - p.y;
        // A rotated region holds the image turned a quarter clockwise: its columns are the image's rows.
        Vec2 t = frame->isRotated() ? Vec2{rect.origin.x + (imageH - p.y), rect.origin.y + p.x}
                                    : Vec2{rect.origin.x + p.x, rect.origin.y + p.y};
        quad[i] = {toWorld.apply(node[i]), color, {t.x / texW, t.y / texH}};
    }
    static const int indices[6] = {0, 1, 2, 0, 2, 3};
    renderer.drawTriangles(texture, BlendMode::Alpha, quad, 4, indices, 6);
}

void Picture::draw(Renderer& renderer, const Transform& toWorld, const Rect& area, Color4B color,
    const CapInsets* insets, bool flipX, bool flipY) const
{
    if (!frame || !frame->getTexture() || color.a == 0 || area.size.width <= 0 || area.size.height <= 0)
        return;
    float w = frame->getRect().size.width, h = frame->getRect().size.height;
    if (!insets) {
        // A trimmed frame sits inside its untrimmed size; the area stands for the untrimmed picture.
        Size full = getSize();
        // With an untrimmed size of 100 by 100, a 60 by 40 rect, offset (10, 0) and an area of 200
        // by 100, the scales are 2 and 1, `at` is (30, 30), and the quad starts 60 right of and 30
        // above the area's origin, 120 by 40 in size. With flipX, `at.x` becomes 100 - 30 - 60 =
        // 10.
        float sx = area.size.width / full.width, sy = area.size.height / full.height;
        Vec2 at{(full.width - w) / 2 + frame->getOffset().x, (full.height - h) / 2 + frame->getOffset().y};
        if (flipX)
            at.x = full.width - at.x - w;
        if (flipY)
            at.y = full.height - at.y - h;
        Rect local{area.origin.x + at.x * sx, area.origin.y + at.y * sy, w * sx, h * sy};
        drawPiece(renderer, toWorld, {0, 0, w, h}, local, color, flipX, flipY, w, h);
        return;
    }
    // Margins larger than the picture or the area shrink in proportion, so that the pieces never overlap.
    CapInsets m = *insets;
    // Columns are laid out as seen on screen, and drawPiece() mirrors them afterwards. With a
    // width of 100, left 10 and right 30, the first column must be 30 wide, because mirroring
    // turns pixels 0..30 into 70..100, the original right margin.
    if (flipX)
        std::swap(m.left, m.right);
    if (flipY)
        std::swap(m.top, m.bottom);
    auto fit = [](float& a, float& b, float limit) {
        if (a + b > limit && a + b > 0) {
            float k = limit / (a + b);
            a *= k;
            b *= k;
        }
    };
    fit(m.left, m.right, w);
    fit(m.top, m.bottom, h);
    // The drawn margins start from the fitted image margins and shrink again for a small area,
    // while the sampled ones stay. With margins of 30 and 30 in an area 40 wide, each corner still
    // shows 30 pixels but is drawn 20 wide, which leaves the middle column no width.
    float dl = m.left, dr = m.right, dt = m.top, db = m.bottom;
    fit(dl, dr, area.size.width);
    fit(dt, db, area.size.height);
    float ix[4] = {0, m.left, w - m.right, w};
    float iy[4] = {0, m.top, h - m.bottom, h}; // Downward.
    float lx[4] = {area.getMinX(), area.getMinX() + dl, area.getMaxX() - dr, area.getMaxX()};
    float ly[4] = {area.getMaxY(), area.getMaxY() - dt, area.getMinY() + db, area.getMinY()}; // Top first.
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            drawPiece(renderer, toWorld, {ix[col], iy[row], ix[col + 1] - ix[col], iy[row + 1] - iy[row]},
                {lx[col], ly[row + 1], lx[col + 1] - lx[col], ly[row] - ly[row + 1]}, color, flipX, flipY, w, h);
}

void Picture::drawColumns(
    Renderer& renderer, const Transform& toWorld, const Rect& area, Color4B color, float from, float to) const
{
    if (!frame || !frame->getTexture() || color.a == 0 || to <= from)
        return;
    float w = frame->getRect().size.width, h = frame->getRect().size.height;
    // Both rectangles are cut by the same fractions, so the visible part keeps its scale: 0 to 0.5
    // of an 80 pixel picture over an area 200 wide draws pixels 0..40 over the first 100 units.
    // The fractions are not clamped here, so callers keep them within 0 and 1.
    drawPiece(renderer, toWorld, {from * w, 0, (to - from) * w, h},
        {area.origin.x + from * area.size.width, area.origin.y, (to - from) * area.size.width, area.size.height}, color,
        false, false, w, h);
}

} // namespace engine
