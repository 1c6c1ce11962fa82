/*
 * Ties the type names used in level 12's maps to the classes that stand behind them. Each row
 * gives a class as template argument, its map name and its category, solid or trigger. The
 * category has to agree with how other objects look the class up: the frog searches for its
 * platform among the solids, and the frog's hourglass searches for the frog among the triggers.
 * The map name can't be derived from the class name, since `ZhongBiaoLuDiInLevel12ObsControl` goes
 * by `ShiZhongLuDiInLevel12`.
 */
#include "GUI/Puzzle/PuzzleObsTables.h"
#include "GUI/Puzzle/PuzzleObses12/ClockAndChickInLevel12.h"
#include "GUI/Puzzle/PuzzleObses12/ClockPlatformInLevel12.h"
#include "GUI/Puzzle/PuzzleObses12/FrogClockInLevel12.h"
#include "GUI/Puzzle/PuzzleObses12/LiftClockInLevel12.h"
#include "GUI/Puzzle/PuzzleObses12/WhaleClockInLevel12.h"

#include "GUI/Puzzle/PuzzleObses12/BalloonPlatformInLevel12.h"
#include "GUI/Puzzle/PuzzleObses12/BrokenGearInLevel12.h"
#include "GUI/Puzzle/PuzzleObses12/FinaleInLevel12.h"
#include "GUI/Puzzle/PuzzleObses12/MovingPlatformInLevel12.h"
#include "GUI/Puzzle/PuzzleObses12/SwingingGearInLevel12.h"
#include "GUI/Puzzle/PuzzleObses12/TeapotInLevel12.h"
#include "GUI/Puzzle/PuzzleObses12/TimeGateInLevel12.h"

namespace {

// Each object of this level names its own list ("returnNum"); the categories here say where each belongs.
constexpr ObsTypeRow kLevel12Types[] = {
    obsRow<ShiZhongJiGuanInLevel12ObsControl>("ShiZhongJiGuanInLevel12", OBJECT_TRIGGER),
    obsRow<ZhongBiaoLuDiInLevel12ObsControl>("ShiZhongLuDiInLevel12", OBJECT_SOLID),
    obsRow<ShiZhongInLevel12ObsControl>("ShiZhongInLevel12", OBJECT_TRIGGER),
    obsRow<ShiZhongSiLuDiInLevel12ObsControl>("ShiZhongSiLuDiInLevel12", OBJECT_SOLID),
    obsRow<ShiZhongJingYuInLevel12ObsControl>("ShiZhongJingYuInLevel12", OBJECT_TRIGGER),
    obsRow<JingYuLuDiInLevel12ObsControl>("JingYuLuDiInLevel12", OBJECT_SOLID),
    obsRow<QingWaShaLouInLevel12ObsControl>("QingWaShaLouInLevel12", OBJECT_TRIGGER),
    obsRow<QingWaInLevel12ObsControl>("QingWaInLevel12", OBJECT_TRIGGER),

    obsRow<PoSuiChiLunInLevel12ObsControl>("PoSuiChiLunInLevel12", OBJECT_TRIGGER),
    obsRow<ChaHuInLevel12ObsControl>("ChaHuInLevel12", OBJECT_TRIGGER),
    obsRow<YiDongPingTaiInLevel12ObsControl>("YiDongPingTaiInLevel12", OBJECT_SOLID),
    obsRow<BaiDongChiLunInLevel12ObsControl>("BaiDongChiLunInLevel12", OBJECT_TRIGGER),
    obsRow<BaiDongChiLunKongZhiQiInLevel12ObsControl>("BaiDongChiLunKongZhiQiInLevel12", OBJECT_TRIGGER),
    obsRow<QiQiuLuDiInLevel12ObsControl>("QiQiuLuDiInLevel12", OBJECT_SOLID),
    obsRow<ShiKongMenInLevel12ObsControl>("ShiKongMenInLevel12", OBJECT_TRIGGER),
    obsRow<ShiKongMenStartNodeInLevel12ObsControl>("ShiKongMenStartNodeInLevel12", OBJECT_TRIGGER),
    obsRow<TheEndInLevel12ObsControl>("TheEndInLevel12", OBJECT_TRIGGER),
    obsRow<TheEndStartNodeInLevel12ObsControl>("TheEndStartNodeInLevel12", OBJECT_TRIGGER),
};

} // namespace

// The mechanisms of game level 12, by the type names its maps use.
ObsTypeTable level12ObsTypes()
{
    // The rows are a namespace-scope constant with static storage, so they last as long as the
    // program and a table that merely refers to them stays valid after the return.
    return kLevel12Types;
}
