#pragma once

#include "Common/VuqSingleton.h"
#include "Core/Ref.h"
#include "Platform/SDKBase.h"

#include <memory>
#include <string>

// The build's distribution channel, as the platform reports it at start-up. It chooses the save store, the
// login form, table variants and which buttons the screens show.
enum EPlatfrom : int {
    EPlatfrom_Default = 0,
    // Saves go to per-account tables and the player logs in through the login form.
    EPlatfrom_AccountLogin = 4,
};

// The state the platform reports with a result: 1 is success for login, logout, account change and share.
enum ESDKSate : int {
    ESDKSate_Failed = 0,
    ESDKSate_Success = 1,
};

// The one way the game reaches the platform SDK. It keeps the platform code and the login state, shows the
// waiting form around slow calls and turns the platform's answers into what the game does next.
class SDKMgr : public vuq::Singleton<SDKMgr, engine::Ref> {
public:
    // On a phone the Java side loaded the library and the SDK is reached through it; elsewhere the host
    // hands in the SDK to use, before or after the bridge is made.
    static void installHostSdk(std::unique_ptr<SDKBase> sdk);

    SDKMgr();
    ~SDKMgr() override;

    void setPlatfrom(int code) { platform = static_cast<EPlatfrom>(code); }
    EPlatfrom getPlatfrom() const { return platform; }
    bool getIsLogin() const { return isLogin; }
    bool getIsEmpower() const { return isEmpower; }

    void Init();
    void Register();
    void Login(const std::string& kind);
    void LoginCallback(const std::string& text, int state);
    void Logout();
    void LogoutCallback(int state);
    void LogoutBtnCallBack(int button, void* data);
    void ChangeAccount();
    void ChangeAccountCallback(int state);
    std::string GetVersion();
    int GetVersionCode();
    std::string GetDeviceId();
    std::string GatCaptureImgPath();
    void FlushCapturePicture(const char* path);
    std::string GetPreLanguage();
    void MoreGame();
    void Share(const char* text, int kind);
    void ShareCallback(int state);
    void ShowScreenAds();
    bool IsPlayVideo();
    void PlayVideo();
    void PlayVideoCallback(int state);
    void GoAppraise();
    void ReportScore(int score);
    void ShowGameCenter();
    void ExpandFun(const std::string& text);

    // The SDK the bridge forwards to.
    SDKBase* sdk() const { return sdkImpl.get(); }

private:
    void ChangeAccountDelayCall();
    void PlayVideoTimeoutCall();
    void PlayVideoSuccessCall();

    EPlatfrom platform = EPlatfrom_Default;
    bool isLogin = false;
    bool isEmpower = true;
    std::unique_ptr<SDKBase> sdkImpl;
};

// An empty service of the bridge's unit that nothing makes.
class VuqSdk : public vuq::Singleton<VuqSdk, engine::Ref> {
public:
    VuqSdk() = default;
    ~VuqSdk() override = default;
};
