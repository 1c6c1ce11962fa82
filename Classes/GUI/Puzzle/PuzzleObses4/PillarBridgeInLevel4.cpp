#include "GUI/Puzzle/PuzzleObses4/PillarBridgeInLevel4.h"

#include "Actions/Actions.h"
#include "GUI/Puzzle/Mechanisms/StageAccess.h"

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
    if (state == State::Laid)
        return {p.x, p.y - box.width / 2, box.height, box.width};
    return BaseObsControl::getCollisionRectByPosition(p);
}

void ShiZhuBridgeInLevel4ObsControl::onTouchCall()
{
    if (state != State::Standing)
        return;
    state = State::Falling;
    // Pivoting on the lower right corner leaves the picture where it stands.
    const float w = getCollisionSize().width;
    setAnchorPoint({1, 0});
    setPosition(getPosition() + engine::Vec2{w / 2, 0});
    runAction(engine::sequence(engine::rotateTo(0.2f, 90),
        engine::spawn(engine::rotateTo(0.05f, 85), engine::call(shakeTheStage)), engine::rotateTo(0.05f, 90),
        engine::rotateTo(0.03f, 87), engine::rotateTo(0.03f, 90), engine::call([this] { lieDown(); })));
}

void ShiZhuBridgeInLevel4ObsControl::lieDown()
{
    playTheSound(kLandSound);
    shakeTheStage();
    // Back to the bottom-centre anchor without a visible move: the pivot is now the lying box's left end.
    const engine::Vec2 q = getPosition();
    const engine::Vec2 centred{q.x, q.y + getCollisionSize().width / 2};
    setAnchorPoint({0.5f, 0});
    setPosition(centred);
    recardLastPos(centred);
    state = State::Laid;
}
