#include "GUI/Puzzle/PuzzleObsTables.h"

// The rotation-state puzzles: the picture tiles and the bird, the crystal copy, the fog statue, the snake and
// the rainbow.
#include "GUI/Puzzle/PuzzleObses10/CrystalCopyInLevel10.h"
#include "GUI/Puzzle/PuzzleObses10/FogStatueInLevel10.h"
#include "GUI/Puzzle/PuzzleObses10/PictureTilesInLevel10.h"
#include "GUI/Puzzle/PuzzleObses10/RainbowInLevel10.h"
#include "GUI/Puzzle/PuzzleObses10/SnakeInLevel10.h"

namespace {

constexpr ObsTypeRow kLevel10Types[] = {
    obsRow<BigBirdJiGuanInLevel10ObsControl>("BigBirdJiGuanInLevel10", OBJECT_TRIGGER),
    obsRow<BigBirdInLevel10ObsControl>("BigBirdInLevel10", OBJECT_SOLID),
    obsRow<FuZhiShuiJingJiGuanInLevel10ObsControl>("FuZhiShuiJingJiGuanInLevel10", OBJECT_SOLID),
    obsRow<FuZhiShuiJingJiGuanDoorInLevel10ObsControl>("FuZhiShuiJingJiGuanDoorInLevel10", OBJECT_SOLID),
    obsRow<FuZhiShuiJingRightTaiZiColInLevel10ObsControl>("FuZhiShuiJingRightTaiZiColInLevel10", OBJECT_SOLID),
    obsRow<MiWuJiGuanInLevel10ObsControl>("MiWuJiGuanInLevel10", OBJECT_TRIGGER),
    obsRow<MiWuInLevel10ObsControl>("MiWuInLevel10", OBJECT_SOLID),
    obsRow<SheJiGuanInLevel10ObsControl>("SheJiGuanInLevel10", OBJECT_SOLID),
    obsRow<CaiHongJiGuanInLevel10ObsControl>("CaiHongJiGuanInLevel10", OBJECT_SOLID),
};

} // namespace

// The mechanisms of game level 10, by the type names its maps use.
ObsTypeTable level10ObsTypes()
{
    return kLevel10Types;
}
