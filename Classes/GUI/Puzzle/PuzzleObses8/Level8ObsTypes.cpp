/*
 * Ties the type names used in the maps of level 8 to the classes that implement them, as one
 * constant table handed out by a single function. Each row joins a map name, a control class given
 * as template argument, and the object kind, trigger or solid, under which the type is listed. The
 * table sits in an unnamed namespace, so level8ObsTypes is the way to reach it from other sources.
 * Nothing here creates an object or keeps changing state; a new mechanism needs its header
 * included above and a row below.
 */
#include "GUI/Puzzle/PuzzleObsTables.h"

// The lock box, its hint, the turret and its wall, the cannon, the spider, the bubbles and the torpedoes.
#include "GUI/Puzzle/PuzzleObses8/BubblesInLevel8.h"
#include "GUI/Puzzle/PuzzleObses8/CannonInLevel8.h"
#include "GUI/Puzzle/PuzzleObses8/LockBoxInLevel8.h"
#include "GUI/Puzzle/PuzzleObses8/TorpedoesInLevel8.h"
#include "GUI/Puzzle/PuzzleObses8/TreeHintInLevel8.h"
#include "GUI/Puzzle/PuzzleObses8/TurretInLevel8.h"
// From the part trigger to the starfish.
#include "GUI/Puzzle/PuzzleObses8/CrabInLevel8.h"
#include "GUI/Puzzle/PuzzleObses8/DraggedSawInLevel8.h"
#include "GUI/Puzzle/PuzzleObses8/OctopusCageInLevel8.h"
#include "GUI/Puzzle/PuzzleObses8/PartSwitchAndMarkersInLevel8.h"
#include "GUI/Puzzle/PuzzleObses8/RuneShellInLevel8.h"
#include "GUI/Puzzle/PuzzleObses8/SharkAndClamInLevel8.h"
#include "GUI/Puzzle/PuzzleObses8/StarfishInLevel8.h"
// The end of the level: the tablet pulley, the summoned fish and the seaweed, the bulbs, the lamp post and
// the seahorses.
#include "GUI/Puzzle/PuzzleObses8/LampBulbsInLevel8.h"
#include "GUI/Puzzle/PuzzleObses8/LampPostInLevel8.h"
#include "GUI/Puzzle/PuzzleObses8/SeahorsesInLevel8.h"
#include "GUI/Puzzle/PuzzleObses8/StoneTabletPulleyInLevel8.h"
#include "GUI/Puzzle/PuzzleObses8/SummonedFishInLevel8.h"

namespace {

// The string is the key and must match the maps letter for letter; the class beside it has the
// same name with ObsControl added. The names follow no stricter pattern: YuLeiFaSheNodeLevel8
// lacks the In that its neighbours carry, so a key cannot be composed from a stem. The kind
// matters to other mechanisms too: PaoTaiInLevel8 and FuWenJiGuanInLevel8 are solid, and the lock
// box and the octopus, themselves triggers, look them up with findSolid. Check such lookups before
// changing a row's kind.
constexpr ObsTypeRow kLevel8Types[] = {
    obsRow<ShowPaoTaiJiGuanInLevel8ObsControl>("ShowPaoTaiJiGuanInLevel8", OBJECT_TRIGGER),
    obsRow<ShowPaoTaiJiGuanTipInLevel8ObsControl>("ShowPaoTaiJiGuanTipInLevel8", OBJECT_TRIGGER),
    obsRow<PaoDanInLevel8ObsControl>("PaoDanInLevel8", OBJECT_TRIGGER),
    obsRow<DaPaoInLevel8ObsControl>("DaPaoInLevel8", OBJECT_TRIGGER),
    obsRow<DaPaoSoundControlInLevel8ObsControl>("DaPaoSoundControlInLevel8", OBJECT_TRIGGER),
    obsRow<SmallSpiderInLevel8ObsControl>("SmallSpiderInLevel8", OBJECT_TRIGGER),
    obsRow<PaoTaiInLevel8ObsControl>("PaoTaiInLevel8", OBJECT_SOLID),
    obsRow<ZaWuZuDangInLevel8ObsControl>("ZaWuZuDangInLevel8", OBJECT_SOLID),
    obsRow<PaoPaoInLevel8ObsControl>("PaoPaoInLevel8", OBJECT_TRIGGER),
    obsRow<TuPaoPaoJiZuoInLevel8ObsControl>("TuPaoPaoJiZuoInLevel8", OBJECT_SOLID),
    obsRow<PaoPaoSoundControlInLevel8ObsControl>("PaoPaoSoundControlInLevel8", OBJECT_TRIGGER),
    obsRow<YuLeiInLevel8ObsControl>("YuLeiInLevel8", OBJECT_TRIGGER),
    obsRow<YuLeiFaSheNodeLevel8ObsControl>("YuLeiFaSheNodeLevel8", OBJECT_TRIGGER),
    // From the part trigger to the starfish.
    obsRow<GoToStep2InLevel8ObsControl>("GoToStep2InLevel8", OBJECT_TRIGGER),
    obsRow<StaticWuTiInLevel8ObsControl>("StaticWuTiInLevel8", OBJECT_SOLID),
    obsRow<JuChiInLevel8ObsControl>("JuChiInLevel8", OBJECT_TRIGGER),
    obsRow<PassLevelInLevel8ObsControl>("PassLevelInLevel8", OBJECT_SOLID),
    obsRow<PangXieInLevel8ObsControl>("PangXieInLevel8", OBJECT_SOLID),
    obsRow<StopYuBeiKeInLevel8ObsControl>("StopYuBeiKeInLevel8", OBJECT_SOLID),
    obsRow<ShaRenYuStartNodeInLevel8ObsControl>("ShaRenYuStartNodeInLevel8", OBJECT_TRIGGER),
    obsRow<ShaRenYuInLevel8ObsControl>("ShaRenYuInLevel8", OBJECT_TRIGGER),
    obsRow<XuanZhuanJuChiInLevel8ObsControl>("XuanZhuanJuChiInLevel8", OBJECT_SOLID),
    obsRow<FuWenBeiKeInLevel8ObsControl>("FuWenBeiKeInLevel8", OBJECT_TRIGGER),
    obsRow<FuWenJiGuanInLevel8ObsControl>("FuWenJiGuanInLevel8", OBJECT_SOLID),
    obsRow<ZhangYuJiGuanInLevel8ObsControl>("ZhangYuJiGuanInLevel8", OBJECT_TRIGGER),
    obsRow<WuJiaoJiGuanInLevel8ObsControl>("WuJiaoJiGuanInLevel8", OBJECT_SOLID),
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
    // The rows are constants with static storage, filled in at compile time, so they are ready
    // even for a caller that runs while other globals are still being set up, and they stay valid
    // until the program ends.
    return kLevel8Types;
}
