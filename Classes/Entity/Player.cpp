/*
 * Loads the saved progress into a player's fields and gives the unsaved ones their starting
 * values. init() runs initGameData(), which reads through SaveManager, so the same calls reach
 * either the account's table or the key-value store. On platform code 4 the account table has to
 * be chosen before this load.
 */
#include "Entity/Player.h"

#include "Core/Director.h"
#include "Data/ConfigDataCenter.h"
#include "Data/SaveManager.h"
#include "Entity/PlayerSaveKeys.h"
#include "Platform/LaunchSettings.h"
#include "Platform/SDKMgr.h"

namespace {
// Accounts on this platform code never get the free first revive and hint, nor their touch hints.
constexpr int kAccountPlatform = 4;
} // namespace

Player::Player() = default;

// A clock tick still scheduled under this key would call into a destroyed player, so it is removed
// first.
Player::~Player()
{
    engine::Director::instance().getScheduler().unschedule(this, kServerClockKey);
    signList.clear();
    runPropMap.clear();
}

bool Player::init()
{
    initGameData();
    return true;
}

// Keeps array access in bounds: a type outside the range, such as -1 or kLevelTypeCount, shares
// slot 0.
size_t Player::index(ELevelType type)
{
    int i = static_cast<int>(type);
    return i >= 0 && i < kLevelTypeCount ? static_cast<size_t>(i) : 0;
}

void Player::initGameData()
{
    using Keys = PlayerSaveKeys;
    // With no account table chosen on code 4, each read gives its default: gold starts at 0, and a
    // later gain of 5 would be saved as a total of 5.
    SaveManager* save = SaveManager::instance();

    gameScore = 0;
    lossCounter = 0;
    runPropMap.clear();

    gold = save->GetDataIntegerForKey(Keys::kGameGold, 0);
    props = save->GetDataIntegerForKey(Keys::kGameProp, 0);
    reviveItems = save->GetDataIntegerForKey(Keys::kRevive, 0);
    saveItems = save->GetDataIntegerForKey(Keys::kSave, 0);
    hintItems = save->GetDataIntegerForKey(Keys::kTips, 0);
    maxUnlockedLevel = save->GetDataIntegerForKey(Keys::kMaxUnlockLevel, 0);

    loginAnswerTaken = false;
    storeVideoGap = kFirstStoreVideoGap;
    videoRequester = PLAY_VIDEO_NONE;
    reviveVideoRate = kFirstReviveVideoRate;

    fontType = static_cast<EGameFontType>(save->GetDataIntegerForKey(Keys::kGameFontType, FONT_TYPE_CHINESE));
    // A launch language of 0 or more replaces the saved font type and is saved too, so it still
    // holds at a start that names none; a negative one leaves the saved type.
    if (const int chosen = LaunchSettings::current().language; chosen >= 0 && chosen != fontType) {
        fontType = static_cast<EGameFontType>(chosen);
        save->SaveDataIntegerForKey(Keys::kGameFontType, chosen);
    }
    minGameVersionId = save->GetDataIntegerForKey(Keys::kMinPlayGameVersionId, 0);

    // The default of -1 keeps a track with nothing saved distinct from a saved 0.
    for (int t = 0; t < kLevelTypeCount; ++t) {
        auto type = static_cast<ELevelType>(t);
        claimedPassSteps[index(type)] = save->GetDataIntegerForKey(Keys::perType(Keys::kRewardPass, type), -1);
        claimedRevivePassSteps[index(type)]
            = save->GetDataIntegerForKey(Keys::perType(Keys::kRewardRevivePass, type), -1);
        revivePasses[index(type)] = save->GetDataIntegerForKey(Keys::perType(Keys::kRevivePass, type), -1);
    }

    lifetimeGold = static_cast<float>(save->GetDataIntegerForKey(Keys::kTotalGameGold, 0));
    lifetimeRevives = static_cast<float>(save->GetDataIntegerForKey(Keys::kTotalRevive, 0));
    claimedGoldSteps = save->GetDataIntegerForKey(Keys::kRewardTotalGameGold, -1);
    claimedReviveSteps = save->GetDataIntegerForKey(Keys::kRewardTotalRevive, -1);

    signInDayCount = static_cast<int>(ConfigDataCenter::instance()->SignIn().rowCount());
    receivedDays = save->GetDataIntegerForKey(Keys::kMaxReceivedDays, 0);
    signInDays = save->GetDataIntegerForKey(Keys::kSignInDays, 0);

    totalVideoCount = kVideoCounterPerDay;
    shareRewardPending = false;

    versionChip = save->GetDataBoolForKey(Keys::versionChip(), false);
    homeChip = save->GetDataBoolForKey(Keys::homeChip(), false);
    totalBookPages = kDiaryPages;

    // Both flags are set without reading the store, so a saved false has no effect on this
    // platform.
    if (static_cast<int>(SDKMgr::instance()->getPlatfrom()) == kAccountPlatform) {
        firstReviveGranted = true;
        firstHintGranted = true;
    } else {
        firstReviveGranted = save->GetDataBoolForKey(Keys::kFirstRevive, false);
        firstHintGranted = save->GetDataBoolForKey(Keys::kFirstTips, false);
    }
}
