/*
 * Holds the engine's sound for as long as the pause dialog lives, if sound is switched on, and
 * gives the player three ways out. Again and continue answer the stage by broadcast and then
 * remove the form, while home asks the scene manager for another scene. Continue first hides the
 * dialog and counts down on a timer of the form, and the resume broadcast goes out at zero.
 */
#include "GUI/Play/PauseForm.h"

#include "AppDelegate/SceneManager.h"
#include "Audio/AudioEngine.h"
#include "Common/SoundManage.h"
#include "Core/Clock.h"
#include "Core/Notifications.h"
#include "Entity/EntityMgr.h"
#include "Entity/Player.h"
#include "GUI/Menu/LanguagePicture.h"
#include "GUI/Menu/MenuButton.h"
#include "GUI/Menu/MenuPlacement.h"
#include "Platform/SDKMgr.h"
#include "Render/Label.h"
#include "Ui/Button.h"
#include "Ui/ImageView.h"
#include "Ui/Panel.h"

namespace {
constexpr const char* kCountKey = "PAUSE_COUNTDOWN";
constexpr const char* kAgainBroadcast = "Not_again_Game";
constexpr const char* kResumeBroadcast = "Not_Resume_Game";
constexpr menu::LanguagePicture kTitle{"Play/zhanting.png", "english/Play/zhanting.png", "korean/Play/zhanting.png"};

bool showsAdvertisements(int code)
{
    return code == 4 || code == 35 || code == 33;
}
} // namespace

PauseForm::PauseForm()
    : Creatable(kWindowId)
{
    // The engine's own pause, so that what the stage had paused itself stays paused when the form goes.
    if (SoundManage::instance()->isSoundOn())
        engine::AudioEngine::instance().pauseAll();
}

PauseForm::~PauseForm()
{
    // The form may be destroyed after the sound manager, so its existence is asked before the
    // instance is used.
    if (SoundManage::exists() && SoundManage::instance()->isSoundOn())
        engine::AudioEngine::instance().resumeAll();
}

bool PauseForm::init()
{
    if (!Form::init())
        return false;
    menu::stretchToScreen(widget<engine::Panel>("Panel_bg"), VUQ_ALIGN_BOTTOM_LEFT);
    dialog = widget<engine::Panel>("Panel_pause");
    menu::centreOnScreen(dialog);
    if (auto* count = widget<engine::ImageView>("Image_count")) {
        menu::placeAtOwn(count);
        count->setVisible(false);
    }

    bool on = SoundManage::instance()->isSoundOn();
    soundOn = findWidget<engine::Button>(dialog, "Button_sound_on");
    soundOff = findWidget<engine::Button>(dialog, "Button_sound_off");
    // One of the two buttons shows at a time. This one stands for sound being on, so pressing it
    // turns the sound off.
    if (soundOn) {
        soundOn->setVisible(on);
        menu::onRelease(soundOn, [this] { onSoundOnClicked(); });
    }
    if (soundOff) {
        soundOff->setVisible(!on);
        menu::onRelease(soundOff, [this] { onSoundOffClicked(); });
    }
    menu::onRelease(
        findWidget<engine::Button>(dialog, "Button_again"), [this] { onAgainBtnClicked(); }, menu::Acting::Once);
    menu::onRelease(findWidget<engine::Button>(dialog, "Button_continue"), [this] { onResumeBtnClicked(); });
    menu::onRelease(
        findWidget<engine::Button>(dialog, "Button_home"), [this] { onHomeClicked(); }, menu::Acting::Once);
    menu::loadForLanguage(findWidget<engine::ImageView>(dialog, "Image_1"), kTitle);

    if (showsAdvertisements(SDKMgr::instance()->getPlatfrom())) {
        Player* player = EntityMgr::instance()->pPlayer();
        float chance = engine::Random::instance().uniform() * 100;
        // The rate works as a percentage: at 30, draws below 30 show the advertisement. Without a
        // player there is no rate to compare with and none is shown.
        if (player && chance < static_cast<float>(player->getReviveVideoRate()))
            SDKMgr::instance()->ShowScreenAds();
    }
    return true;
}

void PauseForm::onSoundOnClicked()
{
    if (soundOn)
        soundOn->setVisible(false);
    if (soundOff)
        soundOff->setVisible(true);
    SoundManage::instance()->setSoundOn(false);
}

void PauseForm::onSoundOffClicked()
{
    if (soundOn)
        soundOn->setVisible(true);
    if (soundOff)
        soundOff->setVisible(false);
    SoundManage::instance()->setSoundOn(true);
}

void PauseForm::onAgainBtnClicked()
{
    engine::Notifications::instance().post(kAgainBroadcast);
    // Comes last, since the form may be destroyed once its parent lets go of it.
    removeFromParent();
}

void PauseForm::onHomeClicked()
{
    SceneManager::instance()->onStatusChanged(SCENE_HOME);
}

void PauseForm::onResumeBtnClicked()
{
    // The state never goes back to Open, so a second press cannot restart the count or add another
    // label.
    if (state == State::CountingDown)
        return;
    state = State::CountingDown;
    if (dialog)
        dialog->setVisible(false);
    countdown = kCountFrom;
    // The picture's characters begin at 0, in cells of 73 by 88. If the label cannot be made, the
    // count runs on unseen and the stage still resumes.
    countLabel = engine::Label::createWithCharMap(kCountDigits, kDigitWidth, kDigitHeight, '0');
    if (countLabel) {
        countLabel->setString(std::to_string(countdown));
        countLabel->setPosition(getWindowSize().width / 2, getWindowSize().height / 2);
        addChild(countLabel, kCountZOrder);
    }
    schedule([this](float dt) { update(dt); }, kCountKey, kCountSeconds);
}

void PauseForm::update(float)
{
    // From 3, the first two steps show 2 and 1 and the third reaches 0 and resumes the stage, so
    // the wait is three steps of 0.5 seconds.
    --countdown;
    if (countdown != 0) {
        if (countLabel)
            countLabel->setString(std::to_string(countdown));
        return;
    }
    unschedule(kCountKey);
    engine::Notifications::instance().post(kResumeBroadcast);
    removeFromParent();
}
