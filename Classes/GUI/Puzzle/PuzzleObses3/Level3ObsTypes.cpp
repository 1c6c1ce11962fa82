#include "GUI/Puzzle/PuzzleObsTables.h"

// The mechanisms of game level 3, by the type names its maps use.
ObsTypeTable level3ObsTypes()
{
    return {};
}
