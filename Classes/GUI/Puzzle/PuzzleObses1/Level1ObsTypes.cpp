#include "GUI/Puzzle/PuzzleObsTables.h"

// The mechanisms of game level 1, by the type names its maps use.
ObsTypeTable level1ObsTypes()
{
    return {};
}
