/*
 * Runs the snow-buried crank as a one-way sequence of states: a tap on the pile starts the
 * clearing, its end frees the crank, and turning the crank lifts the ice platform until the top is
 * reached. The touch handlers look at the state first, so the same finger means a tap before the
 * clearing and a grip after it.
 */
#include "GUI/Puzzle/PuzzleObses6/SnowCrankInLevel6.h"

#include "GUI/Puzzle/Mechanisms/DragMath.h"
#include "GUI/Puzzle/Mechanisms/FrameEvents.h"
#include "GUI/Puzzle/Mechanisms/LayoutParts.h"
#include "GUI/Puzzle/Mechanisms/LookTimeline.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"

void XueDuiJiGuanInLevel6ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    setCanCol(false);
    platformName = mapvalue::readText(values, "bingTaiName");
    pile = childByPath(getImageNode(), kPile);
    crank.setParts(childByPath(getImageNode(), kHub), childByPath(getImageNode(), kHandle));
    frameEvents = byFrameEvent({{kClearedEvent, [this] { cleared(); }}});
    setActionTimeLineCallLinstener([this](engine::Frame* frame) { xueduiJiGuanAnimCall(frame); });
    setTheTouchEnabled(true);
}

void XueDuiJiGuanInLevel6ObsControl::xueduiJiGuanAnimCall(engine::Frame* frame)
{
    frameEvents(frame);
}

void XueDuiJiGuanInLevel6ObsControl::cleared()
{
    // Reached from the frame event or straight from onTouchEnded(); outside Clearing the event
    // changes nothing.
    if (state != State::Clearing)
        return;
    state = State::Usable;
    setTheTouchEnabled(true);
}

bool XueDuiJiGuanInLevel6ObsControl::onTouchBegan(engine::Touch* touch)
{
    if (state == State::Buried)
        return pile && drag::touchOnNode(pile, touch);
    return state == State::Usable && crank.grab(touch);
}

void XueDuiJiGuanInLevel6ObsControl::onTouchMoved(engine::Touch* touch)
{
    if (state != State::Usable)
        return;
    const bool top = crank.turn(touch, [this](float step) {
        // Looked up by name at each step instead of being kept as a pointer; with no platform the
        // step returns false.
        auto* platform = findSolid<XueDuiJiGuanIceTaiInLevel6ObsControl>(platformName);
        return platform && platform->xueDuiBingTaiMoveUp(step);
    });
    if (top)
        state = State::Finished;
}

void XueDuiJiGuanInLevel6ObsControl::onTouchEnded(engine::Touch* touch)
{
    if (state == State::Usable) {
        crank.release();
        return;
    }
    if (state != State::Buried || !pile || !drag::touchOnNode(pile, touch))
        return;
    // Set before playLook(), because cleared() ignores the call in another state and the fallback
    // below would leave the crank buried.
    state = State::Clearing;
    setTheTouchEnabled(false);
    // A look without its clearing is logged, and the crank is simply there.
    if (!playLook(this, kClearAnimation))
        cleared();
}

void XueDuiJiGuanInLevel6ObsControl::onTouchCancelled(engine::Touch* /*touch*/)
{
    if (state == State::Usable)
        crank.release();
}

void XueDuiJiGuanInLevel6ObsControl::update(float /*dt*/)
{
    crank.show();
}
