#include "GUI/Puzzle/PuzzleObsTables.h"

// The lock box, its hint, the turret and its wall, the cannon, the spider, the bubbles and the torpedoes.
#include "GUI/Puzzle/PuzzleObses8/BubblesInLevel8.h"
#include "GUI/Puzzle/PuzzleObses8/CannonInLevel8.h"
#include "GUI/Puzzle/PuzzleObses8/LockBoxInLevel8.h"
#include "GUI/Puzzle/PuzzleObses8/TorpedoesInLevel8.h"
#include "GUI/Puzzle/PuzzleObses8/TreeHintInLevel8.h"
#include "GUI/Puzzle/PuzzleObses8/TurretInLevel8.h"

namespace {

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
};

} // namespace

// The mechanisms of game level 8, by the type names its maps use.
ObsTypeTable level8ObsTypes()
{
    return kLevel8Types;
}
