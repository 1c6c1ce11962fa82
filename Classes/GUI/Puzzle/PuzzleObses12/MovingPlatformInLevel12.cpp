/*
 * Sends a platform along the path MoveObsControl gives it, with the map's type choosing who starts
 * it: its own delay, or a call to MyStartMove from outside.
 */
#include "GUI/Puzzle/PuzzleObses12/MovingPlatformInLevel12.h"

#include "Actions/Actions.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"
#include "GUI/Puzzle/Mechanisms/Timing.h"

void YiDongPingTaiInLevel12ObsControl::initWithValueArr(engine::ValueMap& values)
{
    MoveObsControl::initWithValueArr(values);
    const float startDelay = mapvalue::readFloat(values, "startDelayTime");
    kind = mapvalue::readInt(values, "type");
    if (kind == KIND_SETS_OFF)
        callAfter(this, startDelay, [this] { MyStartMove(); });
    else if (kind == KIND_STARTED_AND_SHAKING)
        // The pass's end stops the shake with the path; a platform that never ends its path shakes on.
        setSignalMoveEndCall([this] { stopAllActions(); });
}

void YiDongPingTaiInLevel12ObsControl::MyStartMove()
{
    startMove();
    // The two halves cancel, 3 down and 3 up every 0.02 seconds, so the shake adds no lasting
    // drift to the path.
    if (kind == KIND_STARTED_AND_SHAKING)
        runAction(engine::repeatForever(engine::sequence(
            engine::moveBy(kShakeSeconds, {0, -kShakeDepth}), engine::moveBy(kShakeSeconds, {0, kShakeDepth}))));
}
