#include "GUI/Puzzle/PuzzleObsTables.h"

// The mechanisms of game level 6, by the type names its maps use.
ObsTypeTable level6ObsTypes()
{
    return {};
}
