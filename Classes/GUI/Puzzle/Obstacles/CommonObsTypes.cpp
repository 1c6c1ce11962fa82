/*
 * Pairs the type names used in the maps with the obstacle classes that play them, and with the
 * kind of object, solid or trigger, each one is. That kind matters beyond collisions: the cover,
 * the tap area and the guide trigger look up their chip or altar with `findTrigger`, so those
 * partners have to stay triggers. The names are the link to the map data, so a renamed row no
 * longer matches the objects that carry the old name.
 */
#include "GUI/Puzzle/Obstacles/Altar.h"
#include "GUI/Puzzle/Obstacles/Chip.h"
#include "GUI/Puzzle/Obstacles/ChipCover.h"
#include "GUI/Puzzle/Obstacles/ChipTapArea.h"
#include "GUI/Puzzle/Obstacles/DeadlyDrops.h"
#include "GUI/Puzzle/Obstacles/GuideTrigger.h"
#include "GUI/Puzzle/Obstacles/HintBalloon.h"
#include "GUI/Puzzle/Obstacles/MoveObsControl.h"
#include "GUI/Puzzle/Obstacles/PlainObstacles.h"
#include "GUI/Puzzle/Obstacles/Prop.h"
#include "GUI/Puzzle/Obstacles/RoadSign.h"
#include "GUI/Puzzle/Obstacles/SavePoint.h"
#include "GUI/Puzzle/Obstacles/TouchMoveObsControl.h"
#include "GUI/Puzzle/PuzzleObsTables.h"

namespace {

// The chip trio keeps the level-1 names the first maps gave it, at every level.
constexpr ObsTypeRow kCommonTypes[] = {
    obsRow<GrondObsControl>("Grond", OBJECT_SOLID),
    obsRow<SaveNodeObsControl>("SaveNode", OBJECT_TRIGGER),
    obsRow<ShenYuanObsControl>("ShenYuan", OBJECT_TRIGGER),
    obsRow<GuideNodeObsControl>("GuideNode", OBJECT_TRIGGER),
    obsRow<PropObsControl>("Prop", OBJECT_TRIGGER),
    obsRow<MoveObsControl>("Move", OBJECT_SOLID),
    obsRow<TouchMoveObsControl>("TouchMove", OBJECT_SOLID),
    obsRow<ShowRoadDirLogoSwitchObsControl>("ShowRoadDirLogoSwitch", OBJECT_TRIGGER),
    obsRow<ShowRoadDirLogoObsControl>("ShowRoadDirLogo", OBJECT_SOLID),
    obsRow<PassLevelJiTanObsControl>("PassLevelJiTan", OBJECT_TRIGGER),
    obsRow<SuiPianZheDangObsControl>("CoverChipInLevel1", OBJECT_TRIGGER),
    obsRow<NullTouchObsControl>("NullTouchLevel1", OBJECT_TRIGGER),
    obsRow<SuiPianObsControl>("ChipInLevel1", OBJECT_TRIGGER),
    obsRow<SiWangShuiMianObsControl>("SiWangShuiMian", OBJECT_TRIGGER),
    obsRow<JustTuBiaoObsControl>("JustTuBiao", OBJECT_TRIGGER),
    obsRow<JustColObsControl>("JustCol", OBJECT_SOLID),
    obsRow<TipShowObsControl>("TipShow", OBJECT_TRIGGER),
};

} // namespace

// The array has static storage, so whatever the returned table refers to in it stays valid for the
// whole run.
ObsTypeTable commonObsTypes()
{
    return kCommonTypes;
}
