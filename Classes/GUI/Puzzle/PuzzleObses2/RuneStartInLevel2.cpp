/*
 * Starts the rune panel named in the map at the first contact; when no such panel is found,
 * nothing more happens.
 */
#include "GUI/Puzzle/PuzzleObses2/RuneStartInLevel2.h"

#include "GUI/Puzzle/Mechanisms/Hazards.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"
#include "GUI/Puzzle/PuzzleObses2/RunePanelInLevel2.h"

void ZiFuGameStartNodeInLevel2ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    zifuGameName = mapvalue::readText(values, "zifuGameName");
    setCanCol(true);
    fireOnce(this, [this] { colRoleCall(); });
}

void ZiFuGameStartNodeInLevel2ObsControl::colRoleCall()
{
    // Contact goes off before the lookup, so it ends whether or not a panel is found.
    setCanCol(false);
    if (auto* panel = findTrigger<ZiFuGameInLevel2>(zifuGameName))
        panel->startGameCall();
}
