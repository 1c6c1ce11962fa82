/*
 * Ties the type names written in the level's maps to the classes that carry them out, and gives
 * each row the kind of object it becomes, trigger or solid. The table is fixed at compile time;
 * level3ObsTypes hands it out, and the includes supply the classes its rows name.
 */
#include "GUI/Puzzle/PuzzleObsTables.h"
#include "GUI/Puzzle/PuzzleObses3/ChiLunInLevel3.h"
#include "GUI/Puzzle/PuzzleObses3/FallingStoneInLevel3.h"
#include "GUI/Puzzle/PuzzleObses3/HazardsInLevel3.h"
#include "GUI/Puzzle/PuzzleObses3/IslandStartNodeInLevel3.h"
#include "GUI/Puzzle/PuzzleObses3/LampPanelInLevel3.h"
#include "GUI/Puzzle/PuzzleObses3/MovingIslandInLevel3.h"
#include "GUI/Puzzle/PuzzleObses3/PressurePlateInLevel3.h"
#include "GUI/Puzzle/PuzzleObses3/RingPictureInLevel3.h"
#include "GUI/Puzzle/PuzzleObses3/SpiderQuizInLevel3.h"
#include "GUI/Puzzle/PuzzleObses3/StoneDoorInLevel3.h"
#include "GUI/Puzzle/PuzzleObses3/StoneLiftTriggerInLevel3.h"
#include "GUI/Puzzle/PuzzleObses3/SwingInLevel3.h"
#include "GUI/Puzzle/PuzzleObses3/TreeTrunkInLevel3.h"
#include "GUI/Puzzle/PuzzleObses3/UpDownStoneInLevel3.h"
#include "GUI/Puzzle/PuzzleObses3/WoodBlockInLevel3.h"

namespace {

// The string is what a map has to spell, so it stays put when a class is renamed. The two can
// differ: "StoneDoorInLevel3" makes StoneDoorSwitchInLevel3ObsControl, the door, while
// "StoneDoorJiGuanInLevel3" makes OpenStoneDoorSwitchInLevel3ObsControl, its plate. The kind has
// to agree with how partners look an object up: the spider quiz is sought with findSolid, its
// starting place with findTrigger.
constexpr ObsTypeRow kLevel3Types[] = {
    obsRow<DiCiInLevel3ObsControl>("DiCiInLevel3", OBJECT_TRIGGER),
    obsRow<DownDuKuaiInLevel3ObsControl>("DownDuKuaiInLevel3", OBJECT_TRIGGER),
    obsRow<PinTuGameInLevel3ObsControl>("PinTuGameInLevel3", OBJECT_SOLID),
    obsRow<AutoIslandStartMoveNodeInLevel3ObsControl>("AutoIslandStartMoveNodeInLevel3", OBJECT_TRIGGER),
    obsRow<AutoMoveIslandInLevel3ObsControl>("AutoMoveIslandInLevel3", OBJECT_SOLID),
    obsRow<DownStoneInLevel3ObsControl>("DownStoneInLevel3", OBJECT_SOLID),
    obsRow<OpenStoneDoorSwitchInLevel3ObsControl>("StoneDoorJiGuanInLevel3", OBJECT_SOLID),
    obsRow<StoneDoorSwitchInLevel3ObsControl>("StoneDoorInLevel3", OBJECT_SOLID),
    obsRow<ChiLunInLevel3ObsControl>("ChiLunInLevel3", OBJECT_SOLID),
    obsRow<ControlStoneUpDownInLevel3ObsControl>("ControlStoneUpDownInLevel3", OBJECT_TRIGGER),
    obsRow<UpDownStoneStartMoveInLevel3ObsControl>("UpDownStoneStartMoveInLevel3", OBJECT_TRIGGER),
    obsRow<UpDownStoneInLevel3ObsControl>("UpDownStoneInLevel3", OBJECT_SOLID),
    obsRow<TouchMoveMuKuaiInLevel3ObsControl>("TouchMoveMuKuaiInLevel3", OBJECT_SOLID),
    obsRow<StopRoleShuGanInLevel3ObsControl>("StopRoleTreeInLevel3", OBJECT_SOLID),
    obsRow<ChuFaTiWenGameInLevel3ObsControl>("ChuFaTiWenGameInLevel3", OBJECT_TRIGGER),
    obsRow<TiWenGameInLevel3ObsControl>("TiWenGameInLevel3", OBJECT_SOLID),
    obsRow<QiuQianInLevel3ObsControl>("QiuQianInLevel3", OBJECT_SOLID),
};

} // namespace

// The mechanisms of game level 3, by the type names its maps use.
ObsTypeTable level3ObsTypes()
{
    // The rows have static storage, so a table that refers to them stays valid for the whole run.
    return kLevel3Types;
}
