/*
 * A container widget that draws an optional solid colour and then an optional picture behind its
 * content, and can clip what it draws. visit surrounds the ordinary Widget::visit with a clip
 * rectangle, and draw paints the background.
 */
#include "Ui/Panel.h"

#include "Render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace engine {

Panel::Panel()
{
    setAnchorPoint({0, 0});
    adaptToContent = false;
}

void Panel::setBackGroundColor(const Color3B& color)
{
    hasBackgroundColor = true;
    backgroundColor = color;
}

void Panel::setBackGroundImage(const std::string& picture)
{
    background.load(picture);
}

void Panel::visit(Renderer& renderer, const Transform& parentToWorld)
{
    if (!clipping || !isVisible()) {
        Widget::visit(renderer, parentToWorld);
        return;
    }
    // The clip is the box's bounds in world space, which is the box itself while it is not turned.
    Transform toWorld = parentToWorld * getNodeToParentTransform();
    const Size& size = getContentSize();
    // All four corners are needed because a turn or a negative scale can make any of them the
    // outermost. A 100 by 100 box turned by 45 degrees gets a clip about 141 wide and high.
    Vec2 corners[4] = {toWorld.apply(Vec2{0, 0}), toWorld.apply(Vec2{size.width, 0}),
        toWorld.apply(Vec2{0, size.height}), toWorld.apply(Vec2{size.width, size.height})};
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const Vec2& c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    renderer.pushClip({x0, y0, x1 - x0, y1 - y0});
    // Takes the parent's transform, not toWorld, which already includes this node's own and serves
    // only the clip.
    Widget::visit(renderer, parentToWorld);
    renderer.popClip();
}

void Panel::draw(Renderer& renderer, const Transform& toWorld)
{
    const Size& size = getContentSize();
    uint8_t opacity = getDisplayedOpacity();
    if (hasBackgroundColor) {
        Color3B c = getDisplayedColor();
        // Multiplies two channels as shares of 255, rounding to nearest: 100 with 254 gives 99.6,
        // so 100. A factor of 255 changes nothing.
        auto tint = [](uint8_t a, uint8_t b) { return static_cast<uint8_t>(std::lround(a * b / 255.f)); };
        Color4B fill{tint(backgroundColor.r, c.r), tint(backgroundColor.g, c.g), tint(backgroundColor.b, c.b),
            tint(backgroundOpacity, opacity)};
        // backgroundOpacity fades only this fill; the picture drawn over it uses the widget's
        // displayed opacity alone.
        if (fill.a > 0)
            renderer.drawSolidRect(toWorld, {0, 0, size.width, size.height}, fill);
    }
    if (!background.isEmpty()) {
        Color3B c = getDisplayedColor();
        background.draw(renderer, toWorld, {0, 0, size.width, size.height}, {c.r, c.g, c.b, opacity},
            scale9 ? &capInsets : nullptr);
    }
}

void Panel::copySpecialProperties(const Widget* model)
{
    if (auto* panel = dynamic_cast<const Panel*>(model)) {
        hasBackgroundColor = panel->hasBackgroundColor;
        backgroundColor = panel->backgroundColor;
        backgroundOpacity = panel->backgroundOpacity;
        background = panel->background;
        scale9 = panel->scale9;
        capInsets = panel->capInsets;
        clipping = panel->clipping;
    }
}

} // namespace engine
