#include "GUI/Puzzle/PuzzleObsTables.h"

// The mechanisms of game level 10, by the type names its maps use.
ObsTypeTable level10ObsTypes()
{
    return {};
}
