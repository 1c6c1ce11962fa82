/*
 * Drops a rock along a path read from the map, shoving the heroine aside until it has landed and
 * she stands clear. The state runs one way: Waiting, Shaking, Falling, Landed, Ground. A start
 * call shakes the rock loose, the walk along the path ends in the landing, and the collision check
 * itself makes the last step to Ground.
 */
#include "GUI/Puzzle/PuzzleObses1/FallRockObsInLevel1.h"

#include "Actions/Actions.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"
#include "GUI/Puzzle/Mechanisms/PathWalk.h"
#include "GUI/Puzzle/Mechanisms/ShakeLoose.h"
#include "GUI/Puzzle/Mechanisms/Shove.h"
#include "GUI/Puzzle/PuzzlePublic.h"
#include "GUI/Puzzle/PuzzleRole.h"

#include <cmath>
#include <vector>

namespace {

constexpr const char* kLandSound = "stone_down";

engine::FiniteTimeAction* shakeScene(Stage& stage)
{
    return engine::call([&stage] { stage.jolt(); });
}

} // namespace

void FallRockObsInLevel1Control::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    setCanCol(false);
    speed = mapvalue::readFloat(values, "speed");
    // A path that does not parse is logged here, and what was parsed of it is still kept;
    // canFall() decides later whether it will do.
    mapvalue::Path path = mapvalue::parsePath(mapvalue::readText(values, "points"), collisionSize, tmxMapSize.height);
    if (!path.ok())
        logMapFault(path.fault);
    points = std::move(path.points);
}

// The comparison turns away zero, negative and NaN speeds, the finite test an infinite one.
bool FallRockObsInLevel1Control::canFall() const
{
    return !points.empty() && speed > 0 && std::isfinite(speed);
}

void FallRockObsInLevel1Control::startFallDown()
{
    // Only a waiting rock can be started, so a second call cannot restart the fall.
    if (state != State::Waiting)
        return;
    if (!canFall()) {
        logMapFault(
            "does not fall: speed " + std::to_string(speed) + ", " + std::to_string(points.size()) + " path points");
        return;
    }
    state = State::Shaking;
    runAction(shakeLoose([this] {
        state = State::Falling;
        setCanCol(true);
        fallDownCall();
    }));
}

void FallRockObsInLevel1Control::fallDownCall()
{
    pathwalk::walk(this, points, 0, speed, {}, [this] { land(); });
}

void FallRockObsInLevel1Control::land()
{
    playTheSound(kLandSound);
    state = State::Landed;
    // The bounce rises 10 and sinks 5 at its end, so the rock rests 5 above where it landed.
    runAction(engine::sequence(engine::spawn(engine::delayTime(0.01f), shakeScene(stage())),
        engine::moveBy(0.1f, {0, 20}), engine::delayTime(0.05f),
        engine::spawn(engine::moveBy(0.1f, {0, -20}), shakeScene(stage())), engine::moveBy(0.02f, {0, 10}),
        engine::delayTime(0.03f), engine::spawn(engine::moveBy(0.02f, {0, -5}), shakeScene(stage()))));
}

ColStruct FallRockObsInLevel1Control::colWithRole(PuzzleRole* role, const engine::Vec2& next)
{
    if (!isPushing() || !role)
        return PuzzlePublic::roleColWithObs(role, next, this);
    // Ground comes only once she no longer overlaps the landed rock; as ordinary ground any
    // sooner, it would hold her inside itself.
    const ShoveResult shoved = shoveLeftOf(this, role, next, kShove);
    if (!shoved.overlapping && state == State::Landed)
        state = State::Ground;
    return shoved.col;
}
