/*
 * Shows one picture stretched over the widget's content box, nine-sliced on request and mirrored
 * by the widget's flip flags. Both ways of loading let the size follow the picture only after a
 * successful load.
 */
#include "Ui/ImageView.h"

namespace engine {

ImageView* ImageView::create(const std::string& pictureName)
{
    auto* view = create();
    if (!view->picture.load(pictureName))
        return nullptr;
    view->updateContentSizeToRenderer();
    return view;
}

void ImageView::loadTexture(const std::string& pictureName)
{
    // Leaves before the size update, so a failed load changes neither picture nor size.
    if (!picture.load(pictureName))
        return;
    updateContentSizeToRenderer();
}

void ImageView::setScale9Enabled(bool on)
{
    scale9 = on;
}

void ImageView::setCapInsets(const CapInsets& newInsets)
{
    insets = newInsets;
}

void ImageView::draw(Renderer& renderer, const Transform& toWorld)
{
    uint8_t opacity = getDisplayedOpacity();
    Color3B c = getDisplayedColor();
    const Size& size = getContentSize();
    picture.draw(renderer, toWorld, {0, 0, size.width, size.height}, {c.r, c.g, c.b, opacity},
        scale9 ? &insets : nullptr, isFlippedX(), isFlippedY());
}

void ImageView::copySpecialProperties(const Widget* model)
{
    // A model of another type copies nothing.
    if (auto* image = dynamic_cast<const ImageView*>(model)) {
        picture = image->picture;
        scale9 = image->scale9;
        insets = image->insets;
    }
}

} // namespace engine
