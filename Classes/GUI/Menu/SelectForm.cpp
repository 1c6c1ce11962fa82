/*
 * Sets up the level selection and handles its swipes and its return button. init() chooses the
 * level to start from, and initUI() then collects the widgets of the three cards into slots,
 * scales their positions to the window, connects the touches and refreshes the levels. The
 * browsing flag gives the return button its two meanings: from the ring it leads to the home
 * scene, from the stage types of a level it leads back to the ring.
 */
#include "GUI/Menu/SelectForm.h"

#include "Actions/Actions.h"
#include "AppDelegate/SceneManager.h"
#include "Common/SoundManage.h"
#include "Common/VuqLayout.h"
#include "Entity/EntityMgr.h"
#include "Entity/Player.h"
#include "GUI/Menu/CounterRow.h"
#include "GUI/Menu/MenuButton.h"
#include "GUI/Menu/MenuPlacement.h"
#include "Platform/SDKMgr.h"
#include "Ui/Button.h"
#include "Ui/ImageView.h"
#include "Ui/Panel.h"
#include "Ui/Text.h"

namespace {
constexpr int kCountersZ = 1;

// The widgets of the cards in the layout, with the slot each fills.
struct CardName {
    const char* name;
    SelectForm::EUILevelIndexType index;
};
// Each entry names its own slot, so the order of the entries does not matter.
constexpr CardName kCardNames[] = {
    {"Image_front", SelectForm::UI_LEVEL_FRONT},
    {"Image_next", SelectForm::UI_LEVEL_NEXT},
    {"Image_current", SelectForm::UI_LEVEL_CURRENT},
};

// Stretches each axis by its own factor: with factors of 1.5 and 1.2, the layout position (200,
// 100) becomes (300, 120).
engine::Vec2 scaledToWindow(const engine::Vec2& layoutPosition)
{
    return {layoutPosition.x * VUQ_SCALE_X, layoutPosition.y * VUQ_SCALE_Y};
}
} // namespace

SelectForm::SelectForm()
    : Creatable(kWindowId)
{
    SceneManager::instance()->removeUnusedTextures();
}

SelectForm::~SelectForm() = default;

bool SelectForm::init()
{
    if (!Form::init())
        return false;
    if (!rootNode)
        return true;
    menu::stretchToScreen(widget<engine::ImageView>("Image_bg"), VUQ_ALIGN_CENTER);
    // The end of the story is played on its own and has no card: back from it, the ring starts again.
    if (Player* player = EntityMgr::instance()->pPlayer())
        level = player->getCurrLevel() < kRingLevelCount ? player->getCurrLevel() : LEVEL_ID_1;
    initUI();
    return true;
}

// The music starts on entering and not in the constructor, so it also starts again whenever the
// form enters a scene anew. All other sound is stopped first.
void SelectForm::onEnter()
{
    Form::onEnter();
    SoundManage::instance()->stopAllSound();
    SoundManage::instance()->playSound(kMusic);
}

void SelectForm::initUI()
{
    if (auto* panel = widget<engine::Panel>("Panel_panel"))
        panel->addTouchEventListener(
            [this](engine::Widget* sender, TouchEvent event) { onPanelBtnClick(sender, event); });

    for (const CardName& named : kCardNames) {
        auto* picture = widget<engine::ImageView>(named.name);
        // Stored even when the widget is missing, so an absent card leaves a null slot that the
        // code below tests for.
        cards[named.index].widget = picture;
        if (!picture)
            continue;
        picture->setPosition(scaledToWindow(picture->getPosition()));
        lockImage[named.index] = findWidget<engine::ImageView>(picture, "Image_lock");
        unlockTag[named.index] = findWidget<engine::ImageView>(picture, "Image_unloclTag");
        nameImage[named.index] = findWidget<engine::ImageView>(picture, "Image_name");
        typePanel[named.index] = findWidget<engine::Widget>(picture, "Panel_type");
        numberPanel[named.index] = findWidget<engine::Widget>(picture, "Panel_num");
        // The stage types belong to a chosen level, so they start hidden while the ring is
        // browsed.
        if (typePanel[named.index])
            typePanel[named.index]->setVisible(false);
    }

    returnButton = widget<engine::Button>("Button_reture");
    if (returnButton) {
        menu::onRelease(returnButton, [this] { onReturnButtonClicked(); });
        returnButton->setPosition(scaledToWindow(returnButton->getPosition()));
    }

    auto* videoButton = widget<engine::Button>("Button_video");
    if (videoButton) {
        menu::placeAtOwn(videoButton);
        menu::onRelease(videoButton, [this] { video.request(); });
        // The button is connected on every platform but shown on the default one alone.
        videoButton->setVisible(SDKMgr::instance()->getPlatfrom() == EPlatfrom_Default);
        video.setCountLabel(findWidget<engine::Text>(videoButton, "Text_count"));
    }
    video.popUpOn(this);

    for (LevelWidget& card : cards) {
        if (!card.widget)
            continue;
        // Taken after the scaling above, so the remembered position is in window measure and not
        // the layout's.
        card.initialPosition = card.widget->getPosition();
        card.widget->addTouchEventListener(
            [this](engine::Widget* sender, TouchEvent event) { onLevelSelectBtnClick(sender, event); });
    }

    menu::addCounterRow(rootNode, GOLD_CTR_TOTAL, PROP_CTR_TOTAL, 0, kCountersZ);
    // Comes last, when the level is chosen and the slots of the cards are filled.
    RefreshData();
}

void SelectForm::RefreshData()
{
    RefreshLevels();
}

void SelectForm::onPanelBtnClick(engine::Widget* sender, TouchEvent event)
{
    // Only moves count, and none while a turn is running. The distance has to be exceeded: a
    // shorter drag, or one of exactly that length, turns nothing.
    if (event != TouchEvent::Moved || turning || !sender)
        return;
    touchStart = sender->getTouchBeganPosition();
    engine::Vec2 at = sender->getTouchMovePosition();
    float dx = at.x - touchStart.x;
    if (dx < -kSwipeDistance) {
        HandleArrowLeft();
        touchStart = at;
    } else if (dx > kSwipeDistance) {
        HandleArrowRight();
        touchStart = at;
    }
}

void SelectForm::onReturnButtonClicked()
{
    if (browsing) {
        // Disabled before the scene changes, so that a second press does not ask for the change
        // again.
        if (returnButton)
            returnButton->setTouchEnabled(false);
        SceneManager::instance()->onStatusChanged(SCENE_HOME);
        return;
    }
    // Back to the ring from the stage types of the chosen level; the player's level stays the chosen one.
    turning = false;
    LevelWidget& centre = cards[UI_LEVEL_CURRENT];
    if (typePanel[UI_LEVEL_CURRENT])
        typePanel[UI_LEVEL_CURRENT]->setVisible(false);
    if (centre.widget) {
        // The lift below is relative, so a movement still running on the card would add to it.
        centre.widget->stopAllActions();
        centre.widget->runAction(engine::moveBy(0.2f, {0, 100}));
        centre.widget->setTouchEnabled(true);
    }
    auto slideBack = [](engine::Node* card, float dx) {
        if (!card)
            return;
        // Move and fade are two separate actions and run side by side. The move is relative: a
        // front card at x = 100 ends at 400, so it comes back to its place only if it was shifted
        // by the same 300 before.
        card->runAction(engine::easeExponentialIn(engine::moveBy(kTurnSeconds, {dx, 0})));
        card->runAction(engine::fadeTo(kTurnSeconds, 255));
    };
    slideBack(cards[UI_LEVEL_FRONT].widget, 300);
    slideBack(cards[UI_LEVEL_NEXT].widget, -300);
    // Set at once and not after the slide, so another press during the slide already leads to the
    // home scene.
    browsing = true;
    if (numberPanel[UI_LEVEL_CURRENT])
        numberPanel[UI_LEVEL_CURRENT]->setVisible(true);
}
