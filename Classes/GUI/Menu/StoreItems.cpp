/*
 * Builds the shop's two kinds of offer from their layouts: an item sold for gold and a rewarded
 * video. Each init loads its layout, takes the size of the background picture, then fills in the
 * texts and buttons found under it. The item's button puts a purchase form on the scene. The
 * video's button goes to the RewardedVideo member, and a paid video is posted as a notification.
 */
#include "GUI/Menu/StoreItems.h"

#include "AppDelegate/SceneManager.h"
#include "Core/Director.h"
#include "Core/Notifications.h"
#include "Data/ConfigDataCenter.h"
#include "GUI/Form.h"
#include "GUI/Menu/LanguagePicture.h"
#include "GUI/Menu/MenuButton.h"
#include "GUI/Menu/MenuPlacement.h"
#include "GUI/UIFactory.h"
#include "Scene/Scene.h"
#include "Ui/Button.h"
#include "Ui/ImageView.h"
#include "Ui/LayoutLoader.h"
#include "Ui/Text.h"

namespace {
constexpr const char* kWatchText = "item21";
// Only English has a picture of its own here; the other two languages share one.
constexpr menu::LanguagePicture kFreeMark{
    "ExtensionImag3_14/mianfei.png", "english/ExtensionImag3_14/mianfei.png", "ExtensionImag3_14/mianfei.png"};

// The offer's size is its background's.
engine::ImageView* takeBackground(engine::Node* offer, engine::Node* content)
{
    auto* background = findWidget<engine::ImageView>(content, "Image_bg");
    if (background)
        offer->setContentSize(background->getContentSize());
    return background;
}

void setText(engine::Node* parent, const std::string& name, const std::string& words)
{
    if (auto* label = findWidget<engine::LabelWidget>(parent, name))
        label->setString(words);
}
} // namespace

// Fails only when the layout cannot be loaded. Without "Image_bg" the offer still counts as made,
// but it takes no size, fills in no texts and gets no buy handler.
bool StorePropNode::init()
{
    content = engine::loadLayout(kLayoutFile);
    if (!content)
        return false;
    addChild(content);
    engine::ImageView* background = takeBackground(this, content);
    if (!background)
        return true;
    ConfigTable store = ConfigDataCenter::instance()->Store();
    if (auto* picture = findWidget<engine::ImageView>(background, "Image_img"))
        picture->loadTexture(store.text(key, "image"));
    setText(background, "Text_name", store.text(key, "name"));
    setText(background, "Text_num", menu::countText(store.integer(key, "num")));
    auto* buy = findWidget<engine::Button>(background, "Button_buy");
    menu::onRelease(buy, [this] { onBuyClicked(); });
    if (buy)
        setText(buy, "Text_money", std::to_string(store.integer(key, "gold")));
    return true;
}

void StorePropNode::onBuyClicked()
{
    Form* purchase = UIFactory::instance()->showPurchaseForm(key);
    if (!purchase)
        return;
    // The form goes on the scene, not on this offer. The director's running scene stands in when
    // the scene manager has no current one; with neither, the form is not attached.
    engine::Node* scene = SceneManager::instance()->getCurrScene();
    if (!scene)
        scene = engine::Director::instance().getRunningScene();
    if (scene)
        scene->addChild(purchase, kPurchaseZOrder);
}

StoreVideoItemNode::StoreVideoItemNode()
{
    // Set in the constructor, so it is in place before a button can request a video. It ignores
    // the amount and captures nothing of this node.
    video.setOnPaid([](int) { engine::Notifications::instance().post(kRewardBroadcast); });
}

bool StoreVideoItemNode::init()
{
    content = engine::loadLayout(kLayoutFile);
    if (!content)
        return false;
    addChild(content);
    engine::ImageView* background = takeBackground(this, content);
    if (!background)
        return true;
    setText(background, "Text_gold", std::to_string(video.getReward()));
    if (auto* countdown = findWidget<engine::Text>(background, "text_reducetime")) {
        countdown->setString("00:00");
        countdown->setVisible(false);
    }
    setText(background, "text_guankan", ConfigDataCenter::instance()->Text().text(kWatchText, "text"));
    auto* watch = findWidget<engine::Button>(background, "guankanBtn");
    menu::onRelease(watch, [this] { onPlayVideoBtnTouched(); });
    // The count label is looked up inside the button, so there is none to hand over without it.
    if (watch)
        video.setCountLabel(findWidget<engine::LabelWidget>(watch, "Text_count"));
    menu::loadForLanguage(findWidget<engine::ImageView>(background, "mianfeiImag"), kFreeMark);
    return true;
}
