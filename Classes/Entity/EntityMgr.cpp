/*
 * Creates and loads the one player on demand; clearPlayer() destroys it, leaving pointers fetched
 * earlier dangling.
 */
#include "Entity/EntityMgr.h"

#include "Entity/Player.h"

EntityMgr::EntityMgr() = default;

EntityMgr::~EntityMgr() = default;

Player* EntityMgr::createPlayer()
{
    if (!player) {
        player = std::make_unique<Player>();
        player->init();
    }
    return player.get();
}

void EntityMgr::clearPlayer()
{
    player.reset();
}
