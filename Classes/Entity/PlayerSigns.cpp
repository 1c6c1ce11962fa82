#include "Entity/Player.h"

#include "GUI/Controls/BalloonControl.h"

void Player::insertSign(BalloonControl* balloon)
{
    if (balloon)
        signList.emplace_back(balloon);
}

bool Player::removeSign(int sign)
{
    bool dropped = false;
    // A balloon that pops leaves the scene and may be gone when dispelSign returns; so may one that left
    // on its own earlier. Neither stays listed.
    for (size_t i = 0; i < signList.size();) {
        BalloonControl* balloon = signList[i].get();
        const bool popped = balloon && balloon->dispelSign(sign);
        if (popped || !balloon) {
            dropped = dropped || popped;
            signList.erase(signList.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        ++i;
    }
    return dropped;
}

bool Player::removeSign(BalloonControl* balloon)
{
    if (!balloon)
        return false;
    for (auto entry = signList.begin(); entry != signList.end(); ++entry) {
        if (entry->get() == balloon) {
            signList.erase(entry);
            return true;
        }
    }
    return false;
}

BalloonControl* Player::getSignById(int id) const
{
    for (const auto& entry : signList)
        if (BalloonControl* balloon = entry.get(); balloon && balloon->getNID() == id)
            return balloon;
    return nullptr;
}
