#include "GUI/Puzzle/PuzzleObsTables.h"

// The mechanisms of game level 8, by the type names its maps use.
ObsTypeTable level8ObsTypes()
{
    return {};
}
