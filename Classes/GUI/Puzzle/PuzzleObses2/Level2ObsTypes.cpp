/*
 * Ties the type names that level 2's maps use to the classes that build those obstacles. Each row
 * pairs one name with one class and says whether the obstacle is solid or a trigger, and one
 * function hands out the whole table. The solid or trigger choice matters beyond contact: the rune
 * start looks up its panel with findTrigger and the panel looks up its door with findSolid, in
 * line with the kinds given here.
 */
#include "GUI/Puzzle/PuzzleObsTables.h"
#include "GUI/Puzzle/PuzzleObses2/CrushingStoneInLevel2.h"
#include "GUI/Puzzle/PuzzleObses2/DeadlyMoversInLevel2.h"
#include "GUI/Puzzle/PuzzleObses2/PoisonDripInLevel2.h"
#include "GUI/Puzzle/PuzzleObses2/PoisonGasInLevel2.h"
#include "GUI/Puzzle/PuzzleObses2/RuneDoorInLevel2.h"
#include "GUI/Puzzle/PuzzleObses2/RunePanelInLevel2.h"
#include "GUI/Puzzle/PuzzleObses2/RuneStartInLevel2.h"
#include "GUI/Puzzle/PuzzleObses2/SoundZonesInLevel2.h"
#include "GUI/Puzzle/PuzzleObses2/SupportPillarInLevel2.h"

namespace {

// "DuYeInLvel2" and "ZiFuGameInLvel2" are spelt as the level data spells them.
constexpr ObsTypeRow kLevel2Types[] = {
    obsRow<AutoMoveIslandInLevel2ObsControl>("AutoMoveIslandInLevel2", OBJECT_SOLID),
    obsRow<DuQiShuiPaoSoundChuFaInLevel2ObsControl>("DuQiShuiPaoSoundChuFaInLevel2", OBJECT_TRIGGER),
    obsRow<DuQiInLevel2ObsControl>("DuQiInLevel2", OBJECT_TRIGGER),
    obsRow<DuYeYinXiaoStartInLevel2ObsControl>("DuYeYinXiaoStartInLevel2", OBJECT_TRIGGER),
    obsRow<DuYeInLevel2ObsControl>("DuYeInLvel2", OBJECT_TRIGGER),
    obsRow<ZhiChengShiZhuInLevel2ObsControl>("ZhiChengShiZhuInLevel2", OBJECT_SOLID),
    obsRow<UpDownMoveShiTaiInLevel2ObsControl>("UpDownMoveShiTaiInLevel2", OBJECT_SOLID),
    obsRow<upDownStoneSoundControlInLevel2ObsControl>("upDownStoneSoundControlInLevel2", OBJECT_TRIGGER),
    obsRow<ZhuangShiInLevel2ObsControl>("ZhuangShiInLevel2", OBJECT_SOLID),
    obsRow<CiShiInLevel2ObsControl>("CiShiInLevel2", OBJECT_SOLID),
    obsRow<FallRockJiGuanInLevel2ObsControl>("FallRockJiGuanInLevel2", OBJECT_SOLID),
    obsRow<FallRockJiGuanSoundControlInLevel2ObsControl>("FallRockJiGuanSoundControlInLevel2", OBJECT_TRIGGER),
    obsRow<ZiFuGameStartNodeInLevel2ObsControl>("ZiFuGameStartNodeInLevel2", OBJECT_TRIGGER),
    obsRow<ZiFuGameInLevel2>("ZiFuGameInLvel2", OBJECT_TRIGGER),
    obsRow<ZiFuGameShiMenInLevel2ObsControl>("ZiFuGameShiMenInLevel2", OBJECT_SOLID),
};

} // namespace

// The mechanisms of game level 2, by the type names its maps use.
ObsTypeTable level2ObsTypes()
{
    // The array has static storage, so anything in the returned table that refers to its rows
    // stays valid after the call.
    return kLevel2Types;
}
