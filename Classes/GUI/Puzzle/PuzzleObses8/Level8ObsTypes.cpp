#include "GUI/Puzzle/PuzzleObsTables.h"

// From the part trigger to the starfish.
#include "GUI/Puzzle/PuzzleObses8/CrabInLevel8.h"
#include "GUI/Puzzle/PuzzleObses8/DraggedSawInLevel8.h"
#include "GUI/Puzzle/PuzzleObses8/OctopusCageInLevel8.h"
#include "GUI/Puzzle/PuzzleObses8/PartSwitchAndMarkersInLevel8.h"
#include "GUI/Puzzle/PuzzleObses8/RuneShellInLevel8.h"
#include "GUI/Puzzle/PuzzleObses8/SharkAndClamInLevel8.h"
#include "GUI/Puzzle/PuzzleObses8/StarfishInLevel8.h"

namespace {

constexpr ObsTypeRow kLevel8Types[] = {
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
};

} // namespace

// The mechanisms of game level 8, by the type names its maps use.
ObsTypeTable level8ObsTypes()
{
    return kLevel8Types;
}
