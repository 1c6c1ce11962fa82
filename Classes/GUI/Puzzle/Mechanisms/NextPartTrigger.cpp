/*
 * Ties the object's one-time contact to the stage's step to the stored part.
 */
#include "GUI/Puzzle/Mechanisms/NextPartTrigger.h"

#include "GUI/Puzzle/Mechanisms/Hazards.h"

void NextPartTrigger::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    fireOnce(this, [this] { gotoNextPart(); });
}

void NextPartTrigger::gotoNextPart()
{
    stage().goToNextPart(nextPart);
}
