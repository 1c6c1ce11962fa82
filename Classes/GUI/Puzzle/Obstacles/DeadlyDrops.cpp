#include "GUI/Puzzle/Obstacles/DeadlyDrops.h"

#include "GUI/Puzzle/Mechanisms/Hazards.h"

void ShenYuanObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    hazard::makeDeadly(this);
}

void ShenYuanObsControl::collisionDiedNode()
{
    hazard::killHeroine(this);
}

void SiWangShuiMianObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    hazard::makeDeadly(this);
}
