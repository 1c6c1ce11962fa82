/*
 * Counts taps on an upright plank and plays a shake or the fall for each. The look's frame events
 * carry the rest: the end of a shake lets her tap again, and the end of the fall makes the plank
 * solid. Position and collision box are taken from the plank picture, not from the obstacle
 * itself.
 */
#include "GUI/Puzzle/PuzzleObses6/WoodenBridgeInLevel6.h"

#include "GUI/Puzzle/Mechanisms/DragMath.h"
#include "GUI/Puzzle/Mechanisms/FrameEvents.h"
#include "GUI/Puzzle/Mechanisms/LayoutParts.h"
#include "GUI/Puzzle/Mechanisms/LookTimeline.h"

namespace {

constexpr engine::Vec2 kNowhere{-10000, -10000};

} // namespace

void MuQiaoJiGuanInLevel6ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    setCanCol(false);
    plank = childByPath(getImageNode(), "diaoQiaoImag");
    frameEvents = byFrameEvent({
        {"endShakeAnim", [this] { setTheTouchEnabled(true); }},
        {"beforeHuiTan", [this] { playTheSound(kSound); }},
        {"endFallAnim", [this] { setCanCol(true); }},
    });
    setActionTimeLineCallLinstener([this](engine::Frame* frame) { qiaoFallAnimCall(frame); });
    setTheTouchEnabled(true);
}

void MuQiaoJiGuanInLevel6ObsControl::qiaoFallAnimCall(engine::Frame* frame)
{
    frameEvents(frame);
}

// One plank width to either side of the plank takes the tap.
bool MuQiaoJiGuanInLevel6ObsControl::inTapArea(engine::Touch* touch) const
{
    if (!plank)
        return false;
    const engine::Size size = plank->getContentSize();
    // A plank 40 wide takes taps from x -40 to 80, three widths in all.
    return drag::touchInRect(plank, {-size.width, 0, 3 * size.width, size.height}, touch);
}

bool MuQiaoJiGuanInLevel6ObsControl::onTouchBegan(engine::Touch* touch)
{
    return inTapArea(touch);
}

void MuQiaoJiGuanInLevel6ObsControl::onTouchEnded(engine::Touch* touch)
{
    if (!inTapArea(touch))
        return;
    setTheTouchEnabled(false);
    ++taps;
    // Taps 1 and 2 shake the plank; tap 3 is above kShakingTaps and fells it.
    playLook(this, taps > kShakingTaps ? "fallAnim" : "shakeAnim");
}

engine::Vec2 MuQiaoJiGuanInLevel6ObsControl::getNowPos()
{
    if (!plank || !getParent())
        return kNowhere;
    return positionIn(plank, getParent());
}

// The plank lying on its side: its height reaches left of its foot, its width stands up.
engine::Rect MuQiaoJiGuanInLevel6ObsControl::getCollisionRectByPosition(const engine::Vec2& position)
{
    const engine::Size size = plank ? plank->getContentSize() : engine::Size{};
    // A plank 40 wide and 200 high with its foot at (500, 100) gives a box from x 300 to 500 that
    // is 35 high.
    return {position.x - size.height, position.y, size.height, size.width - kThinner};
}
