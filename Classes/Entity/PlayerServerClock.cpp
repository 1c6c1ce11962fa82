#include "Entity/Player.h"

#include "Common/VuqUtils.h"
#include "Core/Director.h"
#include "Data/SaveManager.h"
#include "Entity/PlayerSaveKeys.h"

void Player::startServerNowTimeUpdate()
{
    // The player is no node, so it owns the timer itself; scheduling again keeps the one timer.
    engine::Director::instance().getScheduler().schedule(
        this, kServerClockKey, [this](float dt) { serverNowTimeUpdate(dt); }, 1.0f);

    SaveManager* save = SaveManager::instance();
    long lastLogin = save->GetDataIntegerForKey(PlayerSaveKeys::kLoginTime, 0);
    // The share reward renews with the first login answer of each day.
    shareRewardPending = !vuq::VuqUtils::isSameDay(lastLogin, serverTime);
    save->SaveDataIntegerForKey(PlayerSaveKeys::kLoginTime, static_cast<int>(serverTime));
}

void Player::serverNowTimeUpdate(float)
{
    if (serverTime != 0)
        ++serverTime;
}
