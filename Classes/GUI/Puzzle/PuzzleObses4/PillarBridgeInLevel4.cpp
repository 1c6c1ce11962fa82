/*
 * Turns a tapped pillar into a bridge in three states: the tap starts a topple about the lower
 * right corner, and the end of that action rewrites anchor, position and state together. The
 * collision box is swapped only in that last step.
 */
#include "GUI/Puzzle/PuzzleObses4/PillarBridgeInLevel4.h"

#include "Actions/Actions.h"
#include "GUI/Puzzle/Mechanisms/Topple.h"

void ShiZhuBridgeInLevel4ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    setTouchSize(getCollisionSize());
    setTheTouchEnabled(true);
    setTouchCallListener([this] {
        setTheTouchEnabled(false);
        onTouchCall();
    });
}

engine::Rect ShiZhuBridgeInLevel4ObsControl::getCollisionRectByPosition(const engine::Vec2& p)
{
    const engine::Size box = getCollisionSize();
    // With a 40 by 200 box and the pivot at (300, 100), lieDown leaves the position at (300, 120),
    // so this box spans x 300 to 500 and y 100 to 140.
    if (state == State::Laid)
        return {p.x, p.y - box.width / 2, box.height, box.width};
    return BaseObsControl::getCollisionRectByPosition(p);
}

void ShiZhuBridgeInLevel4ObsControl::onTouchCall()
{
    if (state != State::Standing)
        return;
    state = State::Falling;
    pivotOnLowerRight(this);
    runAction(engine::sequence(toppleRight(stage()), engine::call([this] { lieDown(); })));
}

void ShiZhuBridgeInLevel4ObsControl::lieDown()
{
    playTheSound(kLandSound);
    stage().jolt();
    // Back to the bottom-centre anchor without a visible move: the pivot is now the lying box's left end.
    const engine::Vec2 q = getPosition();
    const engine::Vec2 centred{q.x, q.y + getCollisionSize().width / 2};
    setAnchorPoint({0.5f, 0});
    setPosition(centred);
    recardLastPos(centred);
    state = State::Laid;
}
