#pragma once

#include "GUI/Puzzle/Obstacles/BaseObsControl.h"

#include <functional>
#include <vector>

// How a path-moving obstacle runs its path: the map object's "moveType".
enum EMoveType : int {
    MOVE_TYPE_NONE = 0,
    // start → p0 → … → pn-1 → p0 → … for ever.
    MOVE_TYPE_CYCLE = 1,
    // start → p0 → … → pn-1 → pn-2 → … → p0 → p1 → … for ever.
    MOVE_TYPE_BACK_AND_FORTH = 2,
    // start → p0 → … → pn-1, a jump back to p0, and again.
    MOVE_TYPE_ONE_WAY_REPEAT = 3,
    // start → p0 → … → pn-1 once.
    MOVE_TYPE_ONCE = 4,
};

// Which run of a back-and-forth move begins.
enum EBackMovePhase : int {
    BACK_MOVE_FORWARD = 1,
    BACK_MOVE_BACKWARD = 2,
};

// An obstacle that moves by itself along the path of its map object ("points", "speed", "moveType"):
// platforms, lifts, sliding doors, spiders and projectiles. Nothing starts it but `startMove`. Each leg is a
// move-to whose time goes by the larger axis of the leg. A speed that is not above 0, or a path that is
// malformed or too short for its move type, is logged and leaves the obstacle standing.
class MoveObsControl : public vuq::Creatable<MoveObsControl, BaseObsControl> {
public:
    using MapNeeds = mapneeds::Needs<mapneeds::Key<"moveType">, mapneeds::Key<"speed">, mapneeds::Key<"points">>;

    using MoveEndCall = std::function<void()>;
    using PhaseCall = std::function<void(int phase)>;

    void initWithValueArr(engine::ValueMap& values) override;

    virtual void startMove();
    virtual void setSignalMoveEndCall(MoveEndCall call) { signalMoveEndCall = std::move(call); }
    virtual void clearSingnalMoveEndCall() { signalMoveEndCall = nullptr; }
    virtual void setBackMoveJieDuanCall(PhaseCall call) { backMoveJieDuanCall = std::move(call); }
    // Copies a template mover: the base's copy, then move type, speed and path; it starts from the
    // template's place.
    virtual void cloneWithObs(MoveObsControl* source);
    // Back at the start, at the first point of the path, not moving: every action of the node ends, also a
    // wait or a move that a subclass began on it.
    virtual void stopTheMoveAndReInit();
    virtual void startCycleMove();
    virtual void startBackMove1();
    virtual void startBackMove2();
    virtual void startSingalBackMove();
    // The rest of a move run once, from the point at `pointIndex`.
    virtual void startSingalMove();

    using BaseObsControl::cloneWithObs;

    const std::vector<engine::Vec2>& getPoints() const { return points; }
    // A copy fired from a template takes the path and speed its emitter gives it before it starts.
    void setPoints(std::vector<engine::Vec2> path) { points = std::move(path); }
    float getSpeed() const { return speed; }
    void setSpeed(float unitsPerSecond) { speed = unitsPerSecond; }
    int getMoveType() const { return moveType; }
    const engine::Vec2& getStartPos() const { return startPos; }
    int getPointIndex() const { return pointIndex; }
    // Whether the path and speed let the move type run.
    bool canMove() const;

protected:
    // One leg from wherever the node stands to the point at `pointIndex`, then `then`.
    void runLeg(std::function<void()> then);

    std::vector<engine::Vec2> points;
    float speed = 0;
    int moveType = MOVE_TYPE_NONE;
    engine::Vec2 startPos;
    int pointIndex = 0;
    PhaseCall backMoveJieDuanCall;
    MoveEndCall signalMoveEndCall;
    // The path text did not read; the obstacle stays where it is.
    bool pathMalformed = false;
};
