/*
 * Moves the drawbridge through its states and decides what each means for the heroine.
 * DiaoQiaoFallDownAnim starts a fall, and the look's end event, or a missing animation, brings
 * landed, which makes the bridge solid. colWithRole reads the state on every query.
 */
#include "GUI/Puzzle/PuzzleObses5/DrawbridgeInLevel5.h"

#include "GUI/Puzzle/Mechanisms/FrameEvents.h"
#include "GUI/Puzzle/Mechanisms/LayoutParts.h"
#include "GUI/Puzzle/Mechanisms/LookTimeline.h"
#include "GUI/Puzzle/PuzzlePublic.h"
#include "GUI/Puzzle/PuzzleRole.h"

void DiaoQiaoInLevel5ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    playLook(this, "normalAnim", true);
    setActionTimeLineCallLinstener(byFrameEvent({
        {"endFallDownAnim", [this] { landed(); }},
        {"beforeHuiTan", [this] { playTheSound(kBounceSound); }},
    }));
    bridge = childByPath(getImageNode(), "ScrollView_1/diaoqiaoImag");
    if (bridge)
        setCollisionSize(bridge->getContentSize());
}

// The picture's place in the parent's space, so the box moves with the animation; without the
// picture it is the object's own position.
engine::Vec2 DiaoQiaoInLevel5ObsControl::getNowPos()
{
    if (!getParent())
        return {0, 0};
    return bridge ? positionIn(bridge, getParent()) : getPosition();
}

engine::Rect DiaoQiaoInLevel5ObsControl::getCollisionRectByPosition(const engine::Vec2& position)
{
    const engine::Size size = getCollisionSize();
    // Position (100, 50) with size 40 by 20 gives x 60 to 100 and y 40 to 60.
    return {position.x - size.width, position.y - size.height / 2, size.width, size.height};
}

ColStruct DiaoQiaoInLevel5ObsControl::colWithRole(PuzzleRole* role, const engine::Vec2& next)
{
    ColStruct result;
    result.rolePos = next;
    result.obsPos = getNowPos();
    result.colType = COLLISION_NONE;
    switch (state) {
    case State::Raised:
    case State::Falling:
        return result;
    case State::Down:
        return PuzzlePublic::roleColWithObs(role, next, this);
    case State::FallingAgain:
        // A replayed fall pushes her out to the left but still reports COLLISION_NONE. With the
        // bridge at x 100, width 40 and a heroine 20 wide, her x becomes 100 - 40 - 10 - 0.1 =
        // 49.9.
        if (role && role->getCollisionRectByPos(next).intersectsRect(getCollisionRectByPosition(result.obsPos)))
            result.rolePos.x
                = result.obsPos.x - getCollisionSize().width - role->getCollisionSize().width / 2 - kClearance;
        return result;
    }
    return result;
}

void DiaoQiaoInLevel5ObsControl::DiaoQiaoFallDownAnim()
{
    if (state == State::Falling || state == State::FallingAgain)
        return;
    state = state == State::Down ? State::FallingAgain : State::Falling;
    // A look without its fall is down at once.
    if (!playLook(this, "fallDwonAnim"))
        landed();
}

void DiaoQiaoInLevel5ObsControl::landed()
{
    // An end event outside a fall changes nothing, so a raised bridge stays passable.
    if (state == State::Falling || state == State::FallingAgain)
        state = State::Down;
}
