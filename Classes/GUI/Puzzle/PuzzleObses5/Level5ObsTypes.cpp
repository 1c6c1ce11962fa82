#include "GUI/Puzzle/PuzzleObsTables.h"

// The mechanisms of game level 5, by the type names its maps use.
ObsTypeTable level5ObsTypes()
{
    return {};
}
