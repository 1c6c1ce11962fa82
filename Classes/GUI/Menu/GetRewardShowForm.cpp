/*
 * Shows a received reward in two stages: init only starts a timer, and build then loads the
 * layout, fills in picture and count and starts the opening. Until build has run the form has no
 * content and no button. The button's release closes it.
 */
#include "GUI/Menu/GetRewardShowForm.h"

#include "Actions/Actions.h"
#include "GUI/Menu/DialogLayers.h"
#include "GUI/Menu/LanguagePicture.h"
#include "GUI/Menu/MenuButton.h"
#include "GUI/Menu/MenuPlacement.h"
#include "GUI/Menu/MenuText.h"
#include "Ui/Button.h"
#include "Ui/ImageView.h"
#include "Ui/Text.h"

namespace {
constexpr const char* kReceivedText = "item25";
constexpr menu::LanguagePicture kOkWord{
    "ExtensionImag3_14/queding.png", "english/ExtensionImag3_14/queding.png", "korean/ExtensionImag3_14/queding.png"};
} // namespace

bool GetRewardShowForm::init()
{
    if (!Form::init())
        return false;
    // The timer is an action of this form, so the callback's use of this depends on the form that
    // runs it.
    runAction(engine::sequence(engine::delayTime(kBuildDelay), engine::call([this] { build(); })));
    return true;
}

void GetRewardShowForm::build()
{
    engine::Node* content = addOwnLayout(kLayoutFile);
    if (!content) {
        // Nothing to show and nothing to press: the popup goes rather than wait for ever.
        removeFromParent();
        return;
    }
    engine::Node* sheet = menu::placeDialogLayers(content);
    engine::Node* reward = findWidget<engine::Node>(sheet, "rewardNode");
    menu::showTableText(findWidget<engine::Text>(reward, "buyInfoText"), kReceivedText);
    engine::Node* group = findWidget<engine::Node>(reward, "rewardNumNode");
    if (auto* tag = findWidget<engine::ImageView>(group, "rewardTagImag"))
        tag->loadTexture(picture);
    auto* number = findWidget<engine::LabelWidget>(group, "rewardNumText");
    if (number)
        number->setString(menu::countText(count));
    // Centring follows the new text, because the width of the label depends on the count: "x5" is
    // narrower than "x500".
    menu::centreCountGroup(group, number);
    auto* ok = findWidget<engine::Button>(reward, "Button_colse");
    // Acts once, so a second press cannot call close again while the popup is going away.
    menu::onRelease(
        ok, [this] { onConfirmBtnTouched(); }, menu::Acting::Once);
    menu::loadForLanguage(findWidget<engine::ImageView>(ok, "buyImag"), kOkWord);
    openWith(content, kLayoutFile, Opening::Blocked);
}

void GetRewardShowForm::onConfirmBtnTouched()
{
    close();
}
