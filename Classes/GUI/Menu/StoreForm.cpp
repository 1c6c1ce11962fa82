/*
 * Fills two scrolling lists with offers and keeps the video offer in step with two broadcasts.
 * init() finds both lists and calls addTheStoreItems() only if both exist, since that method uses
 * them unchecked. The constructor subscribes to the broadcasts and the destructor unsubscribes:
 * one opens the reward popup, the other takes the video offer away. Leaving the shop refreshes the
 * home screen before the form is removed.
 */
#include "GUI/Menu/StoreForm.h"

#include "Core/Notifications.h"
#include "Data/ConfigDataCenter.h"
#include "GUI/Menu/CounterRow.h"
#include "GUI/Menu/Editions.h"
#include "GUI/Menu/HomeForm.h"
#include "GUI/Menu/MenuButton.h"
#include "GUI/Menu/MenuPlacement.h"
#include "GUI/Menu/RewardedVideo.h"
#include "GUI/Menu/StoreItems.h"
#include "GUI/UIFactory.h"
#include "GUI/UIManager.h"
#include "Platform/SDKMgr.h"
#include "Ui/Button.h"
#include "Ui/ImageView.h"
#include "Ui/Panel.h"
#include "Ui/ScrollView.h"
#include "Ui/Text.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {
constexpr const char* kAdsText = "item45";
constexpr float kAdsStripMargin = 48;
constexpr int kRewardRow = 2001;

bool showsAds(int code)
{
    return code == 0 || code == 33;
}

// Puts an offer at the running x of its list, centred on the list's middle height.
void place(engine::ScrollView* list, engine::Node* offer, float& x, float middle)
{
    // x is the left edge on entry and the next offer's left edge on return: from 100, an offer 200
    // wide is centred at 200 and leaves x at 320.
    float width = offer->getContentSize().width;
    list->addChild(offer);
    offer->setPosition(width / 2 + x, middle);
    x += width + StoreForm::kItemGap;
}
} // namespace

StoreForm::StoreForm()
    : Creatable(kWindowId)
{
    auto& notifications = engine::Notifications::instance();
    notifications.addObserver(this, StoreVideoItemNode::kRewardBroadcast, [this] { playVideoTodayRewardCall(); });
    notifications.addObserver(this, kUseOutBroadcast, [this] { playVideoTodayUseOutCall(); });
}

StoreForm::~StoreForm()
{
    // The observers capture this, so they must be gone before the form is; each is removed by the
    // same owner and name it was added with.
    auto& notifications = engine::Notifications::instance();
    notifications.removeObserver(this, StoreVideoItemNode::kRewardBroadcast);
    notifications.removeObserver(this, kUseOutBroadcast);
}

bool StoreForm::init()
{
    if (!Form::init())
        return false;
    if (!rootNode)
        return true;
    menu::addCounterRow(rootNode, GOLD_CTR_TOTAL, PROP_CTR_TOTAL, kCounterZ, kCounterZ);
    menu::stretchToScreen(widget<engine::ImageView>("Image_bg"), VUQ_ALIGN_CENTER);
    auto* panel = widget<engine::Panel>("Panel_bg");
    menu::placeAtOwn(panel);
    auto* back = widget<engine::Button>("Button_return");
    menu::placeAtOwn(back);
    menu::onRelease(
        back, [this] { onReturnClicked(); }, menu::Acting::Once);
    if (panel) {
        itemList = findWidget<engine::ScrollView>(panel, "ScrollView_prop");
        videoList = findWidget<engine::ScrollView>(panel, "ScrollView_gold");
        for (engine::ScrollView* list : {itemList, videoList})
            if (list)
                list->setScrollBarEnabled(false);
    }
    adsLabel = widget<engine::Text>("Text_ads");
    menu::placeAtOwn(adsLabel);
    // The words stand on a strip of paper cut to their length, since the ground below is too dark for ink.
    auto* adsStrip = widget<engine::Panel>("Panel_ads");
    menu::placeAtOwn(adsStrip);
    if (adsLabel) {
        bool ads = showsAds(SDKMgr::instance()->getPlatfrom());
        adsLabel->setVisible(ads);
        if (ads)
            adsLabel->setString(ConfigDataCenter::instance()->Text().text(kAdsText, "text"));
        if (adsStrip) {
            adsStrip->setVisible(ads);
            // Measured after setString(), since the strip follows the final text: a label 300 wide
            // gets a strip of 348. The height stays as laid out.
            adsStrip->setContentSize(
                {adsLabel->getContentSize().width + kAdsStripMargin, adsStrip->getContentSize().height});
        }
    }
    if (itemList && videoList)
        addTheStoreItems();
    return true;
}

void StoreForm::addTheStoreItems()
{
    float middle = itemList->getContentSize().height / 2;
    float itemsX = kItemsStartX;
    float videoX = kVideoStartX;
    // On editions without home videos videoItem stays null, which playVideoTodayUseOutCall()
    // relies on to do nothing.
    if (menu::offersHomeVideos(SDKMgr::instance()->getPlatfrom())) {
        videoItem = StoreVideoItemNode::createInst();
        if (videoItem)
            place(videoList, videoItem, videoX, middle);
    }

    // Offers stand by ascending position; those sharing one keep the table's order.
    ConfigTable store = ConfigDataCenter::instance()->Store();
    struct Offer {
        int pos;
        std::string key;
    };
    std::vector<Offer> offers;
    // With no table, or one that is not an object, no offers are collected and the lists are still
    // sized below.
    if (const rapidjson::Document* document = store.document(); document && document->IsObject())
        for (auto member = document->MemberBegin(); member != document->MemberEnd(); ++member) {
            std::string key = member->name.GetString();
            int pos = store.integer(key, "pos");
            // A negative position keeps an item out of the shop, as does a type above 2.
            if (pos >= 0 && store.integer(key, "type") <= kLastShownType)
                offers.push_back({pos, key});
        }
    // The sort has to be stable for ties: positions 2, 1, 2 for a, b, c give b, a, c.
    std::stable_sort(offers.begin(), offers.end(), [](const Offer& a, const Offer& b) { return a.pos < b.pos; });
    for (const Offer& offer : offers)
        if (StorePropNode* node = StorePropNode::createInst(offer.key))
            place(itemList, node, itemsX, middle);

    // itemsX already includes the gap after the last offer. Two offers 200 wide bring it to 540,
    // and the closing margin of 100 makes the inner width 640.
    itemList->setInnerContainerSize({itemsX + kItemsStartX, itemList->getContentSize().height});
    videoList->setInnerContainerSize({videoX + kVideoStartX, videoList->getContentSize().height});
}

void StoreForm::playVideoTodayRewardCall()
{
    int gold = ConfigDataCenter::instance()->Reward().integer(kRewardRow, "goldNum");
    // The popup becomes a child of the shop, so it leaves the screen with it; if none is created,
    // nothing is shown.
    if (Form* popup = UIFactory::instance()->showGetRewardShowForm(menu::RewardedVideo::kRewardPicture, gold))
        addChild(popup, kRewardPopupZOrder);
}

void StoreForm::playVideoTodayUseOutCall()
{
    // A repeated broadcast ends here, because the first one clears videoItem.
    if (!videoItem || !videoList)
        return;
    engine::Size inner = videoList->getInnerContainerSize();
    // Takes off exactly what place() added, the offer's width and one gap. With an offer 300 wide
    // the inner width falls from 480 to 160, the two margins. The width is read before the offer
    // is removed.
    videoList->setInnerContainerSize({inner.width - (videoItem->getContentSize().width + kItemGap), inner.height});
    videoItem->removeFromParent();
    videoItem = nullptr;
}

void StoreForm::onReturnClicked()
{
    if (auto* home = UIManager::instance()->findForm<HomeForm>(WINDOW_ID_HOME)) {
        home->refreshAchieve();
        home->refreshNowVideoCount();
    }
    // Comes last, because removal from the parent may destroy the form.
    removeFromParent();
}
