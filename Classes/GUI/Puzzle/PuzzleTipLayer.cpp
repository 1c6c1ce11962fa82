/*
 * Builds the window that shows one hint's pictures and takes payment for revealing them. The saved
 * flag is read first in init, because it decides whether pages start revealed and whether the buy
 * button gets a listener. A tap runs from onTipBtnTouchCall to showTipBtnCall, which charges, and
 * on to showTipCall, which turns the pages and saves the flag. With too few items a message box
 * opens instead, and its yes answer leads to the store. The item count is refreshed by a
 * notification observed from constructor to destructor.
 */
#include "GUI/Puzzle/PuzzleTipLayer.h"

#include "Common/ES_PubFunc.h"
#include "Common/SoundManage.h"
#include "Common/VuqLayout.h"
#include "Core/Notifications.h"
#include "Data/ConfigDataCenter.h"
#include "Data/SaveManager.h"
#include "Entity/EntityMgr.h"
#include "Entity/Player.h"
#include "GUI/Controls/TouchTiShiControl.h"
#include "GUI/UIFactory.h"
#include "Ui/Button.h"
#include "Ui/ImageView.h"
#include "Ui/LayoutLoader.h"
#include "Ui/ScrollView.h"
#include "Ui/Text.h"

namespace {

constexpr const char* kStoreTipsEvent = "Not_Game_Store_Tips";
constexpr const char* kPagePictureFolder = "Puzzle/tipImag/";
constexpr float kPageY = 215;
// One page stands in the middle of the view and two stand either side of it; more go on a strip, a page step
// apart from the first, with the first page's margin at both ends.
constexpr float kMiddleX = 568;
constexpr float kPairHalfGap = 250;
constexpr float kFirstPageX = 260;
constexpr float kPageStep = 510;
constexpr float kPressedScale = 0.95f;

Player* player()
{
    return EntityMgr::instance()->pPlayer();
}

} // namespace

PuzzleTipItemNode::PuzzleTipItemNode(std::string picture)
    : tipImagePath(std::move(picture))
{ }

bool PuzzleTipItemNode::init()
{
    // A false return means the node must not be used: setTheTipShowState dereferences both images
    // without a check, so init succeeds only with both found.
    if (!BaseControl::init())
        return false;
    engine::Node* layout = engine::loadLayout(kLayoutFile);
    if (!layout)
        return false;
    addChild(layout);
    engine::Node* cover = findWidget<engine::Node>(layout, "coverNode");
    wenhaoImag = findWidget<engine::ImageView>(cover, "wenhaoImag");
    tipImag = findWidget<engine::ImageView>(cover, "tipImag");
    if (!wenhaoImag || !tipImag)
        return false;
    // An empty path is a page without a picture; its image widget keeps whatever the layout gave
    // it.
    if (!tipImagePath.empty())
        tipImag->loadTexture(tipImagePath);
    setTheTipShowState(false);
    return true;
}

// Keeps exactly one of the two images visible, and tipShowState in step with them.
void PuzzleTipItemNode::setTheTipShowState(bool shown)
{
    tipShowState = shown;
    tipImag->setVisible(shown);
    wenhaoImag->setVisible(!shown);
}

PuzzleTipLayer::PuzzleTipLayer(int tipId)
    : Creatable(kWindowId)
    , tipId(tipId)
{
    // The callback captures this, so the observer has to be removed before the layer is gone; the
    // destructor does it with the same event name.
    engine::Notifications::instance().addObserver(this, kStoreTipsEvent, [this] { tipPropChangeCall(); });
}

PuzzleTipLayer::~PuzzleTipLayer()
{
    engine::Notifications::instance().removeObserver(this, kStoreTipsEvent);
}

// Both the read in init and the write in showTipCall use this key, for example
// "haveShowTheTip_2001". Changing the prefix would hide hints that players have already paid for.
std::string PuzzleTipLayer::shownKey(int id)
{
    return "haveShowTheTip_" + std::to_string(id);
}

// Returns at least one position, even for a count of 0. Two pages stand at x 318 and 818; three
// stand at 260, 770 and 1280.
std::vector<engine::Vec2> PuzzleTipLayer::pagePositions(size_t count)
{
    if (count <= 1)
        return {{kMiddleX, kPageY}};
    if (count == 2)
        return {{kMiddleX - kPairHalfGap, kPageY}, {kMiddleX + kPairHalfGap, kPageY}};
    std::vector<engine::Vec2> positions;
    for (size_t i = 0; i < count; ++i)
        positions.push_back({kFirstPageX + kPageStep * static_cast<float>(i), kPageY});
    return positions;
}

// Three pages give 2 * 260 + 510 * 2 = 1540, which leaves 260 to the right of the last page at
// 1280. It must change together with pagePositions, or the end margin no longer matches the first.
float PuzzleTipLayer::stripWidth(size_t count)
{
    return count > 2 ? 2 * kFirstPageX + kPageStep * static_cast<float>(count - 1) : 0;
}

bool PuzzleTipLayer::init()
{
    if (!Form::init())
        return false;
    tipShown = SaveManager::instance()->GetDataBoolForKey(shownKey(tipId), false);
    rootNode = engine::loadLayout(kLayoutFile);
    if (!rootNode)
        return false;
    addChild(rootNode);
    // A part the layout lacks is skipped here; only the widgets checked further down are required.
    for (const char* part : {"bgImag1", "tipTitleNode", "tipContentNode", "tipBottomNode"})
        if (engine::Node* node = widget<engine::Node>(part))
            VuqLayout::setRelativePos(node, node->getPosition(), VUQ_ALIGN_BOTTOM_LEFT, VUQ_SCALE_BOTH);

    tipCountLabel = widget<engine::LabelWidget>("tipTitleNode/tipPorpNumLabel");
    if (auto* exit = widget<engine::Button>("tipTitleNode/exitBtn"))
        exit->addTouchEventListener([this](engine::Widget* sender, engine::Widget::TouchEventType event) {
            onExitBtnTouchCall(sender, event);
        });
    scroll = widget<engine::ScrollView>("tipContentNode/tipScrollview");
    tipBtn = widget<engine::Button>("tipBottomNode/tipBtn");
    tipTagImag = widget<engine::ImageView>("tipBottomNode/tipTagImag");
    costTipLabel = widget<engine::LabelWidget>("tipBottomNode/costTipLabel");
    // The code below and the touch handlers use these widgets without checking them again, so a
    // missing one fails the whole layer.
    if (!scroll || !tipBtn || !tipTagImag || !costTipLabel || !tipCountLabel)
        return false;
    showCount();
    scroll->setScrollBarEnabled(false);

    ConfigTable tips = ConfigDataCenter::instance()->PuzzleTip();
    // A hint without a row shows one page of question marks and costs nothing.
    bool known = tips.hasRow(tipId);
    std::vector<std::string> names = ES_PubFunc::split(known ? tips.text(tipId, "tipImag") : "", "|", "");
    // Guarantees one page, and the empty name gives it no picture path.
    if (names.empty())
        names.emplace_back();
    std::vector<engine::Vec2> positions = pagePositions(names.size());
    // One or two pages are placed to fit the view, so the strip scrolls only from the third page
    // on.
    scroll->setTouchEnabled(names.size() > 2);
    if (names.size() > 2)
        scroll->setInnerContainerSize({stripWidth(names.size()), scroll->getContentSize().height});
    for (size_t i = 0; i < names.size(); ++i) {
        PuzzleTipItemNode* page
            = PuzzleTipItemNode::createInst(names[i].empty() ? std::string() : kPagePictureFolder + names[i]);
        // A page that fails to build leaves its slot empty; the others keep their places because
        // positions go by index, not by tipPages.
        if (!page)
            continue;
        page->setPosition(positions[i]);
        scroll->addChild(page);
        // A page hides its picture in its own init, so a hint revealed earlier has to be turned
        // over here.
        page->setTheTipShowState(tipShown);
        tipPages.push_back(page);
    }

    // A revealed hint keeps a cost of 0 and returns before the button gets its listener, so it
    // can't be charged again.
    costTips = 0;
    if (tipShown) {
        tipBtn->setVisible(false);
        tipTagImag->setVisible(false);
        costTipLabel->setVisible(false);
        return true;
    }
    costTips = known ? tips.integer(tipId, "costPropNum") : 0;
    costTipLabel->setString(std::to_string(costTips));
    tipBtn->addTouchEventListener(
        [this](engine::Widget* sender, engine::Widget::TouchEventType event) { onTipBtnTouchCall(sender, event); });
    if (tipId == kFreeTipId && player() && !player()->isFirstTips()) {
        if (TouchTiShiControl* hint = TouchTiShiControl::createInst(TOUCH_TISHI_TAP, TOUCH_TISHI_POS_UP_LEFT)) {
            engine::Size size = tipBtn->getContentSize();
            // The position is in the button's own coordinates, so this is its middle, and the tap
            // hint scales with the button when it is pressed.
            hint->setPosition(size.width / 2, size.height / 2);
            tipBtn->addChild(hint, 1, kTapHintTag);
        }
    }
    return true;
}

void PuzzleTipLayer::showCount()
{
    // The observer is registered in the constructor, so the event can arrive before init has found
    // the label. Without a player the count reads 0.
    if (tipCountLabel)
        tipCountLabel->setString(std::to_string(player() ? player()->getGameTips() : 0));
}

void PuzzleTipLayer::onTipBtnTouchCall(engine::Widget*, engine::Widget::TouchEventType event)
{
    using Event = engine::Widget::TouchEventType;
    if (event == Event::Began) {
        SoundManage::instance()->playSound("button");
        tipBtn->setScale(kPressedScale);
    } else if (event == Event::Ended) {
        // The first tap on the free hint adds one item, and showTipBtnCall then charges as usual:
        // at a cost of 1 the two cancel out. The flag is set so that the item is given only once.
        if (tipId == kFreeTipId && player() && !player()->isFirstTips()) {
            player()->setFirstTips(true);
            player()->setGameTips(1);
            tipBtn->removeChildByTag(kTapHintTag);
        }
        tipBtn->setScale(1);
        showTipBtnCall();
    } else if (event == Event::Canceled) {
        // A touch that is cancelled restores the size and spends nothing.
        tipBtn->setScale(1);
    }
}

void PuzzleTipLayer::showTipBtnCall()
{
    Player* owner = player();
    // Holding exactly the cost is enough: with a cost of 2, two items pass and one opens the box.
    if (!owner || owner->getGameTips() < costTips) {
        showMessageBoxID("Item2", AlertHandler(this, &PuzzleTipLayer::onMessageCallBack), MT_YES_NO);
        return;
    }
    // The argument is a change, not a total: a cost of 2 passes -2.
    owner->setGameTips(-costTips);
    showTipCall();
}

void PuzzleTipLayer::showTipCall()
{
    tipBtn->setVisible(false);
    tipTagImag->setVisible(false);
    costTipLabel->setVisible(false);
    for (PuzzleTipItemNode* page : tipPages)
        page->setTheTipShowState(true);
    tipShown = true;
    // Saved under the hint's own key, so the next layer for this id starts revealed.
    SaveManager::instance()->SaveDataBoolForKey(shownKey(tipId), true);
}

void PuzzleTipLayer::onMessageCallBack(MBCLICK_TYPE click, void*)
{
    if (click != MBCLICK_YES)
        return;
    // The store goes beside this layer's parent, one z step above it: a parent at 5 puts the store
    // at 6. A detached layer has nowhere to put it and does nothing.
    engine::Node* holder = getParent();
    engine::Node* above = holder ? holder->getParent() : nullptr;
    if (!above)
        return;
    if (Form* store = UIFactory::instance()->showStoreForm())
        above->addChild(store, holder->getLocalZOrder() + 1);
}

// Refreshes the number only. After a purchase the player still has to tap the button to reveal the
// hint.
void PuzzleTipLayer::tipPropChangeCall()
{
    showCount();
}

void PuzzleTipLayer::onExitBtnTouchCall(engine::Widget*, engine::Widget::TouchEventType event)
{
    using Event = engine::Widget::TouchEventType;
    if (event == Event::Began) {
        SoundManage::instance()->playSound("button");
    } else if (event == Event::Ended) {
        SoundManage::instance()->resumeSound();
        engine::Notifications::instance().post("Not_Resume_Game");
        // Comes last because the parent may hold the last reference; no member may be touched
        // after it.
        removeFromParentAndCleanup(true);
    }
}
