/*
 * Reads the object's values through the base class, then makes it deadly.
 */
#include "GUI/Puzzle/Mechanisms/OneShotHazard.h"

#include "GUI/Puzzle/Mechanisms/Hazards.h"

void OneShotHazard::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    hazard::makeDeadly(this);
}
