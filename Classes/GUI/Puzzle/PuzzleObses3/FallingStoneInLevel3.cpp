/*
 * Moves the stone through its states: startFallDown() shakes it, the end of the shake sets it
 * falling, and updateChange() then steps it down to the plate and on to its rest. The separate
 * pushing flag outlasts the movement and decides how colWithRole() treats the heroine.
 */
#include "GUI/Puzzle/PuzzleObses3/FallingStoneInLevel3.h"

#include "Actions/Actions.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"
#include "GUI/Puzzle/Mechanisms/ShakeLoose.h"
#include "GUI/Puzzle/Mechanisms/Shove.h"
#include "GUI/Puzzle/PuzzleObses3/PressurePlateInLevel3.h"
#include "GUI/Puzzle/PuzzlePublic.h"

#include <vector>

void DownStoneInLevel3ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    // The heights are the editor's y of the stone's top edge.
    const float floorOfBox = tmxMapSize.height - collisionSize.height;
    // The editor counts y downwards and the stage upwards. With a map 1000 high, a stone 100 high
    // and fallToPosy1 300, the stone stops at 600, its top edge at 700.
    fallStopPos = {getPositionX(), floorOfBox - mapvalue::readFloat(values, "fallToPosy1")};
    sinkStopPos = {getPositionX(), floorOfBox - mapvalue::readFloat(values, "fallToPosy2")};
    plateName = mapvalue::readText(values, "openStoneDoorSwitchName");
}

void DownStoneInLevel3ObsControl::startFallDown()
{
    if (state != State::Waiting)
        return;
    state = State::Shaking;
    runAction(shakeLoose([this] {
        state = State::Falling;
        pushing = true;
    }));
}

void DownStoneInLevel3ObsControl::updateChange(float /*dt*/)
{
    engine::Vec2 next = getPosition();
    switch (state) {
    case State::Falling:
        next.y -= kFallStep;
        // A fixed step can pass the stop, so the height is set back to it. The state changes in
        // the same step, so the plate is hit once.
        if (next.y <= fallStopPos.y) {
            next.y = fallStopPos.y;
            state = State::Sinking;
            hitThePlate();
        }
        break;
    case State::Sinking:
        next.y -= kSinkStep;
        if (next.y <= sinkStopPos.y) {
            next.y = sinkStopPos.y;
            state = State::Resting;
        }
        break;
    default:
        return;
    }
    setPosition(next);
}

void DownStoneInLevel3ObsControl::hitThePlate()
{
    playTheSound(kImpactSound);
    stage().jolt();
    if (auto* plate = findSolid<OpenStoneDoorSwitchInLevel3ObsControl>(plateName))
        plate->effectByFallRock();
}

ColStruct DownStoneInLevel3ObsControl::colWithRole(PuzzleRole* role, const engine::Vec2& next)
{
    if (!pushing)
        return PuzzlePublic::roleColWithObs(role, next, this);
    // Resting alone does not end the shoving; turning solid while still overlapping her would trap
    // her in the block.
    const ShoveResult shoved = shoveLeftOf(this, role, next, kShove);
    // At rest and clear of her, it is a block again.
    if (state == State::Resting && !shoved.overlapping)
        pushing = false;
    return shoved.col;
}
