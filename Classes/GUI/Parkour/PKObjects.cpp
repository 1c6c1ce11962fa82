/*
 * Builds the pick-ups, trigger boxes and traps of a runner stage from the property maps of its map
 * objects. An object is created first and filled by extraInit, which has to run before it is used,
 * since creation gives it neither place nor id. Props and chips credit the player and leave the
 * map through gainProp. A trigger box can carry the id that a trap takes from its name, and
 * rouseTrap changes that trap's picture and its valid flag.
 */
#include "GUI/Parkour/PKObjects.h"

#include "Actions/Actions.h"
#include "Common/SoundManage.h"
#include "Core/Log.h"
#include "Data/SaveManager.h"
#include "Entity/EntityMgr.h"
#include "Entity/Player.h"
#include "GUI/Controls/TipsControl.h"
#include "Map/TMXTiledMap.h"
#include "Render/Sprite.h"

namespace {

float number(const engine::ValueMap& values, const char* key)
{
    return engine::valueAt(values, key).asFloat();
}

int integer(const engine::ValueMap& values, const char* key)
{
    return engine::valueAt(values, key).asInt();
}

bool has(const engine::ValueMap& values, const char* key)
{
    return values.find(key) != values.end();
}

} // namespace

bool PKProp::init()
{
    if (!BaseControl::init())
        return false;
    if (engine::Sprite* sprite = engine::Sprite::create("Play/tongyongqiu.png")) {
        addChild(sprite);
        // The box is as large as the picture; a width or height in the map object is not read,
        // unlike for the chip.
        setContentSize(sprite->getContentSize());
    }
    return true;
}

void PKProp::extraInit(const engine::ValueMap& values)
{
    index = integer(values, "name");
    kind = integer(values, "type");
    setPosition({number(values, "x"), number(values, "y")});
}

void PKProp::gainProp()
{
    SoundManage::instance()->playSound("prop");
    if (Player* player = EntityMgr::instance()->pPlayer())
        player->addCurrProp(index, 1);
    // Removal stays last, as leaving the parent may free the prop. Without a player it still
    // disappears, uncounted.
    removeFromParent();
}

bool PKChip::init()
{
    if (!BaseControl::init())
        return false;
    sprite = engine::Sprite::create("Map/map1/suipian.png");
    if (sprite)
        addChild(sprite);
    return true;
}

void PKChip::extraInit(const engine::ValueMap& values)
{
    index = integer(values, "name");
    kind = integer(values, "type");
    setPosition({number(values, "x"), number(values, "y")});
    setContentSize({number(values, "width"), number(values, "height")});
    // Centring needs the content size set just above, so the order matters.
    if (sprite)
        sprite->setPosition({getContentSize().width / 2, getContentSize().height / 2});
}

void PKChip::gainProp()
{
    SoundManage::instance()->playSound("prop");
    if (Player* player = EntityMgr::instance()->pPlayer())
        player->addCurrChip();
    SaveManager::instance()->SaveDataBoolForKey("chipTip", true);
    // The tip shows at every pick-up, not only the first.
    TipsControl::createInst("item33");
    removeFromParent();
}

void PKItem::extraInit(const engine::ValueMap& values)
{
    setPosition({number(values, "x"), number(values, "y")});
    setContentSize({number(values, "width"), number(values, "height")});
    type = integer(values, "type");
    if (has(values, "talk"))
        talk = engine::valueAt(values, "talk").asString();
    // Without the key trapId keeps its -1, which stays distinct from a trap numbered 0.
    if (has(values, "trap"))
        trapId = integer(values, "trap");
}

void PKTrap::extraInit(const engine::ValueMap& values)
{
    trapId = integer(values, "name");
    setPosition({number(values, "x"), number(values, "y")});
    // The box is smaller than the drawn object, so a near miss does not count: 96 by 64 on the map
    // becomes 76 by 54.
    setContentSize({number(values, "width") - 20, number(values, "height") - 10});
    if (has(values, "res")) {
        pictureFile = engine::valueAt(values, "res").asString();
        picture = engine::TMXTiledMap::create("res/Map/" + pictureFile);
        if (picture) {
            addChild(picture);
            picture->setPositionY(32);
        } else {
            engine::log("PKTrap %d: no picture %s", trapId, pictureFile.c_str());
        }
    }
    type = integer(values, "type");
    switch (type) {
    case PK_TRAP_DROPS:
    case PK_TRAP_LOWERS:
        valid = true;
        break;
    case PK_TRAP_APPEARS:
        setVisible(false);
        valid = false;
        break;
    case PK_TRAP_SPIKES:
        valid = false;
        if (picture)
            picture->setVisible(false);
        break;
    default:
        // An unknown kind of trap harms no one.
        valid = false;
        break;
    }
}

void PKTrap::rouseTrap()
{
    switch (type) {
    case PK_TRAP_DROPS:
        if (picture)
            picture->runAction(engine::moveBy(0.5f, {0, -600}));
        // Only the picture falls while the trap's box stays in place, so the flag has to go down
        // at once.
        valid = false;
        break;
    case PK_TRAP_APPEARS:
        setVisible(true);
        valid = true;
        break;
    case PK_TRAP_SPIKES:
        if (picture) {
            // From its height of 32 the picture jumps to -64 and rises to 0 in half a second. The
            // trap counts as valid from the start of the rise.
            picture->setPositionY(picture->getPositionY() - 96);
            picture->setVisible(true);
            picture->runAction(engine::moveBy(0.5f, {0, 64}));
        }
        valid = true;
        break;
    case PK_TRAP_LOWERS:
        // The whole trap moves here, box and picture together, and its valid flag stays up.
        runAction(engine::moveBy(0.5f, {0, -64}));
        break;
    default:
        break;
    }
}
