#include "GUI/Puzzle/PuzzleObsTables.h"

// The mechanisms of game level 9, by the type names its maps use.
ObsTypeTable level9ObsTypes()
{
    return {};
}
