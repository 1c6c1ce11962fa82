/*
 * Moves an obstacle as a chain of single legs: the callback at the end of a leg advances
 * pointIndex and starts the next leg. startMove checks the path and speed and picks the chain for
 * the move type; a move run once is handed whole to pathwalk::walk instead. pointIndex names the
 * point being headed for and is kept between calls, so startMove goes on from there unless
 * stopTheMoveAndReInit has set it back to 0.
 */
#include "GUI/Puzzle/Obstacles/MoveObsControl.h"

#include "GUI/Puzzle/Mechanisms/ActionTags.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"
#include "GUI/Puzzle/Mechanisms/PathWalk.h"

#include <cmath>

namespace {

// The fewest points each move type runs on: a one-way repeat jumps from its last point to its first.
size_t fewestPoints(int moveType)
{
    switch (moveType) {
    case MOVE_TYPE_CYCLE:
    case MOVE_TYPE_BACK_AND_FORTH:
    case MOVE_TYPE_ONCE:
        return 1;
    case MOVE_TYPE_ONE_WAY_REPEAT:
        return 2;
    default:
        // Zero marks a type that does not move; startMove then returns without logging a fault.
        return 0;
    }
}

} // namespace

void MoveObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    moveType = mapvalue::readInt(values, "moveType");
    // Read after the base set-up, so it is the place stopTheMoveAndReInit returns to.
    startPos = getNowPos();
    speed = mapvalue::readFloat(values, "speed");
    mapvalue::Path path = mapvalue::parsePath(mapvalue::readText(values, "points"), collisionSize, tmxMapSize.height);
    pathMalformed = !path.ok();
    if (pathMalformed)
        logMapFault(path.fault);
    points.insert(points.end(), path.points.begin(), path.points.end());
}

bool MoveObsControl::canMove() const
{
    const size_t fewest = fewestPoints(moveType);
    // An infinite speed would pass the test against 0, so it is ruled out separately.
    return fewest > 0 && !pathMalformed && std::isfinite(speed) && speed > 0 && points.size() >= fewest;
}

void MoveObsControl::startMove()
{
    if (fewestPoints(moveType) == 0)
        return;
    if (!canMove()) {
        logMapFault("does not move: move type " + std::to_string(moveType) + ", speed " + std::to_string(speed) + ", "
            + std::to_string(points.size()) + " path points");
        return;
    }
    // Starting again replaces the legs instead of adding a second chain of moves.
    stopAllActionsByTag(ACTION_TAG_PATH_LEG);
    switch (moveType) {
    case MOVE_TYPE_CYCLE:
        startCycleMove();
        break;
    case MOVE_TYPE_BACK_AND_FORTH:
        // The leg is started before the phase is reported, so a callback that stops the obstacle
        // has the last word.
        startBackMove1();
        if (backMoveJieDuanCall) {
            // The copy keeps the function alive while it runs, even if it replaces or clears the
            // member through its setter. The other callbacks here are copied for the same reason.
            PhaseCall call = backMoveJieDuanCall;
            call(BACK_MOVE_FORWARD);
        }
        break;
    case MOVE_TYPE_ONE_WAY_REPEAT:
        startSingalBackMove();
        break;
    case MOVE_TYPE_ONCE:
        startSingalMove();
        break;
    default:
        break;
    }
}

void MoveObsControl::runLeg(std::function<void()> then)
{
    // An index outside the path ends the chain: no leg starts and `then` is never called.
    if (pointIndex < 0 || pointIndex >= static_cast<int>(points.size()))
        return;
    pathwalk::runLeg(this, points[pointIndex], speed, std::move(then));
}

void MoveObsControl::startCycleMove()
{
    runLeg([this] {
        if (++pointIndex >= static_cast<int>(points.size()))
            pointIndex = 0;
        startCycleMove();
    });
}

void MoveObsControl::startBackMove1()
{
    runLeg([this] {
        const int n = static_cast<int>(points.size());
        if (++pointIndex < n) {
            startBackMove1();
            return;
        }
        // The obstacle already stands on the last point, so the way back aims at the one before
        // it. With three points the index goes 0, 1, 2, then 1. With one point it becomes -1 and
        // the move ends there.
        pointIndex = n - 2;
        if (pointIndex < 0)
            return;
        startBackMove2();
        if (backMoveJieDuanCall) {
            PhaseCall call = backMoveJieDuanCall;
            call(BACK_MOVE_BACKWARD);
        }
    });
}

void MoveObsControl::startBackMove2()
{
    runLeg([this] {
        if (--pointIndex >= 0) {
            startBackMove2();
            return;
        }
        // The same turn at the other end: standing on the first point, it heads for the second.
        pointIndex = 1;
        if (pointIndex >= static_cast<int>(points.size()))
            return;
        startBackMove1();
        if (backMoveJieDuanCall) {
            PhaseCall call = backMoveJieDuanCall;
            call(BACK_MOVE_FORWARD);
        }
    });
}

void MoveObsControl::startSingalBackMove()
{
    runLeg([this] {
        if (++pointIndex >= static_cast<int>(points.size())) {
            // The jump already puts it on the first point, so the next leg aims at index 1. With
            // three points it walks to 0, 1, 2, jumps to 0 and walks to 1.
            setPosition(points.front());
            pointIndex = 1;
        }
        startSingalBackMove();
    });
}

void MoveObsControl::startSingalMove()
{
    if (pointIndex < 0 || pointIndex >= static_cast<int>(points.size()))
        return;
    pathwalk::walk(
        this, points, static_cast<size_t>(pointIndex), speed,
        [this](size_t reached) { pointIndex = static_cast<int>(reached) + 1; },
        [this] {
            // A finished pass leaves the node still: whatever else runs on it ends with the path.
            stopAllActions();
            if (signalMoveEndCall) {
                MoveEndCall call = signalMoveEndCall;
                call();
            }
        });
}

void MoveObsControl::stopTheMoveAndReInit()
{
    // Put back means still: a wait or a move a subclass began on the node ends too.
    stopAllActions();
    // Callbacks stay registered, and the obstacle stands until startMove is called again.
    pointIndex = 0;
    setPosition(startPos);
}

void MoveObsControl::cloneWithObs(MoveObsControl* source)
{
    if (!source)
        return;
    BaseObsControl::cloneWithObs(source);
    // Callbacks and pointIndex are not taken over from the source.
    moveType = source->getMoveType();
    startPos = getNowPos();
    speed = source->getSpeed();
    pathMalformed = source->pathMalformed;
    points.insert(points.end(), source->getPoints().begin(), source->getPoints().end());
}
