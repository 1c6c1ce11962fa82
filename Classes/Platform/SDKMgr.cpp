#include "Platform/SDKMgr.h"

#include "Actions/Actions.h"
#include "Common/SoundManage.h"
#include "Core/Director.h"
#include "Core/Notifications.h"
#include "Data/SaveManager.h"
#include "Entity/EntityMgr.h"
#include "Entity/Player.h"
#include "Jni/JniHelper.h"
#include "Platform/GameFrame.h"
#include "Platform/SDKForAndroid.h"
#include "Scene/Node.h"

#include <array>

namespace {
// Codes whose platform asks the player itself before it lets the game go, so the back key logs out at once.
constexpr std::array<int, 11> kLogoutAtOnce = {5, 7, 8, 9, 11, 14, 15, 16, 21, 22, 23};
constexpr int kConfirmButton = 0;
constexpr float kLoginFormDelay = 0.1f;
// A rewarded video may run longer; the waiting form goes after this so that the screen is not held.
constexpr float kVideoWaitLimit = 5.0f;
constexpr float kVideoRewardDelay = 0.02f;
// The first confirmed share of a day earns gold; the moment is kept with the saves.
constexpr int kShareGold = 500;
constexpr const char* kShareGoldPicture = "res/Select/jinbi.png";
constexpr const char* kShareTimeKey = "shareTimes";

std::unique_ptr<SDKBase>& pendingHostSdk()
{
    static std::unique_ptr<SDKBase> sdk;
    return sdk;
}

// Runs `then` after `seconds` on the current scene, for as long as the bridge lives.
void later(SDKMgr* bridge, float seconds, void (SDKMgr::*then)())
{
    engine::Node* scene = gameframe::currentScene();
    if (!scene)
        return;
    engine::WeakPtr<SDKMgr> alive = bridge;
    scene->runAction(engine::sequence(engine::delayTime(seconds), engine::call([alive, then] {
        if (SDKMgr* still = alive.get())
            (still->*then)();
    })));
}
} // namespace

void SDKMgr::installHostSdk(std::unique_ptr<SDKBase> sdk)
{
    if (SDKMgr::exists() && !engine::JniHelper::getJavaVM())
        SDKMgr::instance()->sdkImpl = std::move(sdk);
    else
        pendingHostSdk() = std::move(sdk);
}

SDKMgr::SDKMgr()
{
    if (engine::JniHelper::getJavaVM())
        sdkImpl = std::make_unique<SDKForAndroid>();
    else if (pendingHostSdk())
        sdkImpl = std::move(pendingHostSdk());
    else
        sdkImpl = std::make_unique<SDKBase>();
}

SDKMgr::~SDKMgr() = default;

void SDKMgr::Init()
{
    sdkImpl->Init();
}

void SDKMgr::Register()
{
    sdkImpl->Register();
}

void SDKMgr::Login(const std::string& kind)
{
    gameframe::showWaitingForm();
    sdkImpl->Login(kind);
}

void SDKMgr::LoginCallback(const std::string& text, int state)
{
    gameframe::hideWaitingForm();
    // On the account platform the text names the account: its progress lives in a table of its own. The
    // text identifies a person, so it is never logged.
    if (platform != EPlatfrom_AccountLogin || state != ESDKSate_Success || text.empty())
        return;
    SaveManager::instance()->initDateTable(text);
    if (!SaveManager::instance()->hasAccountTable())
        return;
    isLogin = true;
    engine::Notifications::instance().post("NotFinishLogin");
}

void SDKMgr::Logout()
{
    for (int code : kLogoutAtOnce)
        if (platform == code) {
            sdkImpl->Logout();
            return;
        }
    gameframe::showExitConfirmation(this);
}

void SDKMgr::LogoutCallback(int state)
{
    if (state == ESDKSate_Success)
        engine::Director::instance().end();
}

void SDKMgr::LogoutBtnCallBack(int button, void*)
{
    if (button == kConfirmButton)
        sdkImpl->Logout();
}

void SDKMgr::ChangeAccount()
{
    gameframe::showWaitingForm();
    sdkImpl->ChangeAccount();
}

void SDKMgr::ChangeAccountCallback(int state)
{
    gameframe::hideWaitingForm();
    if (state != ESDKSate_Success)
        return;
    isLogin = false;
    EntityMgr::instance()->clearPlayer();
    // Only the account platform logs the new account in through a form; everywhere else the same saves
    // belong to the new account, so its player is there at once.
    if (platform != EPlatfrom_AccountLogin)
        EntityMgr::instance()->createPlayer();
    later(this, kLoginFormDelay, &SDKMgr::ChangeAccountDelayCall);
}

void SDKMgr::ChangeAccountDelayCall()
{
    constexpr int kLogoScene = 0;
    if (platform == EPlatfrom_AccountLogin && gameframe::currentSceneId() != kLogoScene)
        gameframe::showLoginForm();
}

std::string SDKMgr::GetVersion()
{
    return sdkImpl->GetVersion();
}

int SDKMgr::GetVersionCode()
{
    return sdkImpl->GetVersionCode();
}

std::string SDKMgr::GetDeviceId()
{
    return sdkImpl->GetDeviceId();
}

std::string SDKMgr::GatCaptureImgPath()
{
    return sdkImpl->GatCaptureImgPath();
}

void SDKMgr::FlushCapturePicture(const char* path)
{
    sdkImpl->FlushCapturePicture(path);
}

std::string SDKMgr::GetPreLanguage()
{
    return sdkImpl->GetPreLanguage();
}

void SDKMgr::MoreGame()
{
    sdkImpl->MoreGame();
}

void SDKMgr::Share(const char* text, int kind)
{
    // No answer of the platform reports a share, so the wait ends with the call.
    gameframe::showWaitingForm();
    sdkImpl->Share(text, kind);
    gameframe::hideWaitingForm();
}

void SDKMgr::ShareCallback(int state)
{
    gameframe::hideWaitingForm();
    Player* player = EntityMgr::instance()->pPlayer();
    if (state != ESDKSate_Success || !player || !player->getShareReward())
        return;
    player->setGameGold(kShareGold);
    player->setShareReward(false);
    SaveManager::instance()->SaveDataIntegerForKey(kShareTimeKey, static_cast<int>(player->getServerNowTime()));
    gameframe::showReward(kShareGoldPicture, kShareGold);
}

void SDKMgr::ShowScreenAds()
{
    sdkImpl->ShowScreenAds();
}

bool SDKMgr::IsPlayVideo()
{
    return sdkImpl->IsPlayVideo();
}

void SDKMgr::PlayVideo()
{
    gameframe::showWaitingForm();
    SoundManage::instance()->pauseSound();
    sdkImpl->PlayVideo();
    later(this, kVideoWaitLimit, &SDKMgr::PlayVideoTimeoutCall);
}

void SDKMgr::PlayVideoTimeoutCall()
{
    gameframe::hideWaitingForm();
}

void SDKMgr::PlayVideoCallback(int state)
{
    gameframe::hideWaitingForm();
    SoundManage::instance()->resumeSound();
    if (state != ESDKSate_Failed)
        later(this, kVideoRewardDelay, &SDKMgr::PlayVideoSuccessCall);
    else
        engine::Notifications::instance().post("Not_Video_Play_Failure");
}

void SDKMgr::PlayVideoSuccessCall()
{
    engine::Notifications::instance().post("Not_Video_Play_Success");
}

void SDKMgr::GoAppraise()
{
    sdkImpl->GoAppraise();
}

void SDKMgr::ReportScore(int score)
{
    sdkImpl->ReportScore(score);
}

void SDKMgr::ShowGameCenter()
{
    sdkImpl->ShowGameCenter();
}

void SDKMgr::ExpandFun(const std::string& text)
{
    sdkImpl->ExpandFun(text);
}
