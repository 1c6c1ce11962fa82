#include "GUI/Puzzle/PuzzleObsTables.h"

// The mechanisms of game level 4, by the type names its maps use.
ObsTypeTable level4ObsTypes()
{
    return {};
}
