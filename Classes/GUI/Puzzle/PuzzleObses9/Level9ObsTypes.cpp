#include "GUI/Puzzle/PuzzleObsTables.h"

// The beehive and the swamp, the gorilla, the banana see-saws and the floating log, the beehive order game,
// the seed altar, the fruit and the big fish, the arrow tower, the face tiles and the mask, and the statue
// shrine with its floating island.
#include "GUI/Puzzle/PuzzleObses9/ArrowTowerInLevel9.h"
#include "GUI/Puzzle/PuzzleObses9/BananaSeeSawsInLevel9.h"
#include "GUI/Puzzle/PuzzleObses9/BeehiveOrderInLevel9.h"
#include "GUI/Puzzle/PuzzleObses9/FaceTilesInLevel9.h"
#include "GUI/Puzzle/PuzzleObses9/FruitAndFishInLevel9.h"
#include "GUI/Puzzle/PuzzleObses9/GorillaInLevel9.h"
#include "GUI/Puzzle/PuzzleObses9/SeedAltarInLevel9.h"
#include "GUI/Puzzle/PuzzleObses9/StatueShrineInLevel9.h"
#include "GUI/Puzzle/PuzzleObses9/SwampHazardsInLevel9.h"

namespace {

constexpr ObsTypeRow kLevel9Types[] = {
    // The beehive and the swamp, the gorilla, the banana see-saws and the floating log, the beehive order game
    // and the seed altar.
    obsRow<FengChaoInLevel9ObsControl>("FengChaoInLevel9", OBJECT_TRIGGER),
    obsRow<DuzhaozeInLevel9ObsControl>("DuzhaozeInLevel9", OBJECT_SOLID),
    obsRow<ZhaoZeSoundAreaInLevel9ObsControl>("ZhaoZeSoundAreaInLevel9", OBJECT_TRIGGER),
    obsRow<DaXingXingInLevel9ObsControl>("DaXingXingInLevel9", OBJECT_TRIGGER),
    obsRow<PinghengxiangjiaoInLevel9ObsControl>("PinghengxiangjiaoInLevel9", OBJECT_SOLID),
    obsRow<YingZuiXiangJiaoInLevel9ObsControl>("YingZuiXiangJiaoInLevel9", OBJECT_SOLID),
    obsRow<PiaofuwuInLevel9ObsControl>("PaiofuwuInLevel9", OBJECT_SOLID),
    obsRow<MifenghuabanInLevel9ObsControl>("MifenghuabanInLevel9", OBJECT_SOLID),
    obsRow<ZhongzijitanInLevel9ObsControl>("ZhongzijitanInLevel9", OBJECT_SOLID),
    // The fruit and the big fish, the arrow tower, the face tiles and the mask, the statue shrine and its island.
    obsRow<ShuiGuoInLevel9ObsControl>("ShuiGuoInLevel9", OBJECT_TRIGGER),
    obsRow<BigFishInLevel9ObsControl>("BigFishInLevel9", OBJECT_SOLID),
    obsRow<JianTaInLevel9ObsControl>("JianTaInLevel9", OBJECT_TRIGGER),
    obsRow<JianTaPaoDanInLevel9ObsControl>("JianTaPaoDanInLevel9", OBJECT_TRIGGER),
    obsRow<XiaoLianJiGuanInLevel9ObsControl>("XiaoLianJiGuanInLevel9", OBJECT_TRIGGER),
    obsRow<MainJuXiangJiaoJiGuanInLevel9ObsControl>("MainJuXiangJiaoJiGuanInLevel9", OBJECT_SOLID),
    obsRow<ShenXiangJiGuanInLevel9ObsControl>("ShenXiangJiGuanInLevel9", OBJECT_TRIGGER),
    obsRow<PiaoFuIslandInLevel9ObsControl>("PiaoFuIslandInLevel9", OBJECT_SOLID),
};

} // namespace

// The mechanisms of game level 9, by the type names its maps use.
ObsTypeTable level9ObsTypes()
{
    return kLevel9Types;
}
