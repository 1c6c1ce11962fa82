/*
 * Draws the parent form's picture with its marks into a window-sized card, previews it and shares
 * it as an image file. init() calls addPictureImg(), which makes the card; without one a press
 * stops in saveCapturePicture(). The first press writes the file and flushes it to the platform
 * after a delay. Press and flush meet in CapturePictureComplete(), which shares only once both
 * have happened.
 */
#include "GUI/Menu/ShareForm.h"

#include "Actions/Actions.h"
#include "Common/VuqActions.h"
#include "Data/ConfigDataCenter.h"
#include "GUI/Menu/LanguagePicture.h"
#include "GUI/Menu/MenuButton.h"
#include "GUI/Menu/MenuPlacement.h"
#include "Platform/SDKMgr.h"
#include "Render/RenderTexture.h"
#include "Render/Sprite.h"
#include "Ui/Button.h"
#include "Ui/ImageView.h"
#include "Ui/Panel.h"
#include "Ui/Text.h"

namespace {
constexpr const char* kTipText = "item36";
constexpr const char* kCodePicture = "Share/ios_code.png";
constexpr int kCodePlatform = 0;
constexpr int kCardZ = -1;

constexpr menu::LanguagePicture kTitle{"Share/share_01.png", "english/Share/share_01.png", "korean/Share/share_01.png"};
constexpr menu::LanguagePicture kLogo{"Home/logo.png", "english/Home/logo.png", "Home/logo.png"};

engine::RenderTexture* windowTexture(const engine::Size& window)
{
    auto* texture = engine::RenderTexture::create(static_cast<int>(window.width), static_cast<int>(window.height));
    if (texture)
        texture->setPosition(window.width / 2, window.height / 2);
    return texture;
}

void drawInto(engine::RenderTexture* texture, engine::Node* node)
{
    // What is rendered between begin() and end() goes into the texture, so the three calls must
    // keep this order.
    texture->begin();
    texture->render(node);
    texture->end();
}
} // namespace

ShareForm::ShareForm(Form* parent)
    : Creatable(kWindowId)
    , parentForm(parent)
{ }

bool ShareForm::init()
{
    if (!Form::init())
        return false;
    if (!rootNode)
        return true;
    menu::placeAtOwn(widget<engine::Panel>("Panel_bg"), VUQ_SCALE_BOTH);
    auto* board = widget<engine::ImageView>("Image_bg");
    menu::stretchToScreen(board, VUQ_ALIGN_CENTER);
    if (!board)
        return true;
    menu::onRelease(
        findWidget<engine::Button>(board, "Button_close"), [this] { onCloseButtonClicked(); }, menu::Acting::Once);
    photo = findWidget<engine::Panel>(board, "Panel_photo");
    // Must be set before addPictureImg(), which returns at once without it; the member keeps the
    // texture alive after this call.
    cardTexture = windowTexture(windowSize);

    bool firstTarget = SDKMgr::instance()->getPlatfrom() <= kLastFirstTargetPlatform;
    for (int target = 0; target < kShareTargets; ++target) {
        auto* button = findWidget<engine::Button>(board, "Button_" + std::to_string(target));
        if (!button)
            continue;
        // Button_0 shows for platform numbers up to 3 and is hidden from 4 on; the others keep the
        // layout's visibility.
        if (target == 0)
            button->setVisible(firstTarget);
        button->setTag(target);
        menu::onRelease(button, [this, target] { onShareButtonClicked(target); });
    }
    if (auto* tips = findWidget<engine::Text>(board, "Text_tips"))
        tips->setString(ConfigDataCenter::instance()->Text().text(kTipText, "text"));
    menu::loadForLanguage(findWidget<engine::ImageView>(board, "Image_title"), kTitle);
    addPictureImg();
    return true;
}

void ShareForm::addPictureImg()
{
    if (!parentForm || !cardTexture)
        return;
    engine::RenderTexture* picture = parentForm->getPictureRender();
    if (!picture)
        return;
    card = engine::Sprite::createWithTexture(picture->getTexture());
    if (!card)
        return;
    const engine::Size& window = windowSize;
    card->setPosition(window.width / 2, window.height / 2);
    // x and y are fractions of the window applied in the card's own coordinates, which suits a
    // picture of the window's size: at 1280 by 720 the logo stands at 256, 633.6.
    auto mark = [&](const char* file, float x, float y) {
        if (engine::Sprite* sprite = engine::Sprite::create(file)) {
            sprite->setScale(kMarkScale);
            sprite->setPosition(x * window.width, y * window.height);
            card->addChild(sprite);
        }
    };
    if (const char* logo = menu::pictureFor(kLogo, menu::currentLanguage()))
        mark(logo, kLogoX, kLogoY);
    if (SDKMgr::instance()->getPlatfrom() == kCodePlatform)
        mark(kCodePicture, kCodeX, kCodeY);
    addChild(card, kCardZ);
    card->setFlippedY(true);
    // The marks and the flip have to be in place by now, since the texture takes the card as it is
    // at this moment.
    drawInto(cardTexture.get(), card);

    if (engine::Sprite* preview = engine::Sprite::createWithTexture(cardTexture->getTexture())) {
        preview->setFlippedY(true);
        if (photo) {
            engine::Size box = photo->getContentSize();
            engine::Size size = preview->getContentSize();
            preview->setPosition(box.width / 2, box.height / 2);
            // Each axis has its own scale, so the preview fills the panel: 1280 by 720 in a box of
            // 640 by 180 gives 0.5 and 0.25. The check above avoids a division by zero.
            if (size.width > 0 && size.height > 0)
                preview->setScale(box.width / size.width, box.height / size.height);
            photo->addChild(preview);
        }
    }
    // From here on the card is only a source for drawing; saveCapturePicture() shows it again just
    // for the length of one draw.
    card->setVisible(false);
    vuq::VuqActions::BulgeNode(this, 0, 1);
}

void ShareForm::onShareButtonClicked(int target)
{
    sharePending = true;
    shareTarget = target;
    saveCapturePicture();
}

void ShareForm::saveCapturePicture()
{
    if (!card)
        return;
    engine::RenderTexture* texture = windowTexture(windowSize);
    if (!texture)
        return;
    card->setVisible(true);
    drawInto(texture, card);
    card->setVisible(false);
    // A kept path means an earlier press wrote the file. If it is flushed, this shares at once; if
    // not, fileReady is still false and the pending flush shares later, with the target pressed
    // last.
    if (!picturePath.empty()) {
        CapturePictureComplete();
        return;
    }
    // With no path, or a file that could not be written, nothing is kept: the next press tries again.
    picturePath = SDKMgr::instance()->GatCaptureImgPath();
    if (picturePath.empty())
        return;
    if (!texture->saveToFile(picturePath)) {
        picturePath.clear();
        return;
    }
    runAction(engine::sequence(engine::delayTime(kFlushDelay), engine::call([this] { FlushCapturePicture(); })));
}

void ShareForm::FlushCapturePicture()
{
    if (picturePath.empty())
        return;
    SDKMgr::instance()->FlushCapturePicture(picturePath.c_str());
    fileReady = true;
    CapturePictureComplete();
}

void ShareForm::CapturePictureComplete()
{
    if (!fileReady || !sharePending)
        return;
    shareToEmailCallback(picturePath.c_str());
    // One press gives one share, while fileReady stays true so that later presses need no new
    // file.
    sharePending = false;
}

void ShareForm::shareToEmailCallback(const char* path)
{
    SDKMgr::instance()->Share(path, shareTarget);
}

void ShareForm::onCloseButtonClicked()
{
    runAction(engine::sequence(engine::easeBackIn(engine::scaleTo(kCloseSeconds, kClosedScale)), engine::removeSelf()));
}
