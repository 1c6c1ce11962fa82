/*
 * Draws one picture into a window-sized texture by adding it to the form for a moment, rendering
 * it at the window's centre and letting a delayed action remove it.
 */
#include "GUI/Menu/SharePicture.h"

#include "Actions/Actions.h"
#include "GUI/Form.h"
#include "Render/RenderTexture.h"
#include "Ui/ImageView.h"

namespace {
// Behind the layout, which stands at 0.
constexpr int kBehindLayout = -10;
// Long enough for the picture to be drawn once more on screen before it goes.
constexpr float kRemovalDelay = 0.02f;
} // namespace

namespace menu {

engine::RenderTexture* renderSharePicture(Form* form, const std::string& picture, PictureFit fit)
{
    if (!form)
        return nullptr;
    const engine::Size& window = form->getWindowSize();
    auto* texture = engine::RenderTexture::create(static_cast<int>(window.width), static_cast<int>(window.height));
    engine::ImageView* image = engine::ImageView::create(picture);
    if (!texture || !image)
        return nullptr;
    engine::Vec2 centre{window.width / 2, window.height / 2};
    image->setPosition(centre);
    form->addChild(image, kBehindLayout);
    texture->setPosition(centre);
    // The two axes scale separately, so stretching may change the proportions: a 640 by 720
    // picture in a 1280 by 720 window gets 2 and 1. A picture without a size keeps its scale.
    engine::Size size = image->getContentSize();
    if (fit == PictureFit::StretchToWindow && size.width > 0 && size.height > 0)
        image->setScale(window.width / size.width, window.height / size.height);
    texture->begin();
    texture->render(image);
    texture->end();
    image->runAction(engine::sequence(engine::delayTime(kRemovalDelay), engine::removeSelf()));
    return texture;
}

} // namespace menu
