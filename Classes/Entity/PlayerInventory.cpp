/*
 * Each inventory setter adds a signed change to its counter, saves the new total, not the change,
 * and then posts a notification. Listeners therefore find the counter already updated.
 */
#include "Entity/Player.h"

#include "Core/Notifications.h"
#include "Data/SaveManager.h"
#include "Entity/PlayerSaveKeys.h"

namespace {
void post(const char* name)
{
    engine::Notifications::instance().post(name);
}
} // namespace

// With 50 gold, a change of -20 saves 30 and leaves the lifetime total alone; a change of 20 saves
// 70 and also adds 20 to that total.
void Player::setGameGold(int delta)
{
    if (delta == 0)
        return;
    gold += delta;
    SaveManager::instance()->SaveDataIntegerForKey(PlayerSaveKeys::kGameGold, gold);
    post("Not_Game_Gold");
    // Spending is not earning: only gains count towards the lifetime total.
    if (delta > 0)
        addTotalGameGold(delta);
}

void Player::setGameRevive(int delta)
{
    if (delta == 0)
        return;
    reviveItems += delta;
    SaveManager::instance()->SaveDataIntegerForKey(PlayerSaveKeys::kRevive, reviveItems);
    post("Not_Game_Store_Revive");
}

void Player::setGameSave(int delta)
{
    saveItems += delta;
    SaveManager::instance()->SaveDataIntegerForKey(PlayerSaveKeys::kSave, saveItems);
    post("Not_Game_Store_Save");
}

void Player::setGameTips(int delta)
{
    if (delta == 0)
        return;
    hintItems += delta;
    SaveManager::instance()->SaveDataIntegerForKey(PlayerSaveKeys::kTips, hintItems);
    post("Not_Game_Store_Tips");
}

void Player::addTotalGameGold(int amount)
{
    lifetimeGold += static_cast<float>(amount);
    // The total is a float in memory but an integer in the store, so the cast drops any fraction.
    SaveManager::instance()->SaveDataIntegerForKey(PlayerSaveKeys::kTotalGameGold, static_cast<int>(lifetimeGold));
}
