/*
 * Ties the type names used by the level's maps to the classes that carry them out, one row for
 * each type. A row also says whether the object belongs with the triggers or the solids. Pieces
 * that work in pairs are split that way: the crank, the loose hook and the picture frame are
 * triggers, while the platform, lift and door they look up with findSolid are solids.
 */
#include "GUI/Puzzle/PuzzleObsTables.h"
#include "GUI/Puzzle/PuzzleObses4/CoveredCrankInLevel4.h"
#include "GUI/Puzzle/PuzzleObses4/HazardsInLevel4.h"
#include "GUI/Puzzle/PuzzleObses4/HookLiftInLevel4.h"
#include "GUI/Puzzle/PuzzleObses4/IslandStartNodeInLevel4.h"
#include "GUI/Puzzle/PuzzleObses4/MovingIslandInLevel4.h"
#include "GUI/Puzzle/PuzzleObses4/PictureFrameInLevel4.h"
#include "GUI/Puzzle/PuzzleObses4/PillarBridgeInLevel4.h"
#include "GUI/Puzzle/PuzzleObses4/PlainPlatformsInLevel4.h"
#include "GUI/Puzzle/PuzzleObses4/RingPictureInLevel4.h"
#include "GUI/Puzzle/PuzzleObses4/RisingStonesInLevel4.h"
#include "GUI/Puzzle/PuzzleObses4/StonePillarsInLevel4.h"
#include "GUI/Puzzle/PuzzleObses4/TurningGroundInLevel4.h"
#include "GUI/Puzzle/PuzzleObses4/TurntableIslandInLevel4.h"
#include "GUI/Puzzle/PuzzleObses4/WindmillInLevel4.h"

namespace {

// Each name is its class name without the "ObsControl" ending, kept as a separate string: renaming
// a class leaves the maps working, while changing a string, even the small first letter of
// "upDownShiTaiControlInLevel4", cuts off the maps that use it. A new mechanism needs its header
// included above and a row here.
constexpr ObsTypeRow kLevel4Types[] = {
    obsRow<XuanZhuanJiGuanInLevel4ObsControl>("XuanZhuanJiGuanInLevel4", OBJECT_TRIGGER),
    obsRow<XuanZhuanTaiZiInLevel4ObsControl>("XuanZhuanTaiZiInLevel4", OBJECT_SOLID),
    obsRow<CanTouchPoSuiShiZhuJiGuanInLevel4ObsControl>("CanTouchPoSuiShiZhuJiGuanInLevel4", OBJECT_TRIGGER),
    obsRow<PoSuiShiZhuInLevel4ObsControl>("PoSuiShiZhuInLevel4", OBJECT_SOLID),
    obsRow<RollShiZhuInLevel4ObsControl>("RollShiZhuInLevel4", OBJECT_SOLID),
    obsRow<RollShiZhuTopInLevel4ObsControl>("RollShiZhuTopInLevel4", OBJECT_SOLID),
    obsRow<ShiZhuBridgeInLevel4ObsControl>("ShiZhuBridgeInLevel4", OBJECT_SOLID),
    obsRow<HuaKuangInLevel4ObsControl>("HuaKuangInLevel4", OBJECT_TRIGGER),
    obsRow<HuaKuangDoorInLevel4ObsControl>("HuaKuangDoorInLevel4", OBJECT_SOLID),
    obsRow<GouTouInLevel4ObsControl>("GouTouInLevel4", OBJECT_TRIGGER),
    obsRow<GouTouLiftInLevel4ObsControl>("GouTouLiftInLevel4", OBJECT_SOLID),
    obsRow<ChangDiMianSwitchInLevel4ObsControl>("ChangDiMianSwitchInLevel4", OBJECT_SOLID),
    obsRow<ChangDiMainInLevel4ObsControl>("ChangDiMainInLevel4", OBJECT_SOLID),
    obsRow<StaticInLevel4ObsControl>("StaticInLevel4", OBJECT_SOLID),
    obsRow<KongZhongIslandInLevel4ObsControl>("KongZhongIslandInLevel4", OBJECT_SOLID),
    obsRow<UpDownShiTaiInLevel4ObsControl>("UpDownShiTaiInLevel4", OBJECT_SOLID),
    obsRow<upDownShiTaiControlInLevel4ObsControl>("upDownShiTaiControlInLevel4", OBJECT_TRIGGER),
    obsRow<ZhanPanIslandInLevel4ObsControl>("ZhanPanIslandInLevel4", OBJECT_SOLID),
    obsRow<FengLunInLevel4ObsControl>("FengLunInLevel4", OBJECT_SOLID),
    obsRow<DiCiInLevel4ObsControl>("DiCiInLevel4", OBJECT_TRIGGER),
    obsRow<UpStoneCiInLevel4ObsControl>("UpStoneCiInLevel4", OBJECT_TRIGGER),
    obsRow<ZhuanPanPinTuGameInLevel4ObsControl>("ZhuanPanPinTuGameInLevel4", OBJECT_TRIGGER),
    obsRow<AutoIslandStartNodeInLevel4ObsControl>("AutoIslandStartNodeInLevel4", OBJECT_TRIGGER),
    obsRow<AutoIslandInLevel4ObsControl>("AutoIslandInLevel4", OBJECT_SOLID),
};

} // namespace

// The mechanisms of game level 4, by the type names its maps use.
ObsTypeTable level4ObsTypes()
{
    // The array has static storage, so a table that merely refers to its rows stays valid after
    // the return.
    return kLevel4Types;
}
