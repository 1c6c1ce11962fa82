/*
 * Turns a tap into a one-way change for two kinds of scenery: a hanging branch that becomes a
 * platform, and an ice pillar that sets off along its path. The branch moves from Hanging to
 * Falling on the tap, and to Lying when its animation reaches the endFallAnim frame. Only then
 * does it become solid and answer to her weight. The pillar leaves its motion to MoveObsControl
 * and adds the tap and the landing sound.
 */
#include "GUI/Puzzle/PuzzleObses6/BranchAndPillarInLevel6.h"

#include "GUI/Puzzle/Mechanisms/DragMath.h"
#include "GUI/Puzzle/Mechanisms/FrameEvents.h"
#include "GUI/Puzzle/Mechanisms/LayoutParts.h"
#include "GUI/Puzzle/Mechanisms/LookTimeline.h"

void TouchDownShuZhiTreeInLevel6ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    branch = childByPath(getImageNode(), "shuzhiImag");
    setActionTimeLineCallLinstener(byFrameEvent({
        {"beforeFanTan", [this] { playTheSound(kImpactSound); }},
        {"endFallAnim",
            [this] {
                // The picture is read here, at the end of the fall, because later dips are
                // measured from this point. Each dip starts again from restPos, so repeated
                // landings do not add up.
                if (branch)
                    restPos = branch->getPosition();
                state = State::Lying;
                setCanCol(true);
            }},
    }));
    setCollisionCallListener([this](int kind) {
        if (state == State::Lying)
            rest(kind == COLLISION_TOP ? kDip : 0);
    });
    setCanCol(false);
    setTheTouchEnabled(true);
}

void TouchDownShuZhiTreeInLevel6ObsControl::rest(float dip)
{
    if (branch)
        branch->setPosition(restPos - engine::Vec2(0, dip));
}

engine::Vec2 TouchDownShuZhiTreeInLevel6ObsControl::getNowPos()
{
    if (!branch || !getParent())
        return {};
    return positionIn(branch, getParent());
}

engine::Rect TouchDownShuZhiTreeInLevel6ObsControl::getCollisionRectByPosition(const engine::Vec2& position)
{
    const engine::Size size = branch ? branch->getContentSize() : engine::Size{};
    // The box is centred on the picture, then loses kTopInset from its top: a picture 100 high at
    // y 200 spans 150 to 250, its box 150 to 230.
    return {position.x - size.width / 2, position.y - size.height / 2, size.width, size.height - kTopInset};
}

void TouchDownShuZhiTreeInLevel6ObsControl::notCollisionWithRoleCall(float /*dt*/)
{
    if (state == State::Lying)
        rest(0);
}

// The branch hangs out of reach, so a touch a little below it counts as aimed at it.
bool TouchDownShuZhiTreeInLevel6ObsControl::onTouchBegan(engine::Touch* touch)
{
    if (state != State::Hanging || !branch)
        return false;
    const engine::Size size = branch->getContentSize();
    return drag::touchInRect(branch, {0, -0.7f * size.height, size.width, 2.1f * size.height}, touch);
}

void TouchDownShuZhiTreeInLevel6ObsControl::onTouchEnded(engine::Touch* touch)
{
    // The release is tested against the branch itself, not the taller area that accepts the press.
    if (state != State::Hanging || !branch || !drag::touchOnNode(branch, touch))
        return;
    state = State::Falling;
    setTheTouchEnabled(false);
    playLook(this, kFallAnimation);
}

void TouchDownIceZhuInLevel6ObsControl::initWithValueArr(engine::ValueMap& values)
{
    MoveObsControl::initWithValueArr(values);
    setTouchSize(getCollisionSize());
    setTheTouchEnabled(true);
    setTouchCallListener([this] {
        // Touch goes off before the move starts, and nothing here turns it on again, so the pillar
        // sets off once.
        setTheTouchEnabled(false);
        startMove();
    });
    setSignalMoveEndCall([this] { playTheSound(kLandSound); });
}
