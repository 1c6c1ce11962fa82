/*
 * Dips a rock's picture under the heroine, and sets a saw blade deadly and moving as soon as its
 * map values are read.
 */
#include "GUI/Puzzle/PuzzleObses8/PartSwitchAndMarkersInLevel8.h"

#include "GUI/Puzzle/Mechanisms/Hazards.h"

void StaticWuTiInLevel8ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    if (getImageNode())
        restPos = getImageNode()->getPosition();
    // Both places are fixed once and set outright, so repeated contact calls cannot sink the
    // picture further.
    sunkPos = restPos + kSink;
    setCollisionCallListener([this](int kind) { showAt(kind == COLLISION_TOP ? sunkPos : restPos); });
}

void StaticWuTiInLevel8ObsControl::notCollisionWithRoleCall(float /*dt*/)
{
    showAt(restPos);
}

bool StaticWuTiInLevel8ObsControl::isSunk() const
{
    return getImageNode() && getImageNode()->getPosition() == sunkPos;
}

void StaticWuTiInLevel8ObsControl::showAt(const engine::Vec2& position)
{
    if (getImageNode())
        getImageNode()->setPosition(position);
}

void JuChiInLevel8ObsControl::initWithValueArr(engine::ValueMap& values)
{
    MoveObsControl::initWithValueArr(values);
    hazard::makeDeadly(this);
    startMove();
}
