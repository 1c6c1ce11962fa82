// The runner's collision pass: traps and tiles below and above her, the tiles beside her, then the pick-ups.
// There is no physics: cell lookups with fixed offsets, tuned to the rounding of the map's cell query.
#include "GUI/Parkour/PKForm.h"

#include "Audio/AudioEngine.h"
#include "Common/SoundManage.h"
#include "Entity/EntityMgr.h"
#include "Entity/Player.h"
#include "GUI/Parkour/PKMap.h"
#include "GUI/Parkour/PKObjects.h"
#include "GUI/Parkour/PKRole.h"
#include "Map/TMXLayer.h"

#include <algorithm>
#include <vector>

void PKForm::collLogic()
{
    if (!role || !map)
        return;
    collistionV();
    collistionH();
    pickUps();
}

void PKForm::collectCoin(const engine::Vec2& cell)
{
    if (SoundManage::instance()->isSoundOn())
        engine::AudioEngine::instance().playEffect("effect_gold.ogg", false, 1.0f, 0.0f, 1.0f);
    else
        SoundManage::instance()->playSound("gold");
    // Taking the tile away keeps the same coin from being counted again by a later probe, in this
    // frame or the next.
    if (engine::TMXLayer* coins = map->getCoinLayer())
        coins->removeTileAt(cell);
    setGoldNum();
}

// Traps are tested before tiles, and the first hit that kills her or sets her against a surface
// ends the pass, so setYSpeedCut is reached only when nothing did. A positive speed is rising, a
// negative one falling.
void PKForm::collistionV()
{
    const engine::Vec2 p = role->getRolePosition();
    const engine::Rect box = role->getRoleBox();
    roleSize = box.size;
    const float h = roleSize.height;
    const float w = roleSize.width;
    if (p.y <= 0) {
        role->setRoleState(ROLE_STATE_DIE);
        return;
    }
    // She may rise above the window, but no higher.
    if (p.y > windowSize.height)
        role->setYSpeed(0);
    for (PKTrap* trap : map->getTrapList()) {
        if (!trap->getValid())
            continue;
        const engine::Rect trapBox = trap->getBoundingBox();
        if (trapBox.containsPoint({p.x, p.y + 0.25f * h})) {
            role->setRoleState(ROLE_STATE_DIE);
            return;
        }
        // The body test leaves out 10 units at the feet and at the head, so a slight overlap there
        // is no hit. Spikes kill her here while she falls, other traps while she rises or runs
        // level.
        if (trapBox.intersectsRect({p.x, p.y + 10, 0.5f * w, h - 20})) {
            const bool spikes = trap->getType() == PK_TRAP_SPIKES;
            const float vy = role->getYSpeed();
            if ((vy < 0 && spikes) || (vy >= 0 && !spikes)) {
                role->setRoleState(ROLE_STATE_DIE);
                return;
            }
        }
        // One unit above her feet lies inside the trap: spikes still kill, while another trap
        // carries her, with her feet put on its top edge.
        if (trapBox.containsPoint({p.x, p.y + 1})) {
            if (trap->getType() == PK_TRAP_SPIKES) {
                role->setRoleState(ROLE_STATE_DIE);
            } else {
                role->setYSpeed(0);
                role->setRolePosition({p.x, trapBox.getMaxY()});
            }
            return;
        }
    }
    const engine::Vec2 head = map->positionToTileCoord({p.x, p.y + h});
    switch (map->tileTypeforPos(head)) {
    case PK_TILE_LAND:
        // Land stops her only on the way up, with her head set against the cell's lower edge;
        // while she falls past it, it is ignored here.
        if (role->getYSpeed() > 0) {
            role->setYSpeed(0);
            role->setRolePosition({p.x, map->tilecoordToPosition(head).y - h});
            return;
        }
        break;
    case PK_TILE_BLOCK:
    case PK_TILE_TRAP:
        if (role->getYSpeed() > 0) {
            role->setRoleState(ROLE_STATE_DIE);
            return;
        }
        break;
    case PK_TILE_COIN:
        collectCoin(head);
        break;
    default:
        break;
    }
    // positionToTileCoord answers one row higher than the cell that holds the point, and the added
    // 1 makes up for it. With 20 rows of 64 and feet at y 100 it gives row 17, so row 18 is
    // tested; that cell's top is 64 + 64 = 128, and she is lifted to y 128.
    const engine::Vec2 feet = map->positionToTileCoord(p) + engine::Vec2(0, 1);
    switch (map->tileTypeforPos(feet)) {
    case PK_TILE_LAND:
    case PK_TILE_BLOCK:
        if (role->getYSpeed() < 0) {
            role->setYSpeed(0);
            role->setRolePosition({p.x, map->tilecoordToPosition(feet).y + map->getTileSize().height});
            return;
        }
        break;
    case PK_TILE_COIN:
        collectCoin(feet);
        break;
    default:
        break;
    }
    role->setYSpeedCut();
}

void PKForm::collistionH()
{
    const engine::Rect box = role->getRoleBox();
    const engine::Vec2 o = box.origin;
    roleSize = box.size;
    if (o.x <= 0)
        return;
    if (o.x >= map->getMapWidth() - 100)
        role->setRoleState(ROLE_STATE_GOAL);
    // Six probes at a quarter of her width: her own column first, then the one to its left, each
    // at 0, 32 and 64 above her feet. The limit keeps a probe at least 32 below the top of her
    // box, so a box 80 high is read at 0, 32 and 48.
    for (int i = 0; i < 6; ++i) {
        const int r = i % 3;
        const int c = i / 3;
        const engine::Vec2 probe(o.x + 0.25f * roleSize.width, std::min(o.y + 32.0f * r, o.y + roleSize.height - 32));
        const engine::Vec2 cell = map->positionToTileCoord(probe) - engine::Vec2(static_cast<float>(c), 0);
        const int kind = map->tileTypeforPos(cell);
        if (kind == PK_TILE_LAND || kind == PK_TILE_BLOCK || kind == PK_TILE_TRAP) {
            const float vy = role->getYSpeed();
            // Rising or running level, only the top probe of either column kills; falling, only
            // the lowest one in her own column. A solid cell met by the other probes is passed
            // over.
            if ((vy >= 0 && r == 2) || (vy < 0 && r == 0 && c == 0)) {
                role->setRoleState(ROLE_STATE_DIE);
                return;
            }
        } else if (kind == PK_TILE_COIN) {
            collectCoin(cell);
        }
    }
}

// At most one thing is taken per frame, props before items before chips. The loop must end after
// erase, which invalidates its iterator, and the pointer leaves the list before it acts, so a
// later frame does not find it again.
bool PKForm::pickUps()
{
    const engine::Rect box = role->getRoleBox();
    const engine::Vec2 p = role->getRolePosition();
    std::vector<PKProp*>& props = map->getPropList();
    for (auto it = props.begin(); it != props.end(); ++it) {
        if (box.containsPoint((*it)->getPosition())) {
            PKProp* prop = *it;
            props.erase(it);
            prop->gainProp();
            return true;
        }
    }
    std::vector<PKItem*>& items = map->getItemList();
    for (auto it = items.begin(); it != items.end(); ++it) {
        if ((*it)->getBoundingBox().containsPoint(p)) {
            PKItem* item = *it;
            items.erase(it);
            collistionItme(item);
            return true;
        }
    }
    // A player who already holds a chip takes no other, so the chip list is not even searched.
    Player* player = EntityMgr::instance()->pPlayer();
    if (player && player->getCurrChip())
        return false;
    std::vector<PKChip*>& chips = map->getChipList();
    for (auto it = chips.begin(); it != chips.end(); ++it) {
        if ((*it)->getBoundingBox().intersectsRect(box)) {
            PKChip* chip = *it;
            chips.erase(it);
            chip->gainProp();
            return true;
        }
    }
    return false;
}
