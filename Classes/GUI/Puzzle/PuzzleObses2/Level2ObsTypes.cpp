#include "GUI/Puzzle/PuzzleObsTables.h"

// The mechanisms of game level 2, by the type names its maps use.
ObsTypeTable level2ObsTypes()
{
    return {};
}
