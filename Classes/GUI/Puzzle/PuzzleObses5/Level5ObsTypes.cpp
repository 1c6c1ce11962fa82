/*
 * Lists the level 5 mechanisms in one constant table. A row ties a type name to the class that
 * implements it and to an object kind, trigger or solid, and level5ObsTypes hands the table out.
 * The mechanisms themselves reach each other by name through findSolid or findTrigger, so a row's
 * kind goes together with the lookup its partners use.
 */
#include "GUI/Puzzle/PuzzleObsTables.h"
#include "GUI/Puzzle/PuzzleObses5/AltarAndPlainInLevel5.h"
#include "GUI/Puzzle/PuzzleObses5/CannonInLevel5.h"
#include "GUI/Puzzle/PuzzleObses5/CastleTriggerInLevel5.h"
#include "GUI/Puzzle/PuzzleObses5/DrawbridgeInLevel5.h"
#include "GUI/Puzzle/PuzzleObses5/FlowerPotsInLevel5.h"
#include "GUI/Puzzle/PuzzleObses5/GardenGateInLevel5.h"
#include "GUI/Puzzle/PuzzleObses5/GateDogInLevel5.h"
#include "GUI/Puzzle/PuzzleObses5/LampGridsInLevel5.h"
#include "GUI/Puzzle/PuzzleObses5/LiftCrankInLevel5.h"
#include "GUI/Puzzle/PuzzleObses5/PictureFramesInLevel5.h"
#include "GUI/Puzzle/PuzzleObses5/QuestionGameInLevel5.h"
#include "GUI/Puzzle/PuzzleObses5/RuneCartInLevel5.h"
#include "GUI/Puzzle/PuzzleObses5/SinkingPlatformsInLevel5.h"
#include "GUI/Puzzle/PuzzleObses5/SmallSpiderInLevel5.h"
#include "GUI/Puzzle/PuzzleObses5/TurntableInLevel5.h"
#include "GUI/Puzzle/PuzzleObses5/WaterCellarInLevel5.h"

namespace {

// The strings must match the maps letter for letter, so an odd spelling such as
// "TieMenJiGaunInLevel5" has to stay unless the maps change with it. The kind is chosen per row
// and does not follow from the base class: both lamp panels derive from LampGridInLevel5, yet
// ShiTaiBtnGameInLevel5 is solid and JiGuanBtnGameInLevel5 is a trigger.
// LiftControlInStep2InLevel5 is a trigger, and the picture frames look it up with findTrigger; the
// lift it lowers is solid and is looked up with findSolid.
constexpr ObsTypeRow kLevel5Types[] = {
    obsRow<SmallSpiderInLevel5ObsControl>("SmallSpiderInLevel5", OBJECT_TRIGGER),
    obsRow<HuaYuanTieMenInLevel5ObsControl>("HuaYuanTieMenInLevel5", OBJECT_SOLID),
    obsRow<ShiTaiBtnGameInLevel5ObsControl>("ShiTaiBtnGameInLevel5", OBJECT_SOLID),
    obsRow<ShiTaiBtnGameShiTaiInLevel5ObsControl>("ShiTaiBtnGameShiTaiInLevel5", OBJECT_SOLID),
    obsRow<JiGuanBtnGameInLevel5ObsControl>("JiGuanBtnGameInLevel5", OBJECT_TRIGGER),
    obsRow<JiGuanBtnGameBtnInLevel5ObsControl>("JiGuanBtnGameBtnInLevel5", OBJECT_SOLID),
    obsRow<LaJiXiangInLevel5ObsControl>("LaJiXiangInLevel5", OBJECT_TRIGGER),
    obsRow<DogInLevel5ObsControl>("DogInLevel5", OBJECT_TRIGGER),
    obsRow<DaHuLuSoundControlInLevel5ObsControl>("DaHuLuSoundControlInLevel5", OBJECT_TRIGGER),
    obsRow<DiaoQiaoInLevel5ObsControl>("DiaoQiaoInLevel5", OBJECT_SOLID),
    obsRow<FuWenCheInLevel5ObsControl>("FuWenCheInLevel5", OBJECT_TRIGGER),
    obsRow<ZhuanPanGameInLevel5ObsControl>("ZhuanPanGameInLevel5", OBJECT_TRIGGER),
    obsRow<CanstalInLevel5ObsControl>("CanstalInLevel5", OBJECT_TRIGGER),
    obsRow<GoToStep2InLevel5ObsControl>("GoToStep2InLevel5", OBJECT_TRIGGER),
    obsRow<PaoDanInLevel5ObsControl>("PaoDanInLevel5", OBJECT_TRIGGER),
    obsRow<DaPaoInLevel5ObsControl>("DaPaoInLevel5", OBJECT_SOLID),
    obsRow<DaPaoSoundControlLevel5ObsControl>("DaPaoSoundControlLevel5", OBJECT_TRIGGER),
    obsRow<StartDaPaoNodeInLevel5ObsControl>("StartDaPaoNodeInLevel5", OBJECT_TRIGGER),
    obsRow<WenTiGameInLevel5ObsControl>("WenTiGameInLevel5", OBJECT_TRIGGER),
    obsRow<WenTiGameTieMenInLevel5ObsControl>("WenTiGameTieMenInLevel5", OBJECT_SOLID),
    obsRow<CaiDownHengMuInLevel5ObsControl>("CaiDownHengMuInLevel5", OBJECT_SOLID),
    obsRow<PiaoFuMuKuaiInLevel5ObsControl>("PiaoFuMuKuaiInLevel5", OBJECT_SOLID),
    obsRow<XuanZhuanHuaKuangGameInLevel5ObsControl>("XuanZhuanHuaKuangGameInLevel5", OBJECT_TRIGGER),
    obsRow<LiftControlInStep2InLevel5ObsControl>("LiftControlInStep2InLevel5", OBJECT_TRIGGER),
    obsRow<LiftInStep2InLevel5ObsControl>("LiftInStep2InLevel5", OBJECT_SOLID),
    obsRow<ColorGameInLevel5ObsControl>("ColorGameInLevel5", OBJECT_TRIGGER),
    obsRow<ColorGameTieMenInLevel5ObsControl>("ColorGameTieMenInLevel5", OBJECT_SOLID),
    obsRow<TieMenJiGaunInLevel5ObsControl>("TieMenJiGaunInLevel5", OBJECT_TRIGGER),
    obsRow<TieMenInLevel5ObsControl>("TieMenInLevel5", OBJECT_SOLID),
    obsRow<ShuiLiuSoundInLevel5ObsControl>("ShuiLiuSoundInLevel5", OBJECT_TRIGGER),
    obsRow<DuShuiInLevel5ObsControl>("DuShuiInLevel5", OBJECT_TRIGGER),
    obsRow<JiTanInLevel5ObsControl>("JiTanInLevel5", OBJECT_TRIGGER),
    obsRow<YouLingInLevel5ObsControl>("YouLingInLevel5", OBJECT_SOLID),
    obsRow<TiShiTuInLevel5ObsControl>("TiShiTuInLevel5", OBJECT_SOLID),
    obsRow<ColorHuaKuangInLevel5ObsControl>("ColorHuaKuangInLevel5", OBJECT_TRIGGER),
    obsRow<LiftInStep3InLevel5ObsControl>("LiftInStep3InLevel5", OBJECT_TRIGGER),
};

} // namespace

// The mechanisms of game level 5, by the type names its maps use.
ObsTypeTable level5ObsTypes()
{
    // The array has static storage, so it stays valid after the return even where the table just
    // refers to it. Its length comes from the rows, so a new mechanism needs its header included
    // above and a row, with no count to update.
    return kLevel5Types;
}
