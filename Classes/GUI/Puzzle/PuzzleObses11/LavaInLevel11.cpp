#include "GUI/Puzzle/PuzzleObses11/LavaInLevel11.h"

#include "GUI/Puzzle/Mechanisms/ActionTags.h"
#include "GUI/Puzzle/Mechanisms/LookTimeline.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"
#include "GUI/Puzzle/Mechanisms/Timing.h"

void UpDownPenHuoInLevel11ObsControl::initWithValueArr(engine::ValueMap& values)
{
    CyclingHazard::initWithValueArr(values);
    // Any value but 0 keeps the nozzle as drawn, pointing up.
    if (mapvalue::readFloat(values, "isDown") == 0)
        setRotation(kUpsideDown);
}

void UpDownPenHuoInLevel11ObsControl::startMoveDown()
{
    // A look without its first phase goes on to the second after the same hold, so the cycle never stops.
    if (!playLookUntil(this, "chuxianAnim", "endchuxian"))
        callAfter(this, kFireOutSeconds, ACTION_TAG_HAZARD_CYCLE, [this] { startMoveUp(); });
}

std::map<std::string, std::function<void()>> UpDownPenHuoInLevel11ObsControl::moreEvents()
{
    return {{"endchuxian",
        [this] { callAfter(this, kFireOutSeconds, ACTION_TAG_HAZARD_CYCLE, [this] { startMoveUp(); }); }}};
}

void YanJiangYuInLevel11ObsControl::initWithValueArr(engine::ValueMap& values)
{
    MoveObsControl::initWithValueArr(values);
    startMove();
}
