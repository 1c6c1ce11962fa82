/*
 * Builds the table that ties the type names found in the level's maps to the classes that
 * implement them, together with the kind of object each one is. The rows are constants in this
 * file alone, and level6ObsTypes is the one way to them from outside. A further type needs its
 * header among the includes, since obsRow takes the class itself as its template argument, and a
 * row of its own.
 */
#include "GUI/Puzzle/PuzzleObsTables.h"
#include "GUI/Puzzle/PuzzleObses6/BallSlideInLevel6.h"
#include "GUI/Puzzle/PuzzleObses6/BranchAndPillarInLevel6.h"
#include "GUI/Puzzle/PuzzleObses6/CraneInLevel6.h"
#include "GUI/Puzzle/PuzzleObses6/GeyserInLevel6.h"
#include "GUI/Puzzle/PuzzleObses6/HornsAndBoatInLevel6.h"
#include "GUI/Puzzle/PuzzleObses6/IceBeamInLevel6.h"
#include "GUI/Puzzle/PuzzleObses6/IceBlockInLevel6.h"
#include "GUI/Puzzle/PuzzleObses6/PlainPlatformsInLevel6.h"
#include "GUI/Puzzle/PuzzleObses6/RuneBalloonInLevel6.h"
#include "GUI/Puzzle/PuzzleObses6/SinkingIceInLevel6.h"
#include "GUI/Puzzle/PuzzleObses6/SliderAndLiftInLevel6.h"
#include "GUI/Puzzle/PuzzleObses6/SnowCrankInLevel6.h"
#include "GUI/Puzzle/PuzzleObses6/SnowRoadInLevel6.h"
#include "GUI/Puzzle/PuzzleObses6/SnowmanInLevel6.h"
#include "GUI/Puzzle/PuzzleObses6/WoodenBridgeInLevel6.h"

namespace {

// Each name is its class's name without the ObsControl ending, down to the small first letter of
// staticIceZhuInLevel6. The names are plain strings, so renaming a class leaves them as they are,
// and the compiler notices no slip in their spelling. The kind matters to other mechanisms as
// well: the slider HuaKuaiJiGuanInLevel6 looks for its lift among the solids, which goes with
// OBJECT_SOLID in the MoveLiftInLevel6 row.
constexpr ObsTypeRow kLevel6Types[] = {
    obsRow<XueQiaoLuMianInLevel6ObsControl>("XueQiaoLuMianInLevel6", OBJECT_SOLID),
    obsRow<ControlDownIceGameInLevel6ObsControl>("ControlDownIceGameInLevel6", OBJECT_TRIGGER),
    obsRow<GameDownIceInLevel6ObsControl>("GameDownIceInLevel6", OBJECT_SOLID),
    obsRow<HengMuJiQiInLevel6ObsControl>("HengMuJiQiInLevel6", OBJECT_SOLID),
    obsRow<SiWangPenQuanInLevel6ObsControl>("SiWangPenQuanInLevel6", OBJECT_TRIGGER),
    obsRow<SiWangPenQuanKouInLevel6ObsControl>("SiWangPenQuanKouInLevel6", OBJECT_SOLID),
    obsRow<SiWangPenQuanSoundInLevel6ObsControl>("SiWangPenQuanSoundInLevel6", OBJECT_TRIGGER),
    obsRow<TouchMoveIceInLevel6ObsControl>("TouchMoveIceInLevel6", OBJECT_SOLID),
    obsRow<TouchDownShuZhiTreeInLevel6ObsControl>("TouchDownShuZhiTreeInLevel6", OBJECT_SOLID),
    obsRow<TouchDownIceZhuInLevel6ObsControl>("TouchDownIceZhuInLevel6", OBJECT_SOLID),
    obsRow<XueQiaoInLevel6ObsControl>("XueQiaoInLevel6", OBJECT_SOLID),
    obsRow<AutoIslandInLevel6ObsControl>("AutoIslandInLevel6", OBJECT_SOLID),
    obsRow<staticIceZhuInLevel6ObsControl>("staticIceZhuInLevel6", OBJECT_SOLID),
    obsRow<CallChuanJiGuanInLevel6ObsControl>("CallChuanJiGuanInLevel6", OBJECT_TRIGGER),
    obsRow<ZhaoHuanChuanInLevel6ObsControl>("ZhaoHuanChuanInLevel6", OBJECT_SOLID),
    obsRow<MuQiaoJiGuanInLevel6ObsControl>("MuQiaoJiGuanInLevel6", OBJECT_SOLID),
    obsRow<XueDuiJiGuanInLevel6ObsControl>("XueDuiJiGuanInLevel6", OBJECT_TRIGGER),
    obsRow<XueDuiJiGuanIceTaiInLevel6ObsControl>("XueDuiJiGuanIceTaiInLevel6", OBJECT_SOLID),
    obsRow<CaiChenIceInLevel6ObsControl>("CaiChenIceInLevel6", OBJECT_SOLID),
    obsRow<XueRenGameInLevel6ObsControl>("XueRenGameInLevel6", OBJECT_TRIGGER),
    obsRow<XueRenGameDoorInLevel6ObsControl>("XueRenGameDoorInLevel6", OBJECT_SOLID),
    obsRow<QingQiQiuInLevel6ObsControl>("QingQiQiuInLevel6", OBJECT_SOLID),
    obsRow<DownTouchMoveIceInLevel6ObsControl>("DownTouchMoveIceInLevel6", OBJECT_SOLID),
    obsRow<MoveLiftInLevel6ObsControl>("MoveLiftInLevel6", OBJECT_SOLID),
    obsRow<HuaKuaiJiGuanInLevel6ObsControl>("HuaKuaiJiGuanInLevel6", OBJECT_TRIGGER),
};

} // namespace

// The mechanisms of game level 6, by the type names its maps use.
ObsTypeTable level6ObsTypes()
{
    // The array has static storage, so a table that merely refers to it stays valid after the
    // return.
    return kLevel6Types;
}
