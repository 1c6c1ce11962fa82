/*
 * Sends a floating island along its path and dips its picture under the heroine. updateChange
 * clears the contact flag, the collision listener sets it again on a top contact, and
 * otherRelationWithRoleInUpdate places the picture by it, so the clearing has to come before the
 * frame's collision test.
 */
#include "GUI/Puzzle/PuzzleObses3/MovingIslandInLevel3.h"

#include "GUI/Puzzle/Mechanisms/MapValues.h"

void AutoMoveIslandInLevel3ObsControl::initWithValueArr(engine::ValueMap& values)
{
    MoveObsControl::initWithValueArr(values);
    shouldMove = mapvalue::readInt(values, "shouldMove");
    if (engine::Node* picture = getImageNode())
        pictureRestPos = picture->getPosition();
    if (shouldMove == kMovesAtStart)
        startMove();
    setCollisionCallListener([this](int kind) { isRoleOnTop = kind == COLLISION_TOP; });
}

void AutoMoveIslandInLevel3ObsControl::updateChange(float /*dt*/)
{
    isRoleOnTop = false;
}

void AutoMoveIslandInLevel3ObsControl::otherRelationWithRoleInUpdate(float /*dt*/)
{
    // Placed from the rest position, not the current one, so the dip does not add up from frame to
    // frame.
    if (engine::Node* picture = getImageNode())
        picture->setPosition(isRoleOnTop ? pictureRestPos + engine::Vec2{0, -kDip} : pictureRestPos);
}
