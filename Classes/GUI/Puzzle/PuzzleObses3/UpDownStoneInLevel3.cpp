/*
 * Carries the stone through two phases that share restPos and isSinkActive: a single run along its
 * path, started by beEffected(), then sinking and rising by positions set in updateChange().
 * moveEnded() links the two, and the collision listener tells the second whether the heroine
 * stands on top.
 */
#include "GUI/Puzzle/PuzzleObses3/UpDownStoneInLevel3.h"

#include "GUI/Puzzle/Mechanisms/MapValues.h"
#include "GUI/Puzzle/PuzzleObses3/StoneLiftTriggerInLevel3.h"

#include <algorithm>

void UpDownStoneInLevel3ObsControl::initWithValueArr(engine::ValueMap& values)
{
    MoveObsControl::initWithValueArr(values);
    isSinkActive = true;
    if (values.count("startMoveUpNodeName") && !engine::valueAt(values, "startMoveUpNodeName").isNull()) {
        startNodeName = mapvalue::readText(values, "startMoveUpNodeName");
        isSinkActive = false;
    }
    riseSpeed = mapvalue::readFloat(values, "stoneUpSpeedy");
    sinkSpeed = mapvalue::readFloat(values, "stoneDownSpeedy");
    restPos = getPosition();
    if (getImageNode())
        imageRestPos = getImageNode()->getPosition();
    setSignalMoveEndCall([this] { moveEnded(); });
    setCollisionCallListener([this](int kind) { isRoleOnTop = kind == COLLISION_TOP; });
}

void UpDownStoneInLevel3ObsControl::beEffected()
{
    startMove();
    // A stone that cannot arrive would leave the scene shaking.
    if (!startNodeName.empty() && canRise())
        stage().startShaking(false);
}

void UpDownStoneInLevel3ObsControl::moveEnded()
{
    if (startNodeName.empty())
        return;
    if (auto* trigger = findTrigger<UpDownStoneStartMoveInLevel3ObsControl>(startNodeName))
        trigger->setOneStoneHasEffected(this);
    // The path has moved the stone, so its resting height is taken anew before sinking is switched
    // on; with the old one, updateChange() would clamp the stone to the height it started from.
    restPos = getPosition();
    isSinkActive = true;
}

void UpDownStoneInLevel3ObsControl::updateChange(float dt)
{
    if (isSinkActive) {
        engine::Vec2 at = getPosition();
        if (isRoleOnTop)
            at.y -= sinkSpeed * dt;
        else
            at.y = std::min(at.y + riseSpeed * dt, restPos.y);
        setPosition(at);
    }
    // The contact holds for one pass only: the listener has to report it again, or the stone
    // starts to rise.
    isRoleOnTop = false;
}

void UpDownStoneInLevel3ObsControl::otherRelationWithRoleInUpdate(float /*dt*/)
{
    if (engine::Node* picture = getImageNode())
        picture->setPosition(imageRestPos + engine::Vec2{0, isRoleOnTop ? kPictureDip : 0});
}
