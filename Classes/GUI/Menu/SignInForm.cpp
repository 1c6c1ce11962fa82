/*
 * Shows the days of the sign-in cycle and pays the rewards of those collected. init() finds the
 * widgets, initData() fills in the fixed parts and creates the stars, and ChangeData() then sets
 * everything that depends on the player's two counters. Collecting only raises the received
 * counter and runs ChangeData() again, which pays the difference. initData() must come first,
 * because it sets the number of days and the point from which payment starts.
 */
#include "GUI/Menu/SignInForm.h"

#include "Animation/SkeletonAnimation.h"
#include "Data/ConfigDataCenter.h"
#include "Entity/EntityMgr.h"
#include "Entity/Player.h"
#include "GUI/Menu/Editions.h"
#include "GUI/Menu/HomeForm.h"
#include "GUI/Menu/LanguagePicture.h"
#include "GUI/Menu/MenuButton.h"
#include "GUI/Menu/MenuPlacement.h"
#include "GUI/UIManager.h"
#include "Platform/SDKMgr.h"
#include "Spine/SpineCache.h"
#include "Ui/Button.h"
#include "Ui/ImageView.h"
#include "Ui/Panel.h"
#include "Ui/Text.h"

#include <algorithm>
#include <string>

namespace {
constexpr const char* kStarSkeleton = "SpineAni/UI_star.json";
constexpr const char* kStarAtlas = "SpineAni/UI_star.atlas";
constexpr const char* kStarAnimation = "animation";
constexpr int kStarZ = 1;

constexpr menu::LanguagePicture kTitle{
    "SignIn/biaoti.png", "english/SignIn/biaoti_yingwen.png", "korean/SignIn/biaoti.png"};
constexpr menu::LanguagePicture kCollect{
    "ExtensionImag3_14/lingqu.png", "english/ExtensionImag3_14/lingqu.png", "ExtensionImag3_14/lingqu.png"};
constexpr menu::LanguagePicture kCollected{
    "ExtensionImag3_14/yilingqu.png", "english/ExtensionImag3_14/lingqu_1.png", "ExtensionImag3_14/lingqu_1.png"};

Player* player()
{
    return EntityMgr::instance()->pPlayer();
}

void show(engine::Node* node, bool on)
{
    // Accepts null, so callers can pass the result of a widget search without checking it.
    if (node)
        node->setVisible(on);
}
} // namespace

SignInForm::SignInForm()
    : Creatable(kWindowId)
{ }

bool SignInForm::init()
{
    if (!Form::init())
        return false;
    // Without a layout or a player the form still opens, but empty; the steps below, initData()
    // among them, use the player unchecked.
    if (!rootNode || !player())
        return true;
    if (!openWith(rootNode, kTimelineFile, Opening::Blocked))
        return false;
    menu::placeAtOwn(widget<engine::Panel>("Panel_bg"), VUQ_SCALE_BOTH);
    engine::Node* content = widget<engine::Node>("contentNode");
    menu::placeAtOwn(content);
    dayPanel = content ? findWidget<engine::Node>(content, "bgImag") : nullptr;
    if (!dayPanel)
        return true;
    menu::onRelease(
        findWidget<engine::Button>(dayPanel, "Btn_Exit"), [this] { hideAnim(); }, menu::Acting::Once);
    receiveButton = findWidget<engine::Button>(dayPanel, "Btn_Receive");
    menu::onRelease(receiveButton, [this] { onReceiveBtnTouched(); });
    receiveImage = findWidget<engine::ImageView>(dayPanel, "ReceiveImage");
    receivedImage = findWidget<engine::ImageView>(dayPanel, "ReceivedImage");
    show(receiveImage, true);
    show(receivedImage, false);
    menu::loadForLanguage(findWidget<engine::ImageView>(dayPanel, "titleImag"), kTitle);
    menu::loadForLanguage(receiveImage, kCollect);
    menu::loadForLanguage(receivedImage, kCollected);
    show(findWidget<engine::ImageView>(dayPanel, "Image_maket"),
        !menu::hidesMarketPicture(SDKMgr::instance()->getPlatfrom()));

    initData();
    ChangeData();
    return true;
}

engine::Node* SignInForm::dayNode(int day) const
{
    // The layout numbers its days from 1, while the table rows and stars count from 0, hence the d
    // + 1 in the callers.
    return dayPanel ? findWidget<engine::Node>(dayPanel, "DayNode" + std::to_string(day)) : nullptr;
}

void SignInForm::initData()
{
    Player* p = player();
    receivedAtOpening = p->getReceivedDays();
    // Days collected before the form opened count as paid, so the first ChangeData() grants
    // nothing for them.
    paidUpTo = receivedAtOpening;
    ConfigTable days = ConfigDataCenter::instance()->SignIn();
    ConfigTable texts = ConfigDataCenter::instance()->Text();
    for (int d = 0; d < p->getTotalSignInDay(); ++d) {
        engine::Node* node = dayNode(d + 1);
        engine::SkeletonAnimation* star = nullptr;
        if (node) {
            auto* right = findWidget<engine::ImageView>(node, "RightImage");
            show(right, false);
            show(findWidget<engine::ImageView>(node, "StopImage"), true);
            if (auto* count = findWidget<engine::LabelWidget>(node, "Count"))
                count->setString(menu::countText(days.integer(d, "count")));
            if (auto* picture = findWidget<engine::ImageView>(node, "PorpImage"))
                picture->loadTexture(days.text(d, "image"));
            star = SpineCache::instance()->AddSpineAni(kStarSkeleton, kStarAtlas);
            if (star) {
                node->addChild(star, kStarZ);
                if (right)
                    star->setPosition(right->getPosition());
                // The star takes the place of the collected mark; ChangeData() never shows both,
                // since a day is either collected or waiting.
                star->setScale(kStarScale);
                star->setAnimation(0, kStarAnimation, true);
                star->setVisible(false);
            }
            if (auto* label = findWidget<engine::Text>(node, "DayText"))
                label->setString(texts.text("item" + std::to_string(d + kFirstDayText), "text"));
        }
        // Pushed even when null, so that the index stays the day and the vector's size stays the
        // number of days.
        stars.push_back(star);
    }
}

void SignInForm::ChangeData()
{
    Player* p = player();
    if (!p)
        return;
    int total = static_cast<int>(stars.size());
    // The counters never pass the table, but a save from another edition might: such days are not shown.
    int reached = std::clamp(p->getSignInDays(), 0, total);
    // Bounded by reached, so no day can be collected before it is reached. With 7 days in the
    // table, counters of 9 and 8 both become 7.
    int collected = std::clamp(p->getReceivedDays(), 0, reached);
    for (int d = 0; d < total; ++d) {
        engine::Node* node = dayNode(d + 1);
        if (!node)
            continue;
        bool isCollected = d < collected;
        // With 5 days reached and 3 collected, indices 0 to 2 are marked collected, 3 and 4 wait
        // with a star, and the rest lie ahead.
        bool waiting = !isCollected && d < reached;
        if (auto* frame = findWidget<engine::ImageView>(node, "ImageBG"))
            frame->loadTexture(waiting ? kWaitingFrame : kAheadFrame);
        show(findWidget<engine::ImageView>(node, "RightImage"), isCollected);
        show(findWidget<engine::ImageView>(node, "StopImage"), isCollected);
        show(stars[static_cast<size_t>(d)], waiting);
    }
    // Pays each newly collected day once: if paidUpTo is 3 and collected rises to 5, rows 3 and 4
    // are granted, and a repeated call finds nothing left.
    for (; paidUpTo < collected; ++paidUpTo)
        grant(paidUpTo);
    // Also true when both are 0. The change goes one way: nothing in this form enables the button
    // again.
    if (reached == collected) {
        if (receiveButton)
            receiveButton->setEnabled(false);
        show(receiveImage, false);
        show(receivedImage, true);
    }
}

void SignInForm::grant(int dayIndex) const
{
    ConfigTable days = ConfigDataCenter::instance()->SignIn();
    int count = days.integer(dayIndex, "count");
    switch (days.integer(dayIndex, "type")) {
    case REWARD_REVIVE:
        player()->setGameRevive(count);
        break;
    case REWARD_GOLD:
        player()->setGameGold(count);
        break;
    // A type other than these two pays nothing, yet ChangeData() still counts the day as paid.
    default:
        break;
    }
}

void SignInForm::onReceiveBtnTouched()
{
    Player* p = player();
    if (!p)
        return;
    // The counter has to rise before ChangeData() runs, because that call compares it with
    // paidUpTo to find what to pay. One press therefore collects all waiting days.
    p->setReceivedDays(p->getSignInDays());
    ChangeData();
}

// The home screen's sign-in button stops calling as the form starts to go.
void SignInForm::hideAnim()
{
    // The home screen may be absent; the form then simply closes.
    if (auto* home = UIManager::instance()->findForm<HomeForm>(WINDOW_ID_HOME))
        home->refreshSignIn();
    close();
}
