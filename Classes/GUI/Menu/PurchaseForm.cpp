/*
 * Sells one row of the store table for gold. init() fills the sheet from the row that the key
 * names; a press on the price button reads the same row again, compares the price with the
 * player's gold, books the change of gold and goods, and closes the dialog. With too little gold a
 * message box takes over, and its answer closes the dialog instead.
 */
#include "GUI/Menu/PurchaseForm.h"

#include "Data/ConfigDataCenter.h"
#include "Entity/EntityMgr.h"
#include "Entity/Player.h"
#include "GUI/Menu/LanguagePicture.h"
#include "GUI/Menu/MenuButton.h"
#include "GUI/Menu/MenuPlacement.h"
#include "GUI/UIFactory.h"
#include "Ui/Button.h"
#include "Ui/ImageView.h"
#include "Ui/Panel.h"
#include "Ui/Text.h"

namespace {
constexpr const char* kRevivePicture = "res/Store/store_prop_02.png";
constexpr const char* kTipsPicture = "res/Store/store_tips_02.png";
// Korean shares the Chinese picture.
constexpr menu::LanguagePicture kBuyWord{
    "Store/storBtnGoumaiChar.png", "english/Store/storBtnGoumaiChar.png", "Store/storBtnGoumaiChar.png"};
} // namespace

bool PurchaseForm::init()
{
    if (!Form::init())
        return false;
    // Without a layout the form still counts as created; there is just nothing to fill or connect.
    if (!rootNode)
        return true;
    menu::stretchToScreen(widget<engine::Panel>("Panel_bg"), VUQ_ALIGN_BOTTOM_LEFT);
    auto* sheet = widget<engine::ImageView>("Image_bg");
    menu::placeAtOwn(sheet);
    menu::onRelease(
        findWidget<engine::Button>(sheet, "Button_close"), [this] { onCloseClicked(); }, menu::Acting::Once);

    ConfigTable store = ConfigDataCenter::instance()->Store();
    if (auto* image = findWidget<engine::ImageView>(sheet, "Image_img"))
        image->loadTexture(store.text(key, "image"));
    if (auto* name = findWidget<engine::Text>(sheet, "Text_name"))
        name->setString(store.text(key, "name"));
    if (auto* description = findWidget<engine::Text>(sheet, "Text_des"))
        description->setString(store.text(key, "des"));

    auto* buy = findWidget<engine::Button>(sheet, "Button_gold");
    menu::onRelease(
        buy, [this] { onGoldClicked(); }, menu::Acting::Once);
    if (auto* price = findWidget<engine::LabelWidget>(buy, "Text_gold"))
        price->setString(std::to_string(store.integer(key, "gold")));
    // Half the sheet's width, whatever the layout says: on a sheet 600 wide the button stands at x
    // = 300.
    if (buy && sheet)
        buy->setPositionX(sheet->getContentSize().width / 2);
    menu::loadForLanguage(findWidget<engine::ImageView>(buy, "Image_1"), kBuyWord);
    return true;
}

void PurchaseForm::onCloseClicked()
{
    removeFromParent();
}

void PurchaseForm::onGoldClicked()
{
    Player* player = EntityMgr::instance()->pPlayer();
    if (!player) {
        removeFromParent();
        return;
    }
    ConfigTable store = ConfigDataCenter::instance()->Store();
    float price = store.number(key, "gold");
    // Strictly less, so gold that exactly matches the price is enough: 500 gold buys an item for
    // 500.
    if (static_cast<float>(player->getGameGold()) < price) {
        // The box's answer closes the dialog, so its sheet and veil step aside for the box's own.
        for (const char* name : {"Panel_bg", "Image_bg"})
            if (auto* part = widget<engine::Widget>(name))
                part->setVisible(false);
        showMessageBoxID(kNotEnoughMessage, AlertHandler(this, &PurchaseForm::onYesCallBack), MT_YES);
        return;
    }
    // The player's setters take a change, not a new total, so the price goes in negated and the
    // goods below go in as the number to add.
    player->setGameGold(-store.integer(key, "gold"));
    int count = store.integer(key, "num");
    Form* popup = nullptr;
    switch (store.integer(key, "type")) {
    case ITEM_REVIVES:
        player->setGameRevive(count);
        popup = UIFactory::instance()->showGetRewardShowForm(kRevivePicture, count);
        break;
    case ITEM_TIPS:
        player->setGameTips(count);
        popup = UIFactory::instance()->showGetRewardShowForm(kTipsPicture, count);
        break;
    // Saves are booked without a reward popup, so popup stays null and the dialog just closes.
    case ITEM_SAVES:
        player->setGameSave(count);
        break;
    default:
        break;
    }
    // The popup goes to the parent, because as a child of this dialog it would leave the screen
    // with it. This has to come before removeFromParent(), while getParent() still gives the
    // parent.
    if (popup && getParent())
        getParent()->addChild(popup, kRewardZOrder);
    removeFromParent();
}

void PurchaseForm::onYesCallBack(MBCLICK_TYPE click, void*)
{
    if (click == MBCLICK_YES)
        removeFromParent();
}
