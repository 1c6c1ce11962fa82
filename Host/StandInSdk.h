#pragma once

#include "Platform/SDKBase.h"

#include <string>

namespace host {

// The phone's SDK on the desktop. It answers as a phone's would, one step after it is asked: logins,
// logouts, account changes and videos succeed, and a shared picture lands in the save directory.
class StandInSdk : public SDKBase {
public:
    static constexpr int kVersionCode = 1;
    static constexpr const char* kVersion = "1.0";
    static constexpr const char* kDeviceId = "desktop";

    // `language` is "zh", "en" or "ko", as the host's options give it.
    StandInSdk(std::string saveDir, std::string language);

    void Login(const std::string& kind) override;
    void Logout() override;
    void ChangeAccount() override;
    std::string GetVersion() override { return kVersion; }
    int GetVersionCode() override { return kVersionCode; }
    std::string GetDeviceId() override { return kDeviceId; }
    std::string GatCaptureImgPath() override;
    std::string GetPreLanguage() override;
    void Share(const char* path, int kind) override;
    bool IsPlayVideo() override { return true; }
    void PlayVideo() override;

    // The account the player is logged in as; an account change moves to the next one.
    std::string account() const { return "player" + std::to_string(accountNumber); }
    // Where the last share put its picture; empty before the first.
    const std::string& lastSharedPicture() const { return sharedPicture; }

private:
    std::string saveDir;
    std::string language;
    int accountNumber = 1;
    std::string sharedPicture;
};

// Puts the stand-in behind the game's bridge and reports the platform code, as a phone does at start-up.
void installStandInSdk(const std::string& saveDir, const std::string& language, int platformCode);

} // namespace host
