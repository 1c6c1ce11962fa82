#include "Entity/Player.h"

#include "Core/Log.h"
#include "Data/ConfigDataCenter.h"
#include "Data/SaveManager.h"
#include "Entity/PlayerSaveKeys.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <string>

namespace {
// The pass table's column of the props a level holds, by stage type.
const char* const kPropColumns[kLevelTypeCount] = {"puzzleNum", "parkourNum", "dispelNum"};
// Only the chips of the ring levels count; the end of the story hides none.
constexpr uint32_t kRingLevelBits = (1u << kRingLevelCount) - 1;

uint32_t lowBits(int count)
{
    if (count <= 0)
        return 0;
    return count >= 32 ? ~0u : (1u << count) - 1;
}

int savedMask(const std::string& key)
{
    return SaveManager::instance()->GetDataIntegerForKey(key, 0);
}
} // namespace

bool Player::knownType(ELevelType type)
{
    return engine::logAssert(type >= 0 && type < kLevelTypeCount, "the stage type is one of the three");
}

bool Player::hasBit(int mask, int bit)
{
    return bit >= 0 && bit < kMaskBits && ((static_cast<uint32_t>(mask) >> bit) & 1u) != 0;
}

int Player::getLevelPropTota(ELevelID level, ELevelType type) const
{
    if (!knownType(type))
        return 0;
    const ConfigTable passes = ConfigDataCenter::instance()->pass();
    const int count = passes.integer(static_cast<int>(level), kPropColumns[type]);
    // A prop beyond the saved mask could be picked up but never kept, and the table is not to be trusted
    // with the size of the run's map.
    if (count < 0 || count > kMaskBits) {
        engine::logResourceError(passes.path(),
            "row \"" + ConfigTable::idKey(level) + "\" gives " + std::to_string(count) + " props, outside 0 to "
                + std::to_string(kMaskBits));
        return std::clamp(count, 0, kMaskBits);
    }
    return count;
}

int Player::getCurrLevelPropTota() const
{
    return getLevelPropTota(currentLevel, currentLevelType);
}

int Player::getLevelPropData(ELevelID level, ELevelType type) const
{
    if (!knownType(type))
        return 0;
    return savedMask(PlayerSaveKeys::levelProps(type, level));
}

int Player::getCurrLevelPropData() const
{
    return getLevelPropData(currentLevel, currentLevelType);
}

int Player::onNumToCount(ELevelID level, ELevelType type, int mask) const
{
    return std::popcount(static_cast<uint32_t>(mask) & lowBits(getLevelPropTota(level, type)));
}

int Player::getLevelPropNum(ELevelID level, ELevelType type) const
{
    return onNumToCount(level, type, getLevelPropData(level, type));
}

int Player::getCurrLevelPropNum() const
{
    return getLevelPropNum(currentLevel, currentLevelType);
}

int Player::onCurrNumToCount() const
{
    return getCurrLevelPropNum();
}

bool Player::getLevelChip(ELevelID level, ELevelType type) const
{
    if (!knownType(type))
        return false;
    const int mask = savedMask(PlayerSaveKeys::typeChips(type));
    return mask > 0 && hasBit(mask, level);
}

int Player::getGameChip() const
{
    // The dispel stages hide no chip of the diary, so their mask is not counted.
    const auto ringChips = [](ELevelType type) {
        return std::popcount(static_cast<uint32_t>(savedMask(PlayerSaveKeys::typeChips(type))) & kRingLevelBits);
    };
    return ringChips(LEVEL_TYPE_PUZZLE) + ringChips(LEVEL_TYPE_PARKOUR) + (homeChip ? 1 : 0) + (versionChip ? 1 : 0);
}

void Player::setHomeChip(bool found)
{
    homeChip = found;
    SaveManager::instance()->SaveDataBoolForKey(PlayerSaveKeys::homeChip(), found);
}

void Player::setVersionChip(bool found)
{
    versionChip = found;
    SaveManager::instance()->SaveDataBoolForKey(PlayerSaveKeys::versionChip(), found);
}
