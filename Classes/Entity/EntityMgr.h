#pragma once

#include "Common/VuqSingleton.h"
#include "Core/Ref.h"

#include <memory>

class Player;

// Owner of the one player. The player is made when the home screen first needs it and dropped when the
// platform account changes, so callers fetch it through pPlayer() each time instead of keeping it.
class EntityMgr : public vuq::Singleton<EntityMgr, engine::Ref> {
public:
    EntityMgr();
    ~EntityMgr() override;

    // Makes and loads the player when there is none; always returns the one held.
    Player* createPlayer();
    void clearPlayer();
    // The player, or null before createPlayer() and after clearPlayer().
    Player* pPlayer() const { return player.get(); }

private:
    std::unique_ptr<Player> player;
};
