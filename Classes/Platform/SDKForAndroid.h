#pragma once

#include "Platform/SDKBase.h"

// The phone's SDK: static methods of the Java class com/vuq/sdk/SDKApi. A method that Java lacks makes its
// call do nothing and answer the default.
class SDKForAndroid : public SDKBase {
public:
    static constexpr const char* kJavaClass = "com/vuq/sdk/SDKApi";

    void Init() override;
    void Register() override;
    void Login(const std::string& kind) override;
    void Logout() override;
    void ChangeAccount() override;
    // Java is asked until it has answered once; the answer is kept.
    std::string GetVersion() override;
    int GetVersionCode() override;
    std::string GetDeviceId() override;
    std::string GatCaptureImgPath() override;
    void FlushCapturePicture(const char* path) override;
    std::string GetPreLanguage() override;
    void MoreGame() override;
    void Share(const char* text, int kind) override;
    bool IsPlayVideo() override;
    void ShowScreenAds() override;
    void PlayVideo() override;
    void ExpandFun(const std::string& text) override;
};
