#pragma once

#include "Actions/ActionInterval.h"
#include "Core/Geometry.h"

namespace engine {

// The base of the moves. Each writes only its own increment on top of wherever the node is now, so moves that
// run at once add up and a node that code moves meanwhile keeps that offset. Alone, a move writes its path
// exactly, so a move-to ends on its target to the last bit.
class MoveAction : public ActionInterval {
public:
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    explicit MoveAction(float seconds)
        : ActionInterval(seconds)
    { }
    // The position the move puts the node at time t when nothing else moves it.
    virtual Vec2 pathAt(float t) const = 0;

    Vec2 start;

private:
    Vec2 lastPath;
};

// Moves by an offset.
class MoveBy : public MoveAction {
public:
    MoveBy(float seconds, const Vec2& delta)
        : MoveAction(seconds)
        , delta(delta)
    { }
    MoveBy* clone() const override;
    MoveBy* reverse() const override;

protected:
    Vec2 pathAt(float t) const override;

private:
    Vec2 delta;
};

// Moves to a position, read from where the node is when the move starts.
class MoveTo : public MoveAction {
public:
    MoveTo(float seconds, const Vec2& destination)
        : MoveAction(seconds)
        , destination(destination)
    { }
    MoveTo* clone() const override;

protected:
    Vec2 pathAt(float t) const override;

private:
    Vec2 destination;
};

// Hops along an offset: `jumps` arcs of the given height, landing on the line at the end of each.
class JumpBy : public MoveAction {
public:
    JumpBy(float seconds, const Vec2& delta, float height, int jumps);
    JumpBy* clone() const override;
    JumpBy* reverse() const override;

protected:
    Vec2 pathAt(float t) const override;

private:
    Vec2 delta;
    float height = 0;
    int jumps = 0;
};

MoveBy* moveBy(float seconds, const Vec2& delta);
MoveTo* moveTo(float seconds, const Vec2& destination);
JumpBy* jumpBy(float seconds, const Vec2& delta, float height, int jumps);

} // namespace engine
