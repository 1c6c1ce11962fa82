#include "GUI/Puzzle/Obstacles/SavePoint.h"

#include "GUI/Puzzle/Mechanisms/Hazards.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"

void SaveNodeObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    saveTag = mapvalue::readInt(values, "saveTag");
    rangDis = mapvalue::readFloat(values, "rangDis");
    // Nothing arms it again: each check point records once per load of the level part.
    fireOnce(this, [this] { collisionSaveNode(); });
}

void SaveNodeObsControl::collisionSaveNode()
{
    // Her revive position is the bottom centre of the box.
    stage().setCheckPoint(saveTag, getPosition(), rangDis);
    setCanCol(false);
}
