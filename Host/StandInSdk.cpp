/*
 * Stands in for the phone's SDK, so the game's requests get their answers without a device. A
 * request that a phone answers by callback only queues its answer here; the bridge hears it when
 * the engine thread next runs queued work. Sharing has no callback: the picture is copied into the
 * save directory at once.
 */
#include "StandInSdk.h"

#include "Core/Director.h"
#include "Core/Log.h"
#include "Platform/SDKMgr.h"

#include <filesystem>
#include <functional>
#include <system_error>

namespace host {

namespace {
// The platform answers on the engine thread after the call has returned, never inside it.
void answerNextStep(std::function<void(SDKMgr&)> answer)
{
    // The callback is moved into the queued work, and the bridge is looked up when that work runs.
    // A bridge that is gone by then simply gets no answer.
    engine::Director::instance().runOnEngineThread([answer = std::move(answer)] {
        if (SDKMgr::exists())
            answer(*SDKMgr::instance());
    });
}
} // namespace

StandInSdk::StandInSdk(std::string saveDir, std::string language)
    : saveDir(std::move(saveDir))
    , language(std::move(language))
{ }

void StandInSdk::Login(const std::string&)
{
    // Whatever way the player chose, the desktop knows one person: the account of the moment.
    std::string who = account();
    // The name is captured by value, so an account change made before the answer runs does not
    // alter whom this login reports.
    answerNextStep([who](SDKMgr& bridge) { bridge.LoginCallback(who, ESDKSate_Success); });
}

void StandInSdk::Logout()
{
    answerNextStep([](SDKMgr& bridge) { bridge.LogoutCallback(ESDKSate_Success); });
}

void StandInSdk::ChangeAccount()
{
    // The number moves before the answer is queued, so account() already says "player2" after
    // "player1" when the callback runs.
    ++accountNumber;
    answerNextStep([](SDKMgr& bridge) { bridge.ChangeAccountCallback(ESDKSate_Success); });
}

std::string StandInSdk::GatCaptureImgPath()
{
    return (std::filesystem::path(saveDir) / "capture.png").string();
}

std::string StandInSdk::GetPreLanguage()
{
    if (language == "en")
        return "en";
    if (language == "ko")
        return "ko";
    // "zh", like any value other than the two above, is left to the base class.
    return SDKBase::GetPreLanguage();
}

void StandInSdk::Share(const char* path, int kind)
{
    if (!path)
        return;
    // The kind is part of the name: kind 2 gives shared-2.png, and a later share of that kind
    // overwrites it.
    std::filesystem::path shared = std::filesystem::path(saveDir) / ("shared-" + std::to_string(kind) + ".png");
    std::error_code error;
    if (std::filesystem::path(path) != shared)
        std::filesystem::copy_file(path, shared, std::filesystem::copy_options::overwrite_existing, error);
    // A failed copy returns before sharedPicture is set, so the last good path stays. A source
    // that already is the target skips the copy and leaves the error clear.
    if (error) {
        engine::log("share: the picture %s could not be written: %s", path, error.message().c_str());
        return;
    }
    sharedPicture = shared.string();
}

void StandInSdk::PlayVideo()
{
    answerNextStep([](SDKMgr& bridge) { bridge.PlayVideoCallback(ESDKSate_Success); });
}

void installStandInSdk(const std::string& saveDir, const std::string& language, int platformCode)
{
    SDKMgr::installHostSdk(std::make_unique<StandInSdk>(saveDir, language));
    SDKMgr::instance()->setPlatfrom(platformCode);
}

} // namespace host
