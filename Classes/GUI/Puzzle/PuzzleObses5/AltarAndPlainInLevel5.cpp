/*
 * Passes the stage when the heroine touches the altar's middle while holding the required prop.
 * Each contact is narrowed to the middle strip by onMiddle, and passLevelCall then checks the
 * prop.
 */
#include "GUI/Puzzle/PuzzleObses5/AltarAndPlainInLevel5.h"

#include "Entity/EntityMgr.h"
#include "Entity/Player.h"
#include "GUI/Puzzle/Mechanisms/LookTimeline.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"
#include "GUI/Puzzle/PuzzleRole.h"

void JiTanInLevel5ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    propName = mapvalue::readText(values, "passPropName");
    playLook(this, "kaiqijitan");
    setCollisionCallListener([this](int kind) {
        if (kind != COLLISION_NONE && onMiddle())
            passLevelCall(kind);
    });
}

bool JiTanInLevel5ObsControl::onMiddle() const
{
    PuzzleRole* role = stage().heroine();
    if (!role)
        return false;
    const engine::Vec2 at = getPosition();
    // With the altar at x 300 the strip runs from 290 to 310.
    const engine::Rect middle{at.x - kMiddleWidth / 2, at.y, kMiddleWidth, getCollisionSize().height};
    return middle.intersectsRect(role->getCollisionRectByPos(role->getPosition()));
}

void JiTanInLevel5ObsControl::passLevelCall(int kind)
{
    if (kind == COLLISION_NONE || !getCanCol())
        return;
    auto* prop = findTrigger<PropObsControl>(propName);
    Player* player = EntityMgr::instance()->pPlayer();
    // Prop tags count from 1 and the player's index from 0, so tag 3 asks for index 2.
    if (!prop || !player || !player->getPropIsGainByIndex(prop->getPropTag() - 1))
        return;
    // Switched off first, so a further contact stops at the getCanCol check.
    setCanCol(false);
    stage().passGame();
}
