#include "GUI/Puzzle/Mechanisms/SwingSeat.h"

#include "GUI/Puzzle/Mechanisms/Platforms.h"
#include "GUI/Puzzle/PuzzlePublic.h"

void SwingSeat::initWithValueArr(engine::ValueMap& values)
{
    TouchMoveObsControl::initWithValueArr(values);
    setCanTouchMove();
    // The base reports each step: one longer than a nudge keeps the creak going, a nudge stops it.
    setTouchInMoveCall([this](bool moved) { creak.setMoving(moved); });
}

ColStruct SwingSeat::colWithRole(PuzzleRole* role, const engine::Vec2& next)
{
    return landingOnly(PuzzlePublic::roleColWithObs(role, next, this), next);
}
