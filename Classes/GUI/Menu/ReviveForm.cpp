/*
 * Leads the dialog to one of two endings, told apart by the revived flag. A revive by item takes
 * the item, plays the reduce animation and closes after its end event; a video reported as played
 * sets the flag and closes directly; cancelling clears the flag and closes. onHidden() and
 * beforeRemoval() read the flag to choose the broadcast, so it has to be right before close() is
 * called. Two observers, held from construction to destruction, bring news from the shop and of
 * the video.
 */
#include "GUI/Menu/ReviveForm.h"

#include "Actions/Actions.h"
#include "AppDelegate/SceneManager.h"
#include "Core/Clock.h"
#include "Core/Notifications.h"
#include "Data/ConfigDataCenter.h"
#include "Entity/EntityMgr.h"
#include "Entity/Player.h"
#include "GUI/Controls/TouchTiShiControl.h"
#include "GUI/Menu/Editions.h"
#include "GUI/Menu/LanguagePicture.h"
#include "GUI/Menu/MenuButton.h"
#include "GUI/Menu/MenuPlacement.h"
#include "GUI/UIFactory.h"
#include "Platform/SDKMgr.h"
#include "Scene/Scene.h"
#include "Ui/Button.h"
#include "Ui/ImageView.h"
#include "Ui/Panel.h"
#include "Ui/Text.h"

namespace {
constexpr const char* kStoreReviveBroadcast = "Not_Game_Store_Revive";
constexpr const char* kVideoPlayedBroadcast = "Not_Video_Play_Success";
constexpr const char* kReviveBroadcast = "Not_Game_Revive";
constexpr const char* kResultBroadcast = "Not_Game_Result";

constexpr const char* kReviveTitle = "item17";
constexpr const char* kCancelTitle = "item14";
// The video revive's pictures are shared by languages, so its words are a text over the picture.
constexpr const char* kVideoTitle = "reviveVideo";
constexpr int kTapHintZ = 1;

constexpr menu::LanguagePicture kBackground{"Play/ditu.png", "english/Play/ditu.png", "Play/ditu.png"};
constexpr menu::LanguagePicture kVideoButton{
    "Play/mianfeifuhuo.png", "english/Play/relive_ad.png", "Play/mianfeifuhuo.png"};

// Platforms with rewarded revive videos.
bool videoPlatform(int code)
{
    return code == 0 || code == 33;
}

Player* player()
{
    return EntityMgr::instance()->pPlayer();
}

// Finds the title inside the given button, so the plain button and its twin can use the same title
// name. A button without such a title is left as it is.
void setTitle(engine::Node* button, const char* titleName, const char* textId)
{
    if (auto* title = findWidget<engine::Text>(button, titleName))
        title->setString(ConfigDataCenter::instance()->Text().text(textId, "text"));
}
} // namespace

ReviveForm::ReviveForm()
    : Creatable(kWindowId)
{
    auto& notifications = engine::Notifications::instance();
    notifications.addObserver(this, kStoreReviveBroadcast, [this] { backFromStoreCall(); });
    notifications.addObserver(this, kVideoPlayedBroadcast, [this] { onVideoPlaySuccessCall(); });
}

// The observers' callbacks hold this, so they have to be gone before the dialog is; a later
// broadcast would otherwise call into a destroyed object.
ReviveForm::~ReviveForm()
{
    auto& notifications = engine::Notifications::instance();
    notifications.removeObserver(this, kStoreReviveBroadcast);
    notifications.removeObserver(this, kVideoPlayedBroadcast);
}

bool ReviveForm::offersVideoRevive()
{
    Player* p = player();
    if (!p || !videoPlatform(SDKMgr::instance()->getPlatfrom()))
        return false;
    // The flag is read after the platform test, so a platform without videos leaves it set.
    // Reading it also uses it up: a second call goes on to the chance below.
    if (p->getIsFirst()) {
        p->setIsFirst(false);
        return true;
    }
    // The draw is scaled to percent and compared with the rate. With a rate of 30, a draw of 0.25
    // gives 25 and passes, while 0.5 gives 50 and fails; a pass still needs at least one video
    // left.
    float chance = engine::Random::instance().uniform() * 100;
    return chance < static_cast<float>(p->getReviveVideoRate()) && p->getLeavePlayReviveVideoTimes() > 0;
}

bool ReviveForm::init()
{
    if (!Form::init())
        return false;
    // Asked once and kept, because the question can clear the player's flag and draws a new random
    // number each time. The answer decides below which set of buttons is seen.
    videoOffered = offersVideoRevive();
    if (!rootNode)
        return true;
    openWith(rootNode, kTimelineFile, Opening::Open);

    menu::stretchToScreen(widget<engine::Panel>("grayLayer"), VUQ_ALIGN_BOTTOM_LEFT);
    engine::Node* content = widget<engine::Node>("contentNode");
    menu::placeAtOwn(content);
    reviveItemLabel = findWidget<engine::LabelWidget>(content, "propNumText");
    showReviveItems();

    // The layout holds two sets of buttons: a plain pair, and a second pair that stands beside the
    // video button. Both are connected and titled alike, and visibility alone chooses between
    // them.
    auto* reviveButton = findWidget<engine::Button>(content, "reviveBtn");
    auto* cancelButton = findWidget<engine::Button>(content, "cancleBtn");
    auto* reviveTwin = findWidget<engine::Button>(content, "reviveBtn_InAd");
    auto* cancelTwin = findWidget<engine::Button>(content, "cancleBtn_InAd");
    auto* videoButton = findWidget<engine::Button>(content, "reviveVideoBtn");
    for (engine::Button* button : {reviveButton, reviveTwin}) {
        menu::onRelease(button, [this] { onReviveClicked(); });
        setTitle(button, "reviveBtnTitle", kReviveTitle);
    }
    for (engine::Button* button : {cancelButton, cancelTwin}) {
        menu::onRelease(button, [this] { onCancelBtnTouched(); });
        setTitle(button, "cancelBtnTitle", kCancelTitle);
    }
    menu::onRelease(videoButton, [this] { onReviveVideoBtnTouched(); });
    setTitle(videoButton, "reviveVideoTitle", kVideoTitle);

    Player* p = player();
    // The tap hint points at the revive button as long as the free revive is unused. It is a child
    // of the plain button, so it is hidden along with it when the video is offered.
    if (reviveButton && p && !p->isFirstRevive()) {
        if (auto* hint = TouchTiShiControl::createInst(TOUCH_TISHI_TAP, TOUCH_TISHI_POS_UP_LEFT)) {
            engine::Size size = reviveButton->getContentSize();
            hint->setPosition(size.width / 2, size.height / 2);
            reviveButton->addChild(hint, kTapHintZ, kTapHintTag);
        }
    }

    for (engine::Node* plain : {static_cast<engine::Node*>(reviveButton), static_cast<engine::Node*>(cancelButton)})
        if (plain)
            plain->setVisible(!videoOffered);
    for (engine::Node* twin : {static_cast<engine::Node*>(reviveTwin), static_cast<engine::Node*>(cancelTwin),
             static_cast<engine::Node*>(videoButton)})
        if (twin)
            twin->setVisible(videoOffered);
    revived = false;

    menu::loadForLanguage(findWidget<engine::ImageView>(content, "bgImag"), kBackground);
    menu::loadForLanguage(videoButton, kVideoButton);
    if (auto* market = findWidget<engine::ImageView>(content, "Image_maket"))
        market->setVisible(!menu::hidesMarketPicture(SDKMgr::instance()->getPlatfrom()));
    return true;
}

void ReviveForm::showReviveItems()
{
    Player* p = player();
    if (reviveItemLabel && p)
        reviveItemLabel->setString(menu::countText(p->getGameRevive()));
}

// Takes one item and starts the way to the close. Blocking stays on through the animation and the
// close; it is lifted here only by the answer to the message box.
void ReviveForm::onReviveClicked()
{
    Player* p = player();
    if (!p)
        return;
    setBlocking(true);
    // The free revive is given as an item and then spent like any other: a player with 0 items
    // goes to 1 here and back to 0 below. The flag is set in the same step, so the gift comes
    // once.
    if (!p->isFirstRevive()) {
        p->setGameRevive(+1);
        p->setFirstRevive(true);
    }
    if (p->getGameRevive() < 1) {
        showMessageBoxID(kNotEnoughMessage, AlertHandler(this, &ReviveForm::onMessageCallBack), MT_YES_NO);
        return;
    }
    p->setGameRevive(-1);
    showReviveItems();
    p->addTotalGameRevive(1);
    // Without the animation no end event would arrive, and the dialog would stay open with the
    // item already spent; so the event is handed over directly.
    if (hasAnimation(kReduceAnim))
        playOnce(kReduceAnim);
    else
        onTimelineEvent(kEndReduce);
}

void ReviveForm::onCancelBtnTouched()
{
    revived = false;
    close();
}

void ReviveForm::onReviveVideoBtnTouched()
{
    if (Player* p = player())
        p->setPlayVideoType(PLAY_VIDEO_REVIVE);
    onVideoPlaySuccessCall();
}

void ReviveForm::onVideoPlaySuccessCall()
{
    Player* p = player();
    // The same broadcast also reports the gold videos of the menu screens. The recorded type keeps
    // this dialog from reviving on a video that was asked for elsewhere.
    if (!p || p->getPlayVideoType() != PLAY_VIDEO_REVIVE)
        return;
    p->playOnceReviveVideoCall();
    // Revived before the close, which without a hide animation ends the dialog at once.
    revived = true;
    close();
    // The dialog may be gone after close(), so from here on only the local player pointer is used.
    // Clearing the type keeps a repeated broadcast from counting a second revive.
    p->setPlayVideoType(PLAY_VIDEO_NONE);
    p->addTotalGameRevive(1);
}

void ReviveForm::onMessageCallBack(MBCLICK_TYPE click, void*)
{
    // Lifted for either answer: after a no the dialog is still open and its buttons have to work
    // again.
    setBlocking(false);
    if (click != MBCLICK_YES)
        return;
    engine::Scene* scene = SceneManager::instance()->getCurrScene();
    Form* store = UIFactory::instance()->showStoreForm();
    if (store && scene)
        scene->addChild(store, kStoreZOrder);
}

// Brings the number up to date after a purchase. It does not revive; the player still has to press
// the button.
void ReviveForm::backFromStoreCall()
{
    showReviveItems();
}

void ReviveForm::onTimelineEvent(const std::string& event)
{
    // The timeline can report other events too; only the end of the reduce animation closes the
    // dialog.
    if (event != kEndReduce)
        return;
    revived = true;
    runAction(engine::sequence(engine::delayTime(kRemovalDelay), engine::call([this] { close(); })));
}

// This and beforeRemoval() test the flag in opposite ways, so with an unchanged flag a closing
// sends one of the two broadcasts and not both.
void ReviveForm::onHidden()
{
    if (!revived)
        engine::Notifications::instance().post(kResultBroadcast);
}

void ReviveForm::beforeRemoval()
{
    if (revived)
        engine::Notifications::instance().post(kReviveBroadcast);
}
