/*
 * Moves a pressure plate between two heights and passes its state on to a door found by name. The
 * collision listener notes contact, otherRelationWithRoleInUpdate drops the standing flag if none
 * was reported, and updateChange moves the plate and clears the contact mark for the next round.
 */
#include "GUI/Puzzle/PuzzleObses3/PressurePlateInLevel3.h"

#include "GUI/Puzzle/Mechanisms/MapValues.h"
#include "GUI/Puzzle/PuzzleObses3/StoneDoorInLevel3.h"

void OpenStoneDoorSwitchInLevel3ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    plateUpPos = getPosition();
    // The editor's y of the plate's top edge at its lowest.
    plateDownPos
        = {getPositionX(), tmxMapSize.height - collisionSize.height - mapvalue::readFloat(values, "effectPosy")};
    doorName = mapvalue::readText(values, "stoneDoorName");
    setCollisionCallListener([this](int kind) {
        isRoleOnPlate = kind == COLLISION_TOP;
        wasTouched = true;
    });
}

void OpenStoneDoorSwitchInLevel3ObsControl::otherRelationWithRoleInUpdate(float /*dt*/)
{
    if (!wasTouched)
        isRoleOnPlate = false;
}

void OpenStoneDoorSwitchInLevel3ObsControl::updateChange(float /*dt*/)
{
    engine::Vec2 next = getPosition();
    if (isRoleOnPlate || isPressedByStone) {
        if (next.y > plateDownPos.y) {
            next.y -= kStep;
            // Clamped to the exact end: from 3 above the lowest point the plate goes to 1 above,
            // then to 0. The door is opened on that last step, not on the way down.
            if (next.y <= plateDownPos.y) {
                next.y = plateDownPos.y;
                switchDoor(true);
            }
            setPosition(next);
        }
    } else if (next.y < plateUpPos.y) {
        switchDoor(false);
        next.y += kStep;
        if (next.y >= plateUpPos.y)
            next.y = plateUpPos.y;
        setPosition(next);
    }
    wasTouched = false;
}

void OpenStoneDoorSwitchInLevel3ObsControl::switchDoor(bool open)
{
    if (auto* door = findSolid<StoneDoorSwitchInLevel3ObsControl>(doorName))
        door->setIsEffected(open);
}
