#include "GUI/Puzzle/PuzzleObses2/DeadlyMoversInLevel2.h"

#include "GUI/Puzzle/Mechanisms/Hazards.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"

void DeadlyMoverInLevel2::initWithValueArr(engine::ValueMap& values)
{
    MoveObsControl::initWithValueArr(values);
    dirTag = mapvalue::readInt(values, "dirTag");
    // Mirrored about its left edge and moved across by its width, the art covers the same place.
    if (engine::Node* look = getImageNode(); look && dirTag == kMirrored) {
        look->setScaleX(-1);
        look->setPositionX(look->getPositionX() + look->getContentSize().width);
    }
    setCollisionCallListener([this](int kind) {
        if (isDeadly(kind))
            hazard::killHeroine(this);
    });
    hazard::rearmOnEveryCheckPoint(this);
    startMove();
}

void AutoMoveIslandInLevel2ObsControl::initWithValueArr(engine::ValueMap& values)
{
    MoveObsControl::initWithValueArr(values);
    startMove();
}
