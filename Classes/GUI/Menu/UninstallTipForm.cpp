#include "GUI/Menu/UninstallTipForm.h"

#include "Actions/Actions.h"
#include "GUI/Menu/MenuButton.h"
#include "GUI/Menu/MenuPlacement.h"
#include "GUI/Menu/MenuText.h"
#include "Ui/Button.h"
#include "Ui/Panel.h"
#include "Ui/Text.h"

namespace {
constexpr const char* kTitle = "item28";
constexpr const char* kWords = "item29";
constexpr const char* kButtonTitle = "item13";
} // namespace

bool UninstallTipForm::init()
{
    if (!Form::init())
        return false;
    engine::Node* content = addOwnLayout(kLayoutFile);
    if (!content) {
        // Without its sheet (the loader has said why) the notice goes at once, so that what waits for it
        // still happens.
        runAction(engine::call([this] {
            beforeRemoval();
            removeFromParent();
        }));
        return true;
    }
    menu::placeAtOwn(findWidget<engine::Panel>(content, "Panel_bg"), VUQ_SCALE_BOTH);
    engine::Node* sheet = findWidget<engine::Node>(content, "contentNode");
    menu::placeAtOwn(sheet);
    engine::Node* background = findWidget<engine::Node>(sheet, "Image_bg");
    menu::showTableText(findWidget<engine::Text>(background, "Text_titile"), kTitle);
    menu::showTableText(findWidget<engine::Text>(background, "Text_words"), kWords);
    okButton = findWidget<engine::Button>(background, "Button_yes");
    menu::showTableTitle(okButton, kButtonTitle);
    menu::onRelease(
        okButton, [this] { onEixtBtnTouchCall(); }, menu::Acting::Once);
    // The notice takes touches as soon as it shows; its blocker only keeps a second press away.
    openWith(content, kLayoutFile, Opening::Open);
    return true;
}

void UninstallTipForm::onEixtBtnTouchCall()
{
    close();
}

void UninstallTipForm::beforeRemoval()
{
    if (onExit)
        onExit();
}
