/*
 * Starts a group of stones together and ends the rumble and the shaking when the last is accounted
 * for. passControlJiQiCall arms the trigger, its one firing runs startStoneMoveUp, and stones then
 * report through setOneStoneHasEffected. stoneNames and stoneArrived run side by side, one flag to
 * a name.
 */
#include "GUI/Puzzle/PuzzleObses3/StoneLiftTriggerInLevel3.h"

#include "Common/ES_PubFunc.h"
#include "GUI/Puzzle/Mechanisms/Hazards.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"
#include "GUI/Puzzle/PuzzleObses3/UpDownStoneInLevel3.h"

#include <algorithm>

void UpDownStoneStartMoveInLevel3ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    stoneNames = ES_PubFunc::split(mapvalue::readText(values, "upDownStoneNames"), "|", "");
    stoneArrived.assign(stoneNames.size(), false);
    fireOnce(this, [this] { startStoneMoveUp(); });
    // Unarmed at first, so walking through before passControlJiQiCall does not use up the single
    // firing.
    setCanCol(false);
}

void UpDownStoneStartMoveInLevel3ObsControl::passControlJiQiCall()
{
    setCanCol(true);
}

bool UpDownStoneStartMoveInLevel3ObsControl::allArrived() const
{
    return std::all_of(stoneArrived.begin(), stoneArrived.end(), [](bool arrived) { return arrived; });
}

void UpDownStoneStartMoveInLevel3ObsControl::startStoneMoveUp()
{
    playTheSound(kRumbleSound);
    // Set before the stones start, because a report that comes in while this is false cannot end
    // the rumble.
    rumbling = true;
    for (const std::string& name : std::vector<std::string>(stoneNames)) {
        auto* stone = findSolid<UpDownStoneInLevel3ObsControl>(name);
        if (stone)
            stone->beEffected();
        // Left unmarked only if it can rise and names this trigger as the one to report to.
        if (stone && stone->canRise() && stone->getStartNodeName() == getName())
            continue;
        // A stone that will never report to this trigger is counted as there, so the shake always ends.
        if (stone)
            logMapFault("cannot wait for the stone \"" + name + "\": it does not rise once and report back here");
        arrived(name);
    }
    // If no stone is left to wait for, no report will come, so the ending is run here; null marks
    // no stone.
    if (rumbling && allArrived())
        setOneStoneHasEffected(nullptr);
}

void UpDownStoneStartMoveInLevel3ObsControl::arrived(const std::string& name)
{
    for (size_t i = 0; i < stoneNames.size(); ++i)
        if (stoneNames[i] == name)
            stoneArrived[i] = true;
}

void UpDownStoneStartMoveInLevel3ObsControl::setOneStoneHasEffected(BaseObsControl* stone)
{
    if (stone)
        arrived(stone->getName());
    // With three stones, the first two reports stop here and the third goes on; later reports find
    // rumbling off.
    if (!rumbling || !allArrived())
        return;
    rumbling = false;
    stopTheSound(kRumbleSound);
    stage().stopShaking();
}
