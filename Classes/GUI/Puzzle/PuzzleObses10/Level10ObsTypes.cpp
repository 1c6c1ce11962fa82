#include "GUI/Puzzle/PuzzleObsTables.h"

// The spikes, the periodic hazards and the swamp, the balance scale and its birds, the elephant's lever.
#include "GUI/Puzzle/PuzzleObses10/BalanceScaleInLevel10.h"
#include "GUI/Puzzle/PuzzleObses10/ElephantLeverInLevel10.h"
#include "GUI/Puzzle/PuzzleObses10/PeriodicHazardsInLevel10.h"
#include "GUI/Puzzle/PuzzleObses10/SpikesInLevel10.h"
// The rotation-state puzzles: the picture tiles and the bird, the crystal copy, the fog statue, the snake and
// the rainbow.
#include "GUI/Puzzle/PuzzleObses10/CrystalCopyInLevel10.h"
#include "GUI/Puzzle/PuzzleObses10/FogStatueInLevel10.h"
#include "GUI/Puzzle/PuzzleObses10/PictureTilesInLevel10.h"
#include "GUI/Puzzle/PuzzleObses10/RainbowInLevel10.h"
#include "GUI/Puzzle/PuzzleObses10/SnakeInLevel10.h"
// The frogs and the spider that hand the rainbow its runes, and the hippo beside them.
#include "GUI/Puzzle/PuzzleObses10/RuneGiversInLevel10.h"

namespace {

constexpr ObsTypeRow kLevel10Types[] = {
    // The spikes, the periodic hazards and the swamp, the balance scale and its birds, the elephant's lever.
    obsRow<DiCiInLevel10ObsControl>("DiCiInLevel10", OBJECT_TRIGGER),
    obsRow<FeiXingCiEffectNodeInLevel10ObsControl>("FeiXingCiEffectNodeInLevel10", OBJECT_TRIGGER),
    obsRow<FeiXingDiCiInLevel10ObsControl>("FeiXingDiCiInLevel10", OBJECT_SOLID),
    obsRow<ChangTuiNiaoInLevel10ObsControl>("ChangTuiNiaoInLevel10", OBJECT_TRIGGER),
    obsRow<ShuZhiInLevel10ObsControl>("ShuZhiInLevel10", OBJECT_TRIGGER),
    obsRow<QiuQianInLevel10ObsControl>("QiuQianInLevel10", OBJECT_SOLID),
    obsRow<DuZhaoSoundAreaInLevel10ObsControl>("DuZhaoSoundAreaInLevel10", OBJECT_TRIGGER),
    obsRow<TianPingBirdEffectNodeInLevel10ObsControl>("TianPingBirdEffectNodeInLevel10", OBJECT_SOLID),
    obsRow<TianPingDaNiaoInLevel10ObsControl>("TianPingDaNiaoInLevel10", OBJECT_SOLID),
    obsRow<TiPingJiGuanInLevel10ObsControl>("TiPingJiGuanInLevel10", OBJECT_TRIGGER),
    obsRow<DaXiangJiGuanInLevel10ObsControl>("DaXiangJiGuanInLevel10", OBJECT_TRIGGER),
    obsRow<DaXiangJiGuanRoadInLevel10ObsControl>("DaXiangJiGuanRoadInLevel10", OBJECT_SOLID),
    // The rotation-state puzzles: the picture tiles and the bird, the crystal copy, the fog statue, the snake
    // and the rainbow.
    obsRow<BigBirdJiGuanInLevel10ObsControl>("BigBirdJiGuanInLevel10", OBJECT_TRIGGER),
    obsRow<BigBirdInLevel10ObsControl>("BigBirdInLevel10", OBJECT_SOLID),
    obsRow<FuZhiShuiJingJiGuanInLevel10ObsControl>("FuZhiShuiJingJiGuanInLevel10", OBJECT_SOLID),
    obsRow<FuZhiShuiJingJiGuanDoorInLevel10ObsControl>("FuZhiShuiJingJiGuanDoorInLevel10", OBJECT_SOLID),
    obsRow<FuZhiShuiJingRightTaiZiColInLevel10ObsControl>("FuZhiShuiJingRightTaiZiColInLevel10", OBJECT_SOLID),
    obsRow<MiWuJiGuanInLevel10ObsControl>("MiWuJiGuanInLevel10", OBJECT_TRIGGER),
    obsRow<MiWuInLevel10ObsControl>("MiWuInLevel10", OBJECT_SOLID),
    obsRow<SheJiGuanInLevel10ObsControl>("SheJiGuanInLevel10", OBJECT_SOLID),
    obsRow<CaiHongJiGuanInLevel10ObsControl>("CaiHongJiGuanInLevel10", OBJECT_SOLID),
    // The frogs and the spider that hand the rainbow its runes, and the hippo beside them.
    obsRow<CaiHongWoNiuJiGuanInLevel10ObsControl>("CaiHongWoNiuJiGuanInLevel10", OBJECT_TRIGGER),
    obsRow<CaiHongZhiZhuJiGuanInLevel10ObsControl>("CaiHongZhiZhuJiGuanInLevel10", OBJECT_TRIGGER),
    obsRow<HemaInLevel10ObsControl>("HemaInLevel10", OBJECT_TRIGGER),
};

} // namespace

// The mechanisms of game level 10, by the type names its maps use.
ObsTypeTable level10ObsTypes()
{
    return kLevel10Types;
}
