/*
 * Sells early access to a level. init reads the price and fills in the dialog, and the confirm
 * button then either pays, raises the unlocked level and closes, or asks through a message box
 * whether to visit the shop. The base class handles the animations and the touch blocker.
 */
#include "GUI/Menu/UnlockLevelForm.h"

#include "AppDelegate/SceneManager.h"
#include "Data/ConfigDataCenter.h"
#include "Entity/EntityMgr.h"
#include "Entity/Player.h"
#include "GUI/Menu/DialogLayers.h"
#include "GUI/Menu/LanguagePicture.h"
#include "GUI/Menu/MenuButton.h"
#include "GUI/Menu/MenuPlacement.h"
#include "GUI/Menu/MenuText.h"
#include "GUI/UIFactory.h"
#include "Scene/Scene.h"
#include "Ui/Button.h"
#include "Ui/ImageView.h"
#include "Ui/Text.h"

namespace {
constexpr const char* kPriceColumn = "unlockTakeGold";
constexpr const char* kQuestion = "item30";
// Korean shares the Chinese picture.
constexpr menu::LanguagePicture kBuyWord{
    "Store/storBtnGoumaiChar.png", "english/Store/storBtnGoumaiChar.png", "Store/storBtnGoumaiChar.png"};
} // namespace

bool UnlockLevelForm::init()
{
    if (!Form::init())
        return false;
    // Read once and kept, so the price shown is also the price checked and taken.
    price = ConfigDataCenter::instance()->pass().integer(level, kPriceColumn);
    engine::Node* content = addOwnLayout(kLayoutFile);
    if (!content)
        return false;
    engine::Node* sheet = menu::placeDialogLayers(content);
    engine::Node* offer = findWidget<engine::Node>(sheet, "unlockNode");
    menu::showTableText(findWidget<engine::Text>(offer, "buyInfoText"), kQuestion);
    engine::Node* group = findWidget<engine::Node>(offer, "goldNumNode");
    auto* priceText = findWidget<engine::LabelWidget>(group, "goldNumText");
    if (priceText)
        priceText->setString(menu::countText(price));
    menu::centreCountGroup(group, priceText);

    auto* buy = findWidget<engine::Button>(offer, "Button_gold");
    menu::onRelease(
        buy, [this] { onConfirmBtnTouched(); }, menu::Acting::Once);
    menu::onRelease(
        findWidget<engine::Button>(offer, "Button_close"), [this] { onCancelBtnTouche(); }, menu::Acting::Once);
    menu::loadForLanguage(findWidget<engine::ImageView>(buy, "buyImag"), kBuyWord);
    openWith(content, kLayoutFile, Opening::Blocked);
    return true;
}

void UnlockLevelForm::onConfirmBtnTouched()
{
    setBlocking(true);
    Player* player = EntityMgr::instance()->pPlayer();
    if (!player) {
        close();
        return;
    }
    // Having exactly the price is enough: at a price of 500, a player with 500 gold can buy and
    // one with 499 gets the message.
    if (player->getGameGold() < price) {
        showMessageBoxID(kNotEnoughMessage, AlertHandler(this, &UnlockLevelForm::onMessageCallBack), MT_YES_NO);
        // The dialog is only hidden here, because the message box's handler points to it.
        // onMessageCallBack removes it once the player has answered.
        setVisible(false);
        return;
    }
    player->setGameGold(-price);
    player->setCurrMaxUnLockLevel(level);
    // Called after the gold and the level have changed, so the listener already finds the new
    // state.
    if (onUnlocked)
        onUnlocked();
    close();
}

void UnlockLevelForm::onCancelBtnTouche()
{
    close();
}

void UnlockLevelForm::onMessageCallBack(MBCLICK_TYPE click, void*)
{
    if (click == MBCLICK_YES) {
        // The shop is added to the scene, not to this dialog, which is about to be removed and
        // would take its children along.
        engine::Scene* scene = SceneManager::instance()->getCurrScene();
        Form* store = UIFactory::instance()->showStoreForm();
        if (store && scene)
            scene->addChild(store, kStoreZOrder);
    } else {
        setBlocking(false);
    }
    // Either answer ends the dialog directly, without the hide animation, so onHidden and
    // beforeRemoval do not run on this path.
    removeFromParent();
}
