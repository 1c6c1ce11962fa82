#include "GUI/Puzzle/PuzzleObsTables.h"

// The mechanisms of game level 7, by the type names its maps use.
ObsTypeTable level7ObsTypes()
{
    return {};
}
