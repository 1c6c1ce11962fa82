/*
 * Keeps a barrier passable until the contact switch that names it turns its collision on.
 */
#include "GUI/Puzzle/PuzzleObses1/StopYunRoadInLevel1.h"

#include "GUI/Puzzle/Mechanisms/Hazards.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"

void StopYunRoadObsInLevel1Control::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    setCanCol(false);
}

void StopYunRoadObsInLevel1Control::startStopRoad()
{
    setCanCol(true);
}

void StopYunRoadSwitchObsInLevel1Control::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    barrierName = mapvalue::readText(values, "stopYunRoadObsName");
    // The scenery's parallax starts even if the named barrier is not found.
    fireOnce(this, [this] {
        stage().setParallax(true);
        if (auto* barrier = findSolid<StopYunRoadObsInLevel1Control>(barrierName))
            barrier->startStopRoad();
    });
}
