/*
 * Reads the name of the stone this puzzle releases and, once the picture is solved, looks the
 * stone up and starts its fall.
 */
#include "GUI/Puzzle/PuzzleObses3/RingPictureInLevel3.h"

#include "GUI/Puzzle/Mechanisms/MapValues.h"
#include "GUI/Puzzle/PuzzleObses3/FallingStoneInLevel3.h"

void PinTuGameInLevel3ObsControl::readPartners(engine::ValueMap& values)
{
    stoneName = mapvalue::readText(values, "fallDownStoneName");
}

void PinTuGameInLevel3ObsControl::passGameCall()
{
    if (auto* stone = findSolid<DownStoneInLevel3ObsControl>(stoneName))
        stone->startFallDown();
}
