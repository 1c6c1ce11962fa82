/*
 * Starts an island along its path at load when the map asks for it, and cuts its contact with the
 * heroine down to landings from above.
 */
#include "GUI/Puzzle/PuzzleObses4/MovingIslandInLevel4.h"

#include "GUI/Puzzle/Mechanisms/MapValues.h"
#include "GUI/Puzzle/Mechanisms/Platforms.h"
#include "GUI/Puzzle/PuzzlePublic.h"

void AutoIslandInLevel4ObsControl::initWithValueArr(engine::ValueMap& values)
{
    MoveObsControl::initWithValueArr(values);
    shouldStartMove = mapvalue::readInt(values, "shouldStartMove");
    if (shouldStartMove == kMovesAtStart)
        startMove();
}

ColStruct AutoIslandInLevel4ObsControl::colWithRole(PuzzleRole* role, const engine::Vec2& next)
{
    return landingOnly(PuzzlePublic::roleColWithObs(role, next, this), next);
}
