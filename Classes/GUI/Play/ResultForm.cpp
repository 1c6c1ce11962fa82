/*
 * Shows the run's gold and props on a board that fades in, and decides where the player goes next.
 * The win flag is read once in init and steers the numbers, the tap hint and the advertisement.
 * The next button takes the following stage from nextStage and asks mayPlay whether it is open,
 * then stores it in the player and starts a play scene, or falls back to the selection scene.
 * Again only broadcasts and removes the form.
 */
#include "GUI/Play/ResultForm.h"

#include "Actions/Actions.h"
#include "AppDelegate/SceneManager.h"
#include "Common/SoundManage.h"
#include "Common/VuqUtils.h"
#include "Core/Clock.h"
#include "Core/Notifications.h"
#include "Data/ConfigDataCenter.h"
#include "Data/SaveManager.h"
#include "Entity/EntityMgr.h"
#include "Entity/Player.h"
#include "GUI/Controls/TouchTiShiControl.h"
#include "GUI/Menu/MenuButton.h"
#include "GUI/Menu/MenuPlacement.h"
#include "Platform/SDKMgr.h"
#include "Ui/Button.h"
#include "Ui/ImageView.h"
#include "Ui/Panel.h"
#include "Ui/Text.h"

#include <charconv>

namespace {
constexpr const char* kAgainBroadcast = "Not_again_Game";
constexpr const char* kNextVideoTimeKey = "tomorrowWatchVideoTime";
constexpr int64_t kAdvertisementMargin = 60;
constexpr int kAdvertisementPlatform = 33;

Player* player()
{
    return EntityMgr::instance()->pPlayer();
}

int64_t digitsOf(const std::string& text)
{
    // Stays 0 when the text does not start with a number or the number does not fit; reading stops
    // at the first character that is no digit.
    int64_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}
} // namespace

ResultForm::ResultForm()
    : Creatable(kWindowId)
{
    if (SoundManage::instance()->isSoundOn())
        SoundManage::instance()->stopAllSound();
}

bool ResultForm::init()
{
    if (!Form::init())
        return false;
    menu::stretchToScreen(widget<engine::Panel>("Panel_bg"), VUQ_ALIGN_BOTTOM_LEFT);
    auto* picture = widget<engine::ImageView>("Image_1");
    menu::stretchToScreen(picture, VUQ_ALIGN_CENTER);
    auto* board = widget<engine::ImageView>("Image_bg");
    menu::placeAtOwn(board);

    menu::onRelease(
        findWidget<engine::Button>(board, "Button_home"), [this] { onHomeClicked(); }, menu::Acting::Once);
    menu::onRelease(
        findWidget<engine::Button>(board, "Button_again"), [this] { onAgainClicked(); }, menu::Acting::Once);
    auto* next = findWidget<engine::Button>(board, "Button_next");
    menu::onRelease(
        next, [this] { onNextClicked(); }, menu::Acting::Once, menu::PressSound::Silent);

    Player* p = player();
    // False without a player, so the uses of p behind this flag need no null test of their own.
    bool won = p && p->getbGameWin();
    if (next) {
        tapHint = TouchTiShiControl::createInst(TOUCH_TISHI_TAP, TOUCH_TISHI_POS_UP_LEFT);
        if (tapHint) {
            engine::Size size = next->getCustomSize();
            tapHint->setPosition(size.width / 2, size.height / 2);
            tapHint->setVisible(false);
            next->addChild(tapHint, kTapHintZOrder);
            if (won) {
                TouchTiShiControl* hint = tapHint;
                // The wait runs on the button, the hint's parent, so it ends with the button and
                // the captured pointer holds for as long as the call can come.
                next->runAction(engine::sequence(
                    engine::delayTime(kTapHintDelay), engine::call([hint] { hint->setVisible(true); })));
            }
        }
    }

    if (auto* gold = findWidget<engine::LabelWidget>(board, "AtlasLabel_gold"))
        gold->setString(std::to_string(won ? p->getCurrGold() : 0));
    if (auto* props = findWidget<engine::LabelWidget>(board, "AtlasLabel_prop"))
        props->setString(std::to_string(won ? p->getCurrProp() : 0));

    for (engine::Node* faded : {static_cast<engine::Node*>(picture), static_cast<engine::Node*>(board)}) {
        if (!faded)
            continue;
        // Both pictures stay invisible for one second and are fully shown after two.
        faded->setOpacity(0);
        faded->runAction(engine::sequence(engine::delayTime(kFadeDelay), engine::fadeIn(kFadeSeconds)));
    }
    maybeShowAdvertisement(won);
    return true;
}

bool ResultForm::beforeNextVideoTime(int64_t nowDigits, int64_t nextVideoDigits)
{
    return nowDigits < nextVideoDigits + kAdvertisementMargin;
}

void ResultForm::maybeShowAdvertisement(bool won)
{
    Player* p = player();
    SDKMgr* sdk = SDKMgr::instance();
    if (!p || sdk->getPlatfrom() != kAdvertisementPlatform)
        return;
    float chance = engine::Random::instance().uniform() * 100;
    // A rate of 30 lets draws below 30 pass. Won and lost runs both face this draw, and only a
    // lost one is then held against the saved time.
    if (!(chance < static_cast<float>(p->getReviveVideoRate())))
        return;
    if (won) {
        sdk->ShowScreenAds();
        return;
    }
    int64_t now = digitsOf(vuq::VuqUtils::getcurrTime());
    // With nothing saved, the default 0 gives a limit of 60, which a 14-digit time is far above,
    // so a lost run shows no advertisement.
    int64_t next = SaveManager::instance()->GetDataIntegerForKey(kNextVideoTimeKey, 0);
    if (beforeNextVideoTime(now, next))
        sdk->ShowScreenAds();
}

void ResultForm::onHomeClicked()
{
    SceneManager::instance()->onStatusChanged(SCENE_HOME);
}

void ResultForm::onAgainClicked()
{
    engine::Notifications::instance().post(kAgainBroadcast);
    removeFromParent();
}

ResultForm::Stage ResultForm::nextStage(Stage from)
{
    Stage next = from;
    // The type moves on before the level does: dispel on one level leads to puzzle on the next,
    // and another type leads to the type after it on the same level.
    if (from.type == LEVEL_TYPE_DISPEL) {
        next.type = LEVEL_TYPE_PUZZLE;
        next.level = static_cast<ELevelID>(from.level + 1);
    } else {
        next.type = static_cast<ELevelType>(from.type + 1);
    }
    // Only the branch that raises the level can step past the ring, and it has already set the
    // puzzle type, so the wrap lands on the first stage of the first level.
    if (next.level >= kRingLevelCount)
        next.level = LEVEL_ID_1;
    return next;
}

bool ResultForm::mayPlay(Stage stage)
{
    Player* p = player();
    if (!p)
        return false;
    // Puzzle has no type before it, so the test stops there and the props of type minus 1 are not
    // asked for.
    bool typeOpen = stage.type == LEVEL_TYPE_PUZZLE
        || p->getLevelPropNum(stage.level, static_cast<ELevelType>(stage.type - 1)) > 0;
    float asked = ConfigDataCenter::instance()->pass().number(stage.level, "passNum");
    bool enoughProps = static_cast<float>(p->getGameProp()) >= asked;
    return typeOpen && enoughProps && p->getCurrMaxUnLockLevel() >= stage.level;
}

void ResultForm::onNextClicked()
{
    Player* p = player();
    SceneManager* scenes = SceneManager::instance();
    if (!p) {
        scenes->onStatusChanged(SCENE_SELECT);
        return;
    }
    Stage next = nextStage({p->getCurrLevel(), p->getCurrLevelType()});
    if (!mayPlay(next)) {
        scenes->onStatusChanged(SCENE_SELECT);
        return;
    }
    // Level and type are stored before the scene changes, so that they are in place when the new
    // play scene is built.
    p->setCurrLevel(next.level);
    p->setCurrLevelType(next.type);
    // A fresh play scene, which sees no scene before it.
    scenes->setCurrSceneID(SCENE_NONE);
    scenes->onStatusChanged(SCENE_PLAY);
}
