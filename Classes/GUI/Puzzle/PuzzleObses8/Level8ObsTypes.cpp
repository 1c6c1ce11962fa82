#include "GUI/Puzzle/PuzzleObsTables.h"

// The end of the level: the tablet pulley, the summoned fish and the seaweed, the bulbs, the lamp post and
// the seahorses.
#include "GUI/Puzzle/PuzzleObses8/LampBulbsInLevel8.h"
#include "GUI/Puzzle/PuzzleObses8/LampPostInLevel8.h"
#include "GUI/Puzzle/PuzzleObses8/SeahorsesInLevel8.h"
#include "GUI/Puzzle/PuzzleObses8/StoneTabletPulleyInLevel8.h"
#include "GUI/Puzzle/PuzzleObses8/SummonedFishInLevel8.h"

namespace {

constexpr ObsTypeRow kLevel8Types[] = {
    // The end of the level.
    obsRow<ShiTouJiGuanLunHuaInLevel8ObsControl>("ShiTouJiGuanLunHuaInLevel8", OBJECT_SOLID),
    obsRow<ZhaoHuanYuJiGuanInLevel8ObsControl>("ZhaoHuanYuJiGuanInLevel8", OBJECT_TRIGGER),
    obsRow<ZhaoHuanYuInLevel8ObsControl>("ZhaoHuanYuInLevel8", OBJECT_TRIGGER),
    obsRow<ChiRenZhiWuInLevel8ObsControl>("ChiRenZhiWuInLevel8", OBJECT_TRIGGER),
    obsRow<DengJiGuanDengPao1InLevel8ObsControl>("DengJiGuanDengPao1InLevel8", OBJECT_TRIGGER),
    obsRow<DengJiGuanDengPao2InLevel8ObsControl>("DengJiGuanDengPao2InLevel8", OBJECT_TRIGGER),
    obsRow<DengJiGuanDengPao3InLevel8ObsControl>("DengJiGuanDengPao3InLevel8", OBJECT_TRIGGER),
    obsRow<DengGuangJiGuanInLevel8ObsControl>("DengGuangJiGuanInLevel8", OBJECT_TRIGGER),
    obsRow<HaiMaInLevel8ObsControl>("HaiMaInLevel8", OBJECT_TRIGGER),
    obsRow<DieHaiMaInLevel8ObsControl>("DieHaiMaInLevel8", OBJECT_TRIGGER),
    obsRow<HaiMaDoorInLevel8ObsControl>("HaiMaDoorInLevel8", OBJECT_TRIGGER),
};

} // namespace

// The mechanisms of game level 8, by the type names its maps use.
ObsTypeTable level8ObsTypes()
{
    return kLevel8Types;
}
