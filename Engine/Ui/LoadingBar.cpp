/*
 * Draws a picture over a share of the widget's width given by a clamped percentage. The scale-9
 * path narrows the target rectangle, while the plain path keeps the full rectangle and picks the
 * range of picture columns to show.
 */
#include "Ui/LoadingBar.h"

#include <algorithm>
#include <cmath>

namespace engine {

LoadingBar* LoadingBar::create(const std::string& pictureName, float percent)
{
    auto* bar = create();
    bar->loadTexture(pictureName);
    bar->setPercent(percent);
    return bar;
}

void LoadingBar::loadTexture(const std::string& pictureName)
{
    if (picture.load(pictureName))
        updateContentSizeToRenderer();
}

void LoadingBar::setPercent(float value)
{
    // NaN is tested first because clamp would pass it through; infinities end at 0 or 100.
    percent = std::isnan(value) ? 0.f : std::clamp(value, 0.f, 100.f);
}

void LoadingBar::draw(Renderer& renderer, const Transform& toWorld)
{
    float fill = percent / 100.f;
    if (fill <= 0)
        return;
    Color3B c = getDisplayedColor();
    Color4B color{c.r, c.g, c.b, getDisplayedOpacity()};
    const Size& size = getContentSize();
    if (scale9) {
        float width = size.width * fill;
        // At 25 percent of a width of 200, filling from the right gives a width of 50 at x = 150.
        float x = direction == Direction::Left ? 0 : size.width - width;
        picture.draw(renderer, toWorld, {x, 0, width, size.height}, color, &capInsets);
        return;
    }
    // The same fill from the right shows columns 0.75 to 1.
    float from = direction == Direction::Left ? 0 : 1 - fill;
    picture.drawColumns(renderer, toWorld, {0, 0, size.width, size.height}, color, from, from + fill);
}

void LoadingBar::copySpecialProperties(const Widget* model)
{
    if (auto* bar = dynamic_cast<const LoadingBar*>(model)) {
        picture = bar->picture;
        percent = bar->percent;
        direction = bar->direction;
        scale9 = bar->scale9;
        capInsets = bar->capInsets;
    }
}

} // namespace engine
