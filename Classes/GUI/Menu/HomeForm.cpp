/*
 * Sets up the home screen, opens the other menu forms over it and marks the buttons that have
 * something waiting. Init places the widgets before it wires them; entering the screen then
 * restarts the music, shows a first-time notice or asks for the server time, runs the platform's
 * login step and refreshes the markers. The markers are worked out from the player's data, so code
 * that changes those data has to call the matching refresh. Repeated taps on the title can earn
 * one chip.
 */
#include "GUI/Menu/HomeForm.h"

#include "Actions/Actions.h"
#include "Animation/SkeletonAnimation.h"
#include "AppDelegate/SceneManager.h"
#include "Common/SoundManage.h"
#include "Common/VuqActions.h"
#include "Data/SaveManager.h"
#include "Entity/EntityMgr.h"
#include "Entity/Player.h"
#include "GUI/Controls/TipsControl.h"
#include "GUI/Menu/Editions.h"
#include "GUI/Menu/MenuButton.h"
#include "GUI/Menu/MenuPlacement.h"
#include "GUI/UIFactory.h"
#include "Platform/SDKMgr.h"
#include "Spine/SpineCache.h"
#include "Ui/Button.h"
#include "Ui/ImageView.h"
#include "Ui/Panel.h"
#include "Ui/Text.h"

namespace {
constexpr const char* kNoticeSeenKey = "haveShowUninstallTip";
constexpr const char* kChipTipKey = "chipTip";
constexpr const char* kChipTip = "item33";
constexpr const char* kAccountTip = "QQItem0";
constexpr const char* kStarSkeleton = "SpineAni/UI_star.json";
constexpr const char* kStarAtlas = "SpineAni/UI_star.atlas";
constexpr const char* kStarAnimation = "animation";
constexpr int kStarZ = 1;

constexpr float kStartPulseLow = 0.9f;
constexpr float kStartPulseHigh = 1.1f;
constexpr float kStartPulseSeconds = 1.5f;
constexpr float kMarkerLow = 0.8f;
constexpr float kMarkerHigh = 1.2f;
constexpr float kMarkerSeconds = 0.8f;

bool showsAboutAndMore(int code)
{
    return code == 7;
}
// This platform's home puts the video where the sign-in is and the sign-in a little aside.
constexpr int kVideoFirstPlatform = 35;

Player* player()
{
    return EntityMgr::instance()->pPlayer();
}
} // namespace

HomeForm::HomeForm()
    : Creatable(kWindowId)
{
    // Runs ahead of init, so unused textures are dropped before this screen looks up its widgets
    // and adds its star.
    SceneManager::instance()->removeUnusedTextures();
}

HomeForm::~HomeForm() = default;

bool HomeForm::init()
{
    if (!Form::init())
        return false;
    // A missing layout does not fail the form; it just stays without placed or wired widgets.
    if (!rootNode)
        return true;
    placeWidgets();
    wireButtons();
    return true;
}

void HomeForm::placeWidgets()
{
    menu::stretchToScreen(widget<engine::ImageView>("Image_bg"), VUQ_ALIGN_CENTER);
    title = widget<engine::ImageView>("gameNameImag");
    menu::placeAtOwn(title);
    startButton = widget<engine::Button>("Button_start");
    menu::placeAtOwn(startButton);
    vuq::VuqActions::PulseNode(startButton, kStartPulseLow, kStartPulseHigh, kStartPulseSeconds, true, false);
    storeButton = widget<engine::Button>("Button_Store");
    menu::placeAtOwn(storeButton);
    menu::placeAtOwn(widget<engine::Button>("Button_Story"));

    if (startButton)
        if (engine::SkeletonAnimation* star = SpineCache::instance()->AddSpineAni(kStarSkeleton, kStarAtlas)) {
            // The star copies the button's position, so the button must have been placed already.
            star->setPosition(startButton->getPosition());
            rootNode->addChild(star, kStarZ);
            star->setAnimation(0, kStarAnimation, true);
        }

    // The sound switch lives in the settings; the home layout keeps its two buttons out of sight.
    for (const char* name : {"Button_sound_on", "Button_sound_off"})
        if (auto* sound = widget<engine::Button>(name)) {
            menu::placeAtOwn(sound);
            sound->setVisible(false);
        }
    auto* setup = widget<engine::Button>("Button_setup");
    menu::placeAtOwn(setup);
    if (setup)
        setup->setVisible(true);
    if (auto* blocker = widget<engine::Panel>("StopTouchLayer")) {
        menu::stretchToScreen(blocker, VUQ_ALIGN_BOTTOM_LEFT);
        // The blocker is stretched over the screen but starts hidden.
        blocker->setVisible(false);
    }
    achieveButton = widget<engine::Button>("Button_chengjiu");
    signInButton = widget<engine::Button>("Button_signin");
    bookButton = widget<engine::Button>("Button_book");
    for (engine::Node* button : {static_cast<engine::Node*>(achieveButton), static_cast<engine::Node*>(signInButton),
             static_cast<engine::Node*>(bookButton)})
        menu::placeAtOwn(button);

    int platform = SDKMgr::instance()->getPlatfrom();
    for (const char* name : {"Button_about", "Button_more"})
        if (auto* button = widget<engine::Button>(name))
            button->setVisible(showsAboutAndMore(platform));
    videoButton = widget<engine::Button>("Button_video");
    menu::placeAtOwn(videoButton);
    if (videoButton) {
        videoButton->setVisible(menu::offersHomeVideos(platform));
        // The count label is a child of the video button, so it is looked up there and handed to
        // the video helper, which is bound to this form just below whether or not the button
        // exists.
        video.setCountLabel(findWidget<engine::Text>(videoButton, "Text_count"));
    }
    video.popUpOn(this);

    if (platform == kVideoFirstPlatform && videoButton && signInButton) {
        engine::Node* aside = widget<engine::Node>("Node_signin_aside");
        menu::placeAtOwn(aside);
        // The video button takes the sign-in button's position before that one moves aside; the
        // other way round both would end at the aside node.
        videoButton->setPosition(signInButton->getPosition());
        if (aside)
            signInButton->setPosition(aside->getPosition());
    }
}

void HomeForm::wireButtons()
{
    UIFactory* factory = UIFactory::instance();
    // The title is a picture, not a button, so it listens to raw touch events and counts a tap
    // only when the touch ends on it.
    if (title)
        title->addTouchEventListener([this](engine::Widget*, engine::Widget::TouchEventType event) {
            if (event == engine::Widget::TouchEventType::Ended)
                onLogoClicked();
        });
    // Acts once, so a double press cannot ask for the scene change twice.
    menu::onRelease(
        startButton, [] { SceneManager::instance()->onStatusChanged(SCENE_SELECT); }, menu::Acting::Once);
    menu::onRelease(storeButton, [this, factory] { open(factory->showStoreForm()); });
    menu::onRelease(widget<engine::Button>("Button_Story"), [this, factory] { open(factory->showStoryForm()); });
    menu::onRelease(widget<engine::Button>("Button_setup"), [this, factory] { open(factory->showSetUpForm()); });
    menu::onRelease(achieveButton, [this, factory] { open(factory->showAchieveForm(), kDialogZOrder); });
    menu::onRelease(signInButton, [this, factory] { open(factory->showSignInForm()); });
    menu::onRelease(bookButton, [this, factory] { open(factory->showBooksForm()); });
    menu::onRelease(widget<engine::Button>("Button_about"), [this, factory] { open(factory->showAboutForm()); });
    menu::onRelease(widget<engine::Button>("Button_more"), [] { SDKMgr::instance()->MoreGame(); });
    menu::onRelease(videoButton, [this] { video.request(); });
}

void HomeForm::open(Form* form, int zOrder)
{
    // The factory's result may be null; then nothing opens.
    if (form)
        addChild(form, zOrder);
}

void HomeForm::onEnter()
{
    Form::onEnter();
    // Everything is stopped before the music starts, as the reverse order would silence the music
    // too.
    SoundManage::instance()->stopAllSound();
    SoundManage::instance()->playSound(kMusic);

    SaveManager* saves = SaveManager::instance();
    Form* notice = nullptr;
    if (!saves->GetDataBoolForKey(kNoticeSeenKey, false)) {
        // The notice keeps this callback, which may run after the home screen is gone, so it holds
        // a weak pointer and does nothing in that case.
        engine::WeakPtr<HomeForm> self(this);
        notice = UIFactory::instance()->showUninstallTipForm([self] {
            if (HomeForm* home = self.get())
                home->requestTheServerTime();
        });
    }
    // The server time is requested once on either path: by the notice's callback, or at once when
    // there is no notice. The key is saved only when a notice was really made, so a failed one is
    // tried again on the next entry.
    if (notice) {
        addChild(notice, kNoticeZOrder);
        saves->SaveDataBoolForKey(kNoticeSeenKey, true);
    } else {
        requestTheServerTime();
    }
    platformStep();
    refreshAchieve();
}

void HomeForm::platformStep()
{
    SDKMgr* sdk = SDKMgr::instance();
    Player* p = player();
    // Cases that return replace the general login at the end; those that break go on to it. The
    // account platform shows its tip instead of logging in only when there is a player whose
    // first-visit flag is off.
    switch (static_cast<int>(sdk->getPlatfrom())) {
    case EPlatfrom_AccountLogin:
        if (p && !p->getIsFirstInHomeScene()) {
            runAction(engine::sequence(
                engine::delayTime(kTipDelay), engine::call([] { TipsControl::createInst(kAccountTip); })));
            return;
        }
        break;
    case 19:
    case 31:
        sdk->ExpandFun("");
        return;
    case 9:
        sdk->Login("");
        return;
    default:
        break;
    }
    // The general login identifies the player by the device id.
    sdk->Login(sdk->GetDeviceId());
}

void HomeForm::pulseMarker(engine::Node* button, bool on)
{
    if (!button)
        return;
    // A marker restarts rather than stacks when a refresh finds it on again.
    button->stopAllActions();
    // Stopping in mid-pulse leaves the button at whatever scale it had reached, so it is set back
    // to 1 before a new pulse starts or the button comes to rest.
    button->setScale(1);
    if (on)
        vuq::VuqActions::PulseNode(button, kMarkerLow, kMarkerHigh, kMarkerSeconds, true, false);
}

void HomeForm::refreshSignIn()
{
    // Separate from refreshAchieve, so a change in the sign-in days needs its own call.
    pulseMarker(signInButton, iSShowMySignInForm());
}

void HomeForm::refreshAchieve()
{
    Player* p = player();
    if (!p)
        return;
    pulseMarker(achieveButton, p->isReward());
    // The store has nothing to announce here, so this only stops a running pulse and restores the
    // scale.
    pulseMarker(storeButton, false);
    refreshChip();
}

void HomeForm::refreshChip()
{
    Player* p = player();
    // With 3 pages looked at and 4 chips the diary button pulses; at 4 and 4 it rests. The diary
    // calls this on leaving, after it has stored its counts.
    if (p)
        pulseMarker(bookButton, p->getLookedPages() < p->getGameChip());
}

void HomeForm::refreshNowVideoCount()
{
    // The label is looked up again and handed over anew, in the same way as when the screen was
    // built.
    if (videoButton)
        video.setCountLabel(findWidget<engine::Text>(videoButton, "Text_count"));
}

bool HomeForm::iSShowMySignInForm() const
{
    Player* p = player();
    // Days signed in but not yet received: 3 signed and 2 received gives true, 3 and 3 false. No
    // player gives false, so the button then rests.
    return p && p->getReceivedDays() < p->getSignInDays();
}

void HomeForm::onLogoClicked()
{
    Player* p = player();
    // Once the chip is held, further taps are ignored, so it is granted a single time.
    if (!p || p->getHomeChip())
        return;
    // The count rises before the comparison, so the tap that reaches kTitleTapsForChip is the one
    // that grants the chip.
    if (++titleTaps < kTitleTapsForChip)
        return;
    titleTaps = 0;
    p->setHomeChip(true);
    TipsControl::createInst(kChipTip);
    SaveManager::instance()->SaveDataBoolForKey(kChipTipKey, true);
    // Comes after the chip is set, so the diary marker is worked out from the player's new state.
    refreshChip();
}
