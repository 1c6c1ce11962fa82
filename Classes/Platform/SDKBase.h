#pragma once

#include <string>

// The platform SDK as the game sees it: one operation per service, each answering a harmless default
// where a platform offers nothing. The phone's SDK is reached through Java; a desktop host supplies its own.
class SDKBase {
public:
    SDKBase() = default;
    SDKBase(const SDKBase&) = delete;
    SDKBase& operator=(const SDKBase&) = delete;
    virtual ~SDKBase() = default;

    virtual void Init() { }
    virtual void Register() { }
    virtual void Login(const std::string& kind) { (void)kind; }
    virtual void Logout() { }
    virtual void ChangeAccount() { }
    virtual std::string GetVersion() { return {}; }
    virtual int GetVersionCode() { return 0; }
    virtual std::string GetDeviceId() { return {}; }
    virtual std::string GatCaptureImgPath() { return {}; }
    virtual void FlushCapturePicture(const char* path) { (void)path; }
    virtual std::string GetPreLanguage() { return "zh-Han"; }
    virtual void MoreGame() { }
    virtual void Share(const char* text, int kind)
    {
        (void)text;
        (void)kind;
    }
    virtual bool IsPlayVideo() { return false; }
    virtual void ShowScreenAds() { }
    virtual void PlayVideo() { }
    virtual void GoAppraise() { }
    virtual void ReportScore(int score) { (void)score; }
    virtual void ShowGameCenter() { }
    virtual void ExpandFun(const std::string& text) { (void)text; }

protected:
    // What the platform answered once, so that it is not asked again; "NA" and 0 until it has answered.
    static constexpr const char* kNotAnswered = "NA";
    std::string version = kNotAnswered;
    int versionCode = 0;
    std::string deviceId = kNotAnswered;
};
