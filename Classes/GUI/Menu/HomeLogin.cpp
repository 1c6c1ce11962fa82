// The home screen's check against the game server, and the sign-in cycle and daily videos it drives.
#include "GUI/Menu/HomeForm.h"

#include "Actions/Actions.h"
#include "Core/Director.h"
#include "Core/Log.h"
#include "Core/Notifications.h"
#include "Data/SaveManager.h"
#include "Entity/EntityMgr.h"
#include "Entity/Player.h"
#include "GUI/UIFactory.h"
#include "Net/HttpProxy.h"
#include "Platform/SDKMgr.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {
constexpr const char* kCycleStartedKey = "isFirstSignIn";
constexpr const char* kOutdatedMessage = "Item8";
constexpr const char* kAnsweredBroadcast = "Not_Home_Login_Result";
// The login time and the sign-in days are saved as 32-bit counts of seconds, so a later server time could not
// come back as it was sent and is no time at all.
constexpr double kLatestTime = std::numeric_limits<std::int32_t>::max();
constexpr double kMostPercent = 100;

Player* player()
{
    return EntityMgr::instance()->pPlayer();
}

// A member that is a finite number within the range, or nothing.
std::optional<double> numberIn(const rapidjson::Document& reply, const char* name, double lowest, double highest)
{
    if (!reply.IsObject())
        return std::nullopt;
    auto member = reply.FindMember(name);
    if (member == reply.MemberEnd() || !member->value.IsNumber())
        return std::nullopt;
    double value = member->value.GetDouble();
    if (!std::isfinite(value) || value < lowest || value > highest)
        return std::nullopt;
    return value;
}
} // namespace

std::optional<HomeForm::LoginAnswer> HomeForm::readLoginAnswer(const rapidjson::Document& reply)
{
    auto version = numberIn(reply, "version", 0, INT_MAX);
    auto time = numberIn(reply, "time", 1, kLatestTime);
    auto rate = numberIn(reply, "reviveVideoRate", 0, kMostPercent);
    if (!version || !time || !rate)
        return std::nullopt;
    return LoginAnswer{static_cast<int>(*version), static_cast<std::time_t>(*time), static_cast<int>(*rate)};
}

void HomeForm::requestTheServerTime()
{
    Player* p = player();
    if (!p || p->getIsFirstInHomeScene())
        return;
    SDKMgr* sdk = SDKMgr::instance();
    int code = sdk->GetVersionCode();
    if (p->getMinPlayGameVersionId() <= code) {
        net::Parameters parameters{{"id", "login"}, {"version", std::to_string(code)}};
        net::HttpProxy::instance()->sendRequest(net::RequestType_Post, this, &HomeForm::onLoginChange, parameters);
    } else {
        // A version the server refused before is refused again without asking.
        runAction(engine::sequence(engine::delayTime(kOutdatedBoxDelay), engine::call([this] { showOutdated(); })));
    }
    if (sdk->getPlatfrom() == EPlatfrom_AccountLogin)
        sdk->ShowScreenAds();
}

void HomeForm::showOutdated()
{
    showMessageBoxID(kOutdatedMessage, AlertHandler(this, &HomeForm::onYesCallBack), MT_YES);
}

void HomeForm::onLoginChange(bool success, const rapidjson::Document& reply, void*)
{
    Player* p = player();
    if (!success || !p)
        return;
    std::optional<LoginAnswer> answer = readLoginAnswer(reply);
    if (!answer) {
        engine::log("the login answer lacks a version, a time or a revive-video rate in range; it is not taken");
        return;
    }
    p->setIsFirstInHomeScene(true);
    p->setMinPlayGameVersionId(answer->version);
    if (SDKMgr::instance()->GetVersionCode() < answer->version) {
        showOutdated();
        return;
    }
    p->setServerNowTime(answer->time);
    p->startServerNowTimeUpdate();
    p->setReviveVideoRate(answer->reviveVideoRate);
    loginServerTime = answer->time;
    MySignInDaysLogic();
    refreshSignIn();
    if (iSShowMySignInForm())
        open(UIFactory::instance()->showSignInForm(), kDialogZOrder);
    engine::Notifications::instance().post(kAnsweredBroadcast);
}

void HomeForm::MySignInDaysLogic()
{
    Player* p = player();
    if (!p)
        return;
    SaveManager* saves = SaveManager::instance();
    bool started = saves->GetDataBoolForKey(kCycleStartedKey, false);
    menu::SignInCycle before{p->getfirstSignInDays(), p->getlastSignInDays(), p->getSignInDays(), p->getReceivedDays()};
    menu::SignInStep step = menu::advanceSignIn(before, loginServerTime, started);
    if (!started)
        saves->SaveDataBoolForKey(kCycleStartedKey, true);
    const menu::SignInCycle& after = step.cycle;
    if (after.firstDay != before.firstDay)
        p->setfirstSignInDays(after.firstDay);
    if (after.lastDay != before.lastDay)
        p->setlastSignInDays(after.lastDay);
    if (after.days != before.days)
        p->setSignInDays(after.days);
    if (after.received != before.received)
        p->setReceivedDays(after.received);
    if (step.refillVideos) {
        p->setNowVideoCount(p->getTotalVideoCount());
        video.showCount();
    }
}

void HomeForm::onYesCallBack(MBCLICK_TYPE click, void*)
{
    // The game ends in order, so that the saves and the platform close as they do on any other exit.
    if (click == MBCLICK_YES)
        engine::Director::instance().end();
}
