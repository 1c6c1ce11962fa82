#include "GUI/Puzzle/PuzzleObsTables.h"

#include "GUI/Puzzle/PuzzleObses11/CloudsPuzzleInLevel11.h"
#include "GUI/Puzzle/PuzzleObses11/CrocodilesInLevel11.h"
#include "GUI/Puzzle/PuzzleObses11/DragonInLevel11.h"
#include "GUI/Puzzle/PuzzleObses11/FireFruitInLevel11.h"
#include "GUI/Puzzle/PuzzleObses11/FireJetOrderInLevel11.h"
#include "GUI/Puzzle/PuzzleObses11/FireRockInLevel11.h"
#include "GUI/Puzzle/PuzzleObses11/FireSpritesInLevel11.h"
#include "GUI/Puzzle/PuzzleObses11/FireWheelInLevel11.h"
#include "GUI/Puzzle/PuzzleObses11/FloatingIslandInLevel11.h"
#include "GUI/Puzzle/PuzzleObses11/FourBatsInLevel11.h"
#include "GUI/Puzzle/PuzzleObses11/LavaInLevel11.h"
#include "GUI/Puzzle/PuzzleObses11/StatueInLevel11.h"
#include "GUI/Puzzle/PuzzleObses11/TailBridgeInLevel11.h"

namespace {

// Each object of this level names its own list ("returnNum"); the categories here say where each belongs.
constexpr ObsTypeRow kLevel11Types[] = {
    // The lava, the fire rocks, the crocodiles, the fire wheel, the statue and the fire sprites.
    obsRow<YanJiangInLevel11ObsControl>("YanJiangInLevel11", OBJECT_TRIGGER),
    obsRow<UpDownPenHuoInLevel11ObsControl>("UpDownPenHuoInLevel11", OBJECT_TRIGGER),
    obsRow<YanJiangYuInLevel11ObsControl>("YanJiangYuInLevel11", OBJECT_SOLID),
    obsRow<DuoMianPenHuoYanInLevel11ObsControl>("DuoMianPenHuoYanInLevel11", OBJECT_SOLID),
    obsRow<HuoYanPengZhuangInLevel11ObsControl>("PenHuoZhuInLevel11", OBJECT_TRIGGER),
    obsRow<DianJiGuoShiPenHuoShiInLevel11ObsControl>("DianJiGuoShiPenHuoYanInLevel11", OBJECT_TRIGGER),
    obsRow<HuoYanGuoShiInLevel11ObsControl>("HuoYanGuoShiInLevel11", OBJECT_SOLID),
    obsRow<HuoYanGuoShiEYuInLevel11ObsControl>("HuoYanGuoShiEYuInLevel11", OBJECT_SOLID),
    obsRow<HuoYanZhuanLunInLevel11ObsControl>("HuoYanZhuanLunInLevel11", OBJECT_SOLID),
    obsRow<CiEYuInLevel11ObsControl>("CiEYuInLevel11", OBJECT_SOLID),
    obsRow<HuoYanJingLingInLevel11ObsControl>("HuoYanJingLingInLevel11", OBJECT_TRIGGER),
    obsRow<ShenXiangJiGuanInLevel11ObsControl>("ShenXiangJiGuanInLevel11", OBJECT_TRIGGER),
    obsRow<TuTengZhuInLevel11ObsControl>("TuTengZhuInLevel11", OBJECT_SOLID),
    // The island, the fire-jet order, the bats and the octopus, the pond, the dragon and the clouds.
    obsRow<PenHuoJiGuanInLevel11ObsControl>("PenHuoJiGuanInLevel11", OBJECT_SOLID),
    obsRow<PenHuoJiGuanKongZhiQiInLevel11ObsControl>("PenHuoJiGuanKongZhiQiInLevel11", OBJECT_SOLID),
    obsRow<FuKongDaoInLevel11ObsControl>("StaticInLevel11", OBJECT_SOLID),
    obsRow<BianFuJiGuanInLevel11ObsControl>("BianFuJiGuanInLevel11", OBJECT_TRIGGER),
    obsRow<DaZhangYuInLevel11ObsControl>("DaZhangYuInLevel11", OBJECT_SOLID),
    obsRow<WeiBaQiaoJiGuanInLevel11ObsControl>("WeiBaQiaoJiGuanInLevel11", OBJECT_TRIGGER),
    obsRow<WeiBaQiaoInLevel11ObsControl>("WeiBaQiaoInLevel11", OBJECT_SOLID),
    obsRow<LongJiGuanInLevel11ObsControl>("LongJiGuanInLevel11", OBJECT_TRIGGER),
    obsRow<HuoLongLuDiInLevel11ObsControl>("HuoLongLuDiInLevel11", OBJECT_SOLID),
    obsRow<YaoRenMingJiGuanInLevel11ObsControl>("YaoRenMingJiGuanInLevel11", OBJECT_TRIGGER),
    obsRow<YanJiangLuDiInLevel11ObsControl>("YanJiangLuDiInLevel11", OBJECT_SOLID),
};

} // namespace

// The mechanisms of game level 11, by the type names its maps use.
ObsTypeTable level11ObsTypes()
{
    return kLevel11Types;
}
