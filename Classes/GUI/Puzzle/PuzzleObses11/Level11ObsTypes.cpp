#include "GUI/Puzzle/PuzzleObsTables.h"

// The mechanisms of game level 11, by the type names its maps use.
ObsTypeTable level11ObsTypes()
{
    return {};
}
