#include "Entity/Player.h"

#include "Common/VuqUtils.h"
#include "Data/ConfigDataCenter.h"
#include "Data/SaveManager.h"
#include "Entity/PlayerSaveKeys.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

namespace {
// Rows of the achievement table whose "replace" lists the lifetime thresholds, one a step.
constexpr int kLifetimeGoldRow = 6;
constexpr int kLifetimeReviveRow = 7;
constexpr int kPointsPerStep = 10;

// The next step after `claimed`; a damaged save below "none claimed" starts from the first.
int64_t nextStep(int claimed)
{
    return std::max<int64_t>(int64_t{claimed} + 1, 0);
}

// A missing row reads as an empty list, which offers nothing to claim.
EAchieveState lifetimeState(int row, float total, int claimed)
{
    const std::vector<int> thresholds
        = vuq::VuqUtils::SplitStringToInt(ConfigDataCenter::instance()->Achieve().text(row, "replace"), ",");
    const int64_t next = nextStep(claimed);
    if (next >= static_cast<int64_t>(thresholds.size()))
        return ACHIEVE_ALL_CLAIMED;
    return total >= static_cast<float>(thresholds[static_cast<size_t>(next)]) ? ACHIEVE_CLAIMABLE : ACHIEVE_AHEAD;
}

// The claim is counted from the saved value, so it stays one step on from what the save holds.
int claimOneMore(const std::string& key)
{
    SaveManager* save = SaveManager::instance();
    const int claimed = save->GetDataIntegerForKey(key, -1) + 1;
    save->SaveDataIntegerForKey(key, claimed);
    return claimed;
}
} // namespace

void Player::addTotalGameRevive(int count)
{
    revivedInRun = true;
    lifetimeRevives += static_cast<float>(count);
    SaveManager::instance()->SaveDataIntegerForKey(PlayerSaveKeys::kTotalRevive, static_cast<int>(lifetimeRevives));
}

void Player::addRewardTotalGameGold()
{
    ++claimedGoldSteps;
    claimOneMore(PlayerSaveKeys::kRewardTotalGameGold);
}

void Player::addRewardTotalGameRevive()
{
    ++claimedReviveSteps;
    claimOneMore(PlayerSaveKeys::kRewardTotalRevive);
}

void Player::addRewardPassLevel(ELevelType type)
{
    if (!knownType(type))
        return;
    ++claimedPassSteps[index(type)];
    claimOneMore(PlayerSaveKeys::perType(PlayerSaveKeys::kRewardPass, type));
}

void Player::addRewardRevivePassLevel(ELevelType type)
{
    if (!knownType(type))
        return;
    ++claimedRevivePassSteps[index(type)];
    claimOneMore(PlayerSaveKeys::perType(PlayerSaveKeys::kRewardRevivePass, type));
}

EAchieveState Player::isRewardTotalGold() const
{
    return lifetimeState(kLifetimeGoldRow, lifetimeGold, claimedGoldSteps);
}

EAchieveState Player::isRewardTotalRevive() const
{
    return lifetimeState(kLifetimeReviveRow, lifetimeRevives, claimedReviveSteps);
}

EAchieveState Player::isRewardPass(ELevelType type) const
{
    if (!knownType(type))
        return ACHIEVE_AHEAD;
    // One step a ring level: the step of level n is reached once a prop of it has been collected.
    const int64_t next = nextStep(claimedPassSteps[index(type)]);
    if (next >= kRingLevelCount)
        return ACHIEVE_ALL_CLAIMED;
    return getLevelPropNum(static_cast<ELevelID>(next), type) > 0 ? ACHIEVE_CLAIMABLE : ACHIEVE_AHEAD;
}

EAchieveState Player::isRewardRevivePass(ELevelType type) const
{
    if (!knownType(type))
        return ACHIEVE_AHEAD;
    const int64_t next = nextStep(claimedRevivePassSteps[index(type)]);
    if (next >= kRingLevelCount)
        return ACHIEVE_ALL_CLAIMED;
    return revivePasses[index(type)] >= next ? ACHIEVE_CLAIMABLE : ACHIEVE_AHEAD;
}

bool Player::isReward() const
{
    for (int t = 0; t < kLevelTypeCount; ++t) {
        const auto type = static_cast<ELevelType>(t);
        if (isRewardPass(type) == ACHIEVE_CLAIMABLE || isRewardRevivePass(type) == ACHIEVE_CLAIMABLE)
            return true;
    }
    return isRewardTotalGold() == ACHIEVE_CLAIMABLE || isRewardTotalRevive() == ACHIEVE_CLAIMABLE;
}

int Player::getTheCJ_FirstPassLevelScore() const
{
    int64_t score = 0;
    for (int level = 0; level < kRingLevelCount; ++level)
        for (int t = 0; t < kLevelTypeCount; ++t)
            if (getLevelPropNum(static_cast<ELevelID>(level), static_cast<ELevelType>(t)) > 0)
                score += kPointsPerStep;
    // Claimed pass steps score nothing of their own: the levels above already count them.
    std::vector<int> claimedTracks(claimedRevivePassSteps.begin(), claimedRevivePassSteps.end());
    claimedTracks.push_back(claimedReviveSteps);
    claimedTracks.push_back(claimedGoldSteps);
    for (int claimed : claimedTracks)
        if (claimed >= 0)
            score += kPointsPerStep * (int64_t{claimed} + 1);
    return static_cast<int>(std::min<int64_t>(score, std::numeric_limits<int>::max()));
}
