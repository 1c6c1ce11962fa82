/*
 * Keeps the cannon out of collisions and starts its firing by a tagged timer once its map values
 * are read.
 */
#include "GUI/Puzzle/PuzzleObses8/CannonInLevel8.h"

#include "GUI/Puzzle/Mechanisms/ActionTags.h"
#include "GUI/Puzzle/Mechanisms/Timing.h"

void DaPaoInLevel8ObsControl::initWithValueArr(engine::ValueMap& values)
{
    CannonObsControl::initWithValueArr(values);
    setCanCol(false);
    callAfter(this, kFirstShotSeconds, ACTION_TAG_CANNON_SHOT, [this] { startKaiPao(); });
}
