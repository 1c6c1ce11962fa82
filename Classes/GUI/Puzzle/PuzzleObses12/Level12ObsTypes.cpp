#include "GUI/Puzzle/PuzzleObsTables.h"

// The mechanisms of game level 12, by the type names its maps use.
ObsTypeTable level12ObsTypes()
{
    return {};
}
