#include "Entity/Player.h"

#include "Core/Notifications.h"

namespace {
void post(const char* name)
{
    engine::Notifications::instance().post(name);
}
} // namespace

bool Player::initCurrData()
{
    firstReviveOfferPending = true;
    runGold = 0;
    runProps = 0;
    currentLevelPart = LEVEL_PART_FIRST;
    revivedInRun = false;
    gameWon = false;

    // The map starts with what earlier runs collected, so a prop taken before stays taken.
    runPropMap.clear();
    const int count = getCurrLevelPropTota();
    const int mask = getCurrLevelPropData();
    for (int i = 0; i < count; ++i)
        runPropMap[i] = hasBit(mask, i);

    runChip = initCurrChip();
    return runChip;
}

bool Player::initCurrChip() const
{
    return getLevelChip(currentLevel, currentLevelType);
}

void Player::addCurrGold(int amount)
{
    runGold += amount;
    post("Not_Game_Gold");
}

void Player::addCurrProp(int index, int count)
{
    // The run counts every prop it is given; only the level's own are marked and announced.
    runProps += count;
    auto prop = runPropMap.find(index);
    if (prop == runPropMap.end())
        return;
    prop->second = count != 0;
    post("Not_Game_Prop");
}

bool Player::getPropIsGainByIndex(int index) const
{
    auto prop = runPropMap.find(index);
    return prop != runPropMap.end() && prop->second;
}

bool Player::onGameResult(bool won)
{
    if (won) {
        if (gameScore < totalScore)
            return false;
        totalScore = 0;
        gameWon = true;
    } else {
        if (lossCounter < 1)
            return false;
        gameWon = false;
    }
    post("Not_Game_Result");
    return true;
}
