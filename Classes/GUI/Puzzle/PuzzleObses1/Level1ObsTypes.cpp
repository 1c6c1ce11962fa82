/*
 * Lists the level's mechanism classes by map type name and object kind, and hands the list out as
 * one table.
 */
#include "GUI/Puzzle/PuzzleObsTables.h"
#include "GUI/Puzzle/PuzzleObses1/FallRockObsInLevel1.h"
#include "GUI/Puzzle/PuzzleObses1/FengLunObsInLevel1.h"
#include "GUI/Puzzle/PuzzleObses1/LampPanelInLevel1.h"
#include "GUI/Puzzle/PuzzleObses1/RunRockInLevel1.h"
#include "GUI/Puzzle/PuzzleObses1/ShiBeiObsInLevel1.h"
#include "GUI/Puzzle/PuzzleObses1/StopYunRoadInLevel1.h"
#include "GUI/Puzzle/PuzzleObses1/SwingObsInLevel1.h"
#include "GUI/Puzzle/PuzzleObses1/TreeBridgeObsInLevel1.h"

namespace {

// The kind has to agree with how the mechanisms look each other up: the falling rock and the
// barrier are sought with findSolid, the rolling rocks and their switch with findTrigger. A new
// type needs its row here under the exact name the map writes.
constexpr ObsTypeRow kLevel1Types[] = {
    obsRow<StopYunRoadSwitchObsInLevel1Control>("StopYunRoadSwitchInLevel1", OBJECT_TRIGGER),
    obsRow<StopYunRoadObsInLevel1Control>("StopYunRoadInLevel1", OBJECT_SOLID),
    obsRow<ShiBeiObsInLevel1Control>("ShiBeiInLevel1", OBJECT_SOLID),
    obsRow<TreeBridgeObsInLevel1Control>("TreeBridgeInLevel1", OBJECT_SOLID),
    obsRow<SwingObsInLevel1Control>("SwingInLevel1", OBJECT_SOLID),
    obsRow<RunRockObsSwitchInLevel1Control>("RunRockSwitchInLevel1", OBJECT_TRIGGER),
    obsRow<RunRockObsInLevel1Control>("RunRockInLevel1", OBJECT_TRIGGER),
    obsRow<ControlFallRockInLevel1ObsControl>("ControlFallRockInLevel1", OBJECT_TRIGGER),
    obsRow<FallRockObsInLevel1Control>("FallRockInLevel1", OBJECT_SOLID),
    obsRow<FengLunObsInLevel1Control>("FengLunInLevel1", OBJECT_SOLID),
};

} // namespace

// The mechanisms of game level 1, by the type names its maps use.
ObsTypeTable level1ObsTypes()
{
    return kLevel1Types;
}
