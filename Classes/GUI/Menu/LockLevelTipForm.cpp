/*
 * Builds the dialog from its own layout, fills in the explanation and the number of props the
 * level needs, and closes on its one button. The widgets are all filled and placed before openWith
 * shows the dialog, and init fails when the base form or the layout cannot be set up.
 */
#include "GUI/Menu/LockLevelTipForm.h"

#include "Data/ConfigDataCenter.h"
#include "GUI/Menu/DialogLayers.h"
#include "GUI/Menu/LanguagePicture.h"
#include "GUI/Menu/MenuButton.h"
#include "GUI/Menu/MenuPlacement.h"
#include "GUI/Menu/MenuText.h"
#include "Ui/Button.h"
#include "Ui/ImageView.h"
#include "Ui/Text.h"

namespace {
constexpr const char* kPropsColumn = "passNum";
constexpr const char* kExplanation = "item31";
constexpr menu::LanguagePicture kOkWord{
    "ExtensionImag3_14/queding.png", "english/ExtensionImag3_14/queding.png", "korean/ExtensionImag3_14/queding.png"};
} // namespace

bool LockLevelTipForm::init()
{
    if (!Form::init())
        return false;
    int props = ConfigDataCenter::instance()->pass().integer(level, kPropsColumn);
    engine::Node* content = addOwnLayout(kLayoutFile);
    if (!content)
        return false;
    engine::Node* sheet = menu::placeDialogLayers(content);
    engine::Node* tip = findWidget<engine::Node>(sheet, "unlockNode");
    menu::showTableText(findWidget<engine::Text>(tip, "buyInfoText"), kExplanation);
    engine::Node* group = findWidget<engine::Node>(tip, "propNumNode");
    auto* count = findWidget<engine::LabelWidget>(group, "propNumText");
    if (count)
        count->setString(menu::countText(props));
    // The centring reads the label's width, so the count must already be in it: "x12" is wider
    // than "x3" and shifts the group further left.
    menu::centreCountGroup(group, count);
    auto* ok = findWidget<engine::Button>(tip, "Button_colse");
    menu::onRelease(
        ok, [this] { onConfirmBtnTouched(); }, menu::Acting::Once);
    // The word is a picture inside the button, so it is looked up under the button.
    menu::loadForLanguage(findWidget<engine::ImageView>(ok, "buyImag"), kOkWord);
    openWith(content, kLayoutFile, Opening::Blocked);
    return true;
}

void LockLevelTipForm::onConfirmBtnTouched()
{
    close();
}
