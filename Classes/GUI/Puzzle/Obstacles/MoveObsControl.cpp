#include "GUI/Puzzle/Obstacles/MoveObsControl.h"

#include "Actions/Actions.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"
#include "GUI/Puzzle/Mechanisms/Timing.h"

#include <cmath>

namespace {

// The legs of a move, so that starting again replaces them instead of adding a second chain of moves.
constexpr int kLegTag = 0x3E6;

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
        return 0;
    }
}

} // namespace

void MoveObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    moveType = mapvalue::readInt(values, "moveType");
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
    stopAllActionsByTag(kLegTag);
    switch (moveType) {
    case MOVE_TYPE_CYCLE:
        startCycleMove();
        break;
    case MOVE_TYPE_BACK_AND_FORTH:
        startBackMove1();
        if (backMoveJieDuanCall) {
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
    if (pointIndex < 0 || pointIndex >= static_cast<int>(points.size()))
        return;
    const engine::Vec2 target = points[pointIndex];
    engine::Action* leg = runAction(engine::sequence(
        engine::moveTo(legSeconds(getPosition(), target, speed), target), engine::call(std::move(then))));
    leg->setTag(kLegTag);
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
    backMovePhase = 0;
    runLeg([this] {
        const int n = static_cast<int>(points.size());
        if (++pointIndex < n) {
            startBackMove1();
            return;
        }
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
    backMovePhase = 1;
    runLeg([this] {
        if (--pointIndex >= 0) {
            startBackMove2();
            return;
        }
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
            setPosition(points.front());
            pointIndex = 1;
        }
        startSingalBackMove();
    });
}

void MoveObsControl::startSingalMove()
{
    runLeg([this] {
        if (++pointIndex < static_cast<int>(points.size())) {
            startSingalMove();
            return;
        }
        stopAllActions();
        if (signalMoveEndCall) {
            MoveEndCall call = signalMoveEndCall;
            call();
        }
    });
}

void MoveObsControl::stopTheMoveAndReInit()
{
    stopAllActions();
    pointIndex = 0;
    backMovePhase = 0;
    setPosition(startPos);
}

void MoveObsControl::cloneWithObs(MoveObsControl* source)
{
    if (!source)
        return;
    BaseObsControl::cloneWithObs(source);
    moveType = source->getMoveType();
    startPos = getNowPos();
    speed = source->getSpeed();
    pathMalformed = source->pathMalformed;
    points.insert(points.end(), source->getPoints().begin(), source->getPoints().end());
}
