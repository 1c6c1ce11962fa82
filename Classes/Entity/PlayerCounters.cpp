/*
 * Setters here write each value through SaveManager at once. Some also update a field that
 * initGameData() filled, so its getter needs no read; the sign-in times and looked pages have no
 * field and are read from the store on each call. Only the font change is broadcast.
 */
#include "Entity/Player.h"

#include "Core/Notifications.h"
#include "Data/SaveManager.h"
#include "Entity/PlayerSaveKeys.h"

namespace {
SaveManager* saves()
{
    return SaveManager::instance();
}
} // namespace

void Player::setGameFontType(EGameFontType type)
{
    // Choosing the font already in use neither saves nor notifies.
    if (type == fontType)
        return;
    // The field changes before the notification goes out, so a listener that asks for the font
    // type gets the new one.
    fontType = type;
    saves()->SaveDataIntegerForKey(PlayerSaveKeys::kGameFontType, type);
    engine::Notifications::instance().post("Not_FontType_Change");
}

void Player::setMinPlayGameVersionId(int id)
{
    if (id == minGameVersionId)
        return;
    minGameVersionId = id;
    saves()->SaveDataIntegerForKey(PlayerSaveKeys::kMinPlayGameVersionId, id);
}

void Player::setReceivedDays(int days)
{
    receivedDays = days;
    saves()->SaveDataIntegerForKey(PlayerSaveKeys::kMaxReceivedDays, days);
}

void Player::setSignInDays(int days)
{
    signInDays = days;
    saves()->SaveDataIntegerForKey(PlayerSaveKeys::kSignInDays, days);
}

// The cycle's days are server times, which are 32-bit counts of seconds, kept only in the save store.
void Player::setfirstSignInDays(long seconds)
{
    saves()->SaveDataIntegerForKey(PlayerSaveKeys::kFirstSignInDays, static_cast<int>(seconds));
}

void Player::setlastSignInDays(long seconds)
{
    saves()->SaveDataIntegerForKey(PlayerSaveKeys::kLastSignInDays, static_cast<int>(seconds));
}

long Player::getfirstSignInDays() const
{
    // 0 means that no sign-in time has been saved yet.
    return saves()->GetDataIntegerForKey(PlayerSaveKeys::kFirstSignInDays, 0);
}

long Player::getlastSignInDays() const
{
    return saves()->GetDataIntegerForKey(PlayerSaveKeys::kLastSignInDays, 0);
}

void Player::setLookedPages(int pages)
{
    saves()->SaveDataIntegerForKey(PlayerSaveKeys::kLookedPages, pages);
}

int Player::getLookedPages() const
{
    return saves()->GetDataIntegerForKey(PlayerSaveKeys::kLookedPages, 0);
}

// On platform code 4 a false set here lasts only until the next initGameData(), which sets the
// flag to true without reading the store.
void Player::setFirstRevive(bool granted)
{
    firstReviveGranted = granted;
    saves()->SaveDataBoolForKey(PlayerSaveKeys::kFirstRevive, granted);
}

void Player::setFirstTips(bool granted)
{
    firstHintGranted = granted;
    saves()->SaveDataBoolForKey(PlayerSaveKeys::kFirstTips, granted);
}
