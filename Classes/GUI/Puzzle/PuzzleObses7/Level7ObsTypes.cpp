/*
 * Ties the type names written in the level's maps to the classes that carry them out, and gives
 * each one its object kind. The rows are constant data, handed out as one table by the function at
 * the end.
 */
#include "GUI/Puzzle/PuzzleObsTables.h"
#include "GUI/Puzzle/PuzzleObses7/AbacusInLevel7.h"
#include "GUI/Puzzle/PuzzleObses7/BladeRunInLevel7.h"
#include "GUI/Puzzle/PuzzleObses7/ClockInLevel7.h"
#include "GUI/Puzzle/PuzzleObses7/FrameGearInLevel7.h"
#include "GUI/Puzzle/PuzzleObses7/GearRingDialInLevel7.h"
#include "GUI/Puzzle/PuzzleObses7/LeverPlatformInLevel7.h"
#include "GUI/Puzzle/PuzzleObses7/PlainObstaclesInLevel7.h"
#include "GUI/Puzzle/PuzzleObses7/RuneTabletInLevel7.h"

namespace {

// Each name is the class name without its ObsControl ending, and a map finds its class by this
// text, so renaming a class must not change the string. The kind has to agree with how partners
// look an object up: the frame gear finds its platform with findSolid, and the raised platforms
// find their dial with findTrigger.
constexpr ObsTypeRow kLevel7Types[] = {
    obsRow<ZhongBiaoPuzzleInLevel7ObsControl>("ZhongBiaoPuzzleInLevel7", OBJECT_TRIGGER),
    obsRow<ZhongBiaoBaoXiangUpInLevel7ObsControl>("ZhongBiaoBaoXiangUpInLevel7", OBJECT_SOLID),
    obsRow<ZhunLunPinTuGameInLevel7ObsControl>("ZhunLunPinTuGameInLevel7", OBJECT_TRIGGER),
    obsRow<ZhuanLunPinTuGamePingTaiInLevel7ObsControl>("ZhuanLunPinTuGamePingTaiInLevel7", OBJECT_SOLID),
    obsRow<JiGuanDownPingTaiInLevel7ObsControl>("JiGuanDownPingTaiInLevel7", OBJECT_SOLID),
    obsRow<StartAutoIslandNodeInLevel7ObsControl>("StartAutoIslandNodeInLevel7", OBJECT_TRIGGER),
    obsRow<AutoIslandInLevel7ObsControl>("AutoIslandInLevel7", OBJECT_SOLID),
    obsRow<StaticAirLandInLevel7ObsControl>("StaticAirLandInLevel7", OBJECT_SOLID),
    obsRow<StaticJiaJuInLevel7ObsControl>("StaticJiaJuInLevel7", OBJECT_SOLID),
    obsRow<SmallSpiderInLevel7ObsControl>("SmallSpiderInLevel7", OBJECT_SOLID),
    obsRow<CaiDownPingTaiInLevel7ObsControl>("CaiDownPingTaiInLevel7", OBJECT_SOLID),
    obsRow<CastalInStep1InLevel7ObsControl>("CastalInStep1InLevel7", OBJECT_TRIGGER),
    obsRow<StartDaDaoRunGameInLevel7ObsControl>("StartDaDaoRunGameInLevel7", OBJECT_TRIGGER),
    obsRow<YaoBaiDaoInLevel7ObsControl>("YaoBaiDaoInLevel7", OBJECT_TRIGGER),
    obsRow<DaDaoSoundControlInLevel7ObsControl>("DaDaoSoundControlInLevel7", OBJECT_TRIGGER),
    obsRow<HuaKuangJiGuanInLevel7ObsControl>("HuaKuangJiGuanInLevel7", OBJECT_TRIGGER),
    obsRow<HuaKuangJiGuanDownTaiInLevel7ObsControl>("HuaKuangJiGuanDownTaiInLevel7", OBJECT_SOLID),
    obsRow<FuWenShiBeiInLevel7ObsControl>("FuWenShiBeiInLevel7", OBJECT_SOLID),
    obsRow<SuanZhuGameInLevel7ObsControl>("SuanZhuGameInLevel7", OBJECT_TRIGGER),
    obsRow<SuanZhuDoorInLevel7ObsControl>("SuanZhuDoorInLevel7", OBJECT_SOLID),
};

} // namespace

// The mechanisms of game level 7, by the type names its maps use.
ObsTypeTable level7ObsTypes()
{
    // The array lasts as long as the program and takes its length from its rows, so a new row
    // needs no count changed here.
    return kLevel7Types;
}
