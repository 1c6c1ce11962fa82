#include "Entity/Player.h"

#include "Data/SaveManager.h"
#include "Entity/PlayerSaveKeys.h"
#include "Platform/SDKMgr.h"

#include <cstdint>

void Player::saveCurrLevelTypeProp()
{
    if (!knownType(currentLevelType))
        return;
    SaveManager* save = SaveManager::instance();

    // The run's map began as the saved mask, so writing it whole keeps the props of earlier runs.
    uint32_t mask = 0;
    int position = 0;
    for (const auto& [index, collected] : runPropMap) {
        if (collected && position < kMaskBits)
            mask |= 1u << position;
        ++position;
    }
    save->SaveDataIntegerForKey(PlayerSaveKeys::levelProps(currentLevelType, currentLevel), static_cast<int>(mask));

    const std::string passKey = PlayerSaveKeys::perType(PlayerSaveKeys::kPass, currentLevelType);
    const int typeNumber = static_cast<int>(currentLevelType);
    if (typeNumber >= save->GetDataIntegerForKey(passKey, 0))
        save->SaveDataIntegerForKey(passKey, typeNumber + 1);

    addGameProp();
    if (!revivedInRun)
        addRevivePass(currentLevelType);
    saveCurrLevelTypeChip();
}

void Player::saveCurrLevelTypeGold()
{
    addGameGold();
}

void Player::addGameGold()
{
    gold += runGold;
    saveGameGold();
    if (runGold > 0)
        addTotalGameGold(runGold);
}

void Player::addGameProp()
{
    props += runProps;
    saveGameProp();
    SDKMgr::instance()->ReportScore(getTheCJ_FirstPassLevelScore());
}

void Player::saveGameGold()
{
    SaveManager::instance()->SaveDataIntegerForKey(PlayerSaveKeys::kGameGold, gold);
}

void Player::saveGameProp()
{
    SaveManager::instance()->SaveDataIntegerForKey(PlayerSaveKeys::kGameProp, props);
}

void Player::saveCurrLevelTypeChip()
{
    // A level beyond the mask's bits has no chip to keep.
    if (!runChip || !knownType(currentLevelType) || currentLevel < 0 || currentLevel >= kMaskBits)
        return;
    SaveManager* save = SaveManager::instance();
    const std::string key = PlayerSaveKeys::typeChips(currentLevelType);
    const uint32_t mask = static_cast<uint32_t>(save->GetDataIntegerForKey(key, 0)) | (1u << currentLevel);
    save->SaveDataIntegerForKey(key, static_cast<int>(mask));
}

void Player::addRevivePass(ELevelType type)
{
    if (!knownType(type))
        return;
    // One unclaimed revive-free win at a time: the count runs at most one step ahead of the claims.
    int& passes = revivePasses[index(type)];
    if (passes != claimedRevivePassSteps[index(type)])
        return;
    ++passes;
    SaveManager::instance()->SaveDataIntegerForKey(PlayerSaveKeys::perType(PlayerSaveKeys::kRevivePass, type), passes);
}

int Player::getLevelPassType(ELevelID) const
{
    // The mark is kept per stage type; the level has no part in the key.
    if (!knownType(currentLevelType))
        return 0;
    return SaveManager::instance()->GetDataIntegerForKey(
        PlayerSaveKeys::perType(PlayerSaveKeys::kPass, currentLevelType), 0);
}

void Player::setCurrMaxUnLockLevel(int level)
{
    if (level <= maxUnlockedLevel)
        return;
    maxUnlockedLevel = level;
    SaveManager::instance()->SaveDataIntegerForKey(PlayerSaveKeys::kMaxUnlockLevel, level);
}
