/*
 * Takes a crank from covered to revealing, shown and locked, and passes its turning on to a
 * platform found by name. A drag only notes the wanted angle in `turn`; update(), scheduled from
 * grip to release, shows it on the picture. The platform gets the same change at once and reports
 * when it has reached its top, which locks the crank.
 */
#include "GUI/Puzzle/PuzzleObses4/CoveredCrankInLevel4.h"

#include "GUI/Puzzle/Mechanisms/DragMath.h"
#include "GUI/Puzzle/Mechanisms/FingerTurn.h"
#include "GUI/Puzzle/Mechanisms/FrameEvents.h"
#include "GUI/Puzzle/Mechanisms/LayoutParts.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"
#include "Input/Touch.h"
#include "Ui/TimelineAction.h"

#include <algorithm>
#include <cmath>

void XuanZhuanTaiZiInLevel4ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    topPosY = static_cast<float>(mapvalue::editorYToNodeY(mapvalue::readFloat(values, "upPosy"), getTmxMapSize().height)
        - getCollisionSize().height);
}

bool XuanZhuanTaiZiInLevel4ObsControl::xuanZhuanTaiZiMoveUp(float change)
{
    // A NaN would otherwise end up in the platform's position.
    if (!std::isfinite(change))
        return false;
    // A change of -30 lifts the platform by 3 points. A positive one would lower it, so the crank
    // passes 0 or less.
    float y = getPositionY() + -change / kDegreesPerPoint;
    const bool top = y >= topPosY;
    if (top)
        y = topPosY;
    setPosition({getPositionX(), y});
    return top;
}

void XuanZhuanJiGuanInLevel4ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    xuanZhuanTaiZiName = mapvalue::readText(values, "xuanZhuanTaiZiName");
    jiGuanNode = childByPath(getImageNode(), "JiGuanNode");
    coverImag = childByPath(jiGuanNode, "coverImag");
    jiGuanImag = childByPath(jiGuanNode, "JiGuanImag");
    setActionTimeLineCallLinstener(byFrameEvent({{kRevealedEvent, [this] { revealed(); }}}));
    setTheTouchEnabled(true);
}

float XuanZhuanJiGuanInLevel4ObsControl::hubDistance(const engine::Touch* touch) const
{
    return drag::touchIn(jiGuanNode, touch).length();
}

bool XuanZhuanJiGuanInLevel4ObsControl::onTouchBegan(engine::Touch* touch)
{
    if (!jiGuanNode)
        return false;
    if (state == State::Covered)
        return drag::touchOnNode(coverImag, touch) && hubDistance(touch) > kHubRadius;
    if (state != State::Shown || !jiGuanImag)
        return false;
    const float r = hubDistance(touch);
    if (r < kHubRadius || r > kGripRadius)
        return false;
    turn.startFrom(jiGuanImag->getRotation());
    dragging = true;
    scheduleUpdate();
    return true;
}

void XuanZhuanJiGuanInLevel4ObsControl::onTouchMoved(engine::Touch* touch)
{
    if (state != State::Shown || !dragging)
        return;
    const engine::Vec2 p = drag::touchIn(jiGuanNode, touch);
    const float current = jiGuanImag->getRotation();
    // Only counter-clockwise: a clockwise drag leaves the crank where it is.
    // The crank divides its angles by 3.14 in double, not in float.
    const float step
        = fingerturn::turnOf(p, touch->getDelta(), dial::HalfTurn::AtMinus180, dial::Precision::DividedInDouble);
    // From -20, a step of -5 gives -25 and lifts the platform by half a point; a step of +5 gives
    // -15, and the smaller -20 is kept.
    const float turned = std::min(current + step, current);
    turn.want(turned);
    bool top = false;
    if (auto* platform = findSolid<XuanZhuanTaiZiInLevel4ObsControl>(xuanZhuanTaiZiName))
        top = platform->xuanZhuanTaiZiMoveUp(turned - current);
    if (top) {
        state = State::Locked;
        dragging = false;
        setTheTouchEnabled(false);
        return;
    }
    // The move that strays is still counted; the turning ends after it, and the finger has to lift
    // and grip the ring again.
    const float r = p.length();
    if (r < kHubRadius || r > kLetGoRadius)
        dragging = false;
}

void XuanZhuanJiGuanInLevel4ObsControl::onTouchEnded(engine::Touch* touch)
{
    if (state == State::Covered) {
        // The tap counts only if the finger also lifts on the cover.
        if (!drag::touchOnNode(coverImag, touch))
            return;
        setTheTouchEnabled(false);
        // Set before either way on, because revealed() does nothing in another state. Touch stays
        // off until then, so a second tap cannot restart the reveal.
        state = State::Revealing;
        // Without its reveal the crank is simply there.
        if (!actionTimeLine || !actionTimeLine->hasAnimation(kRevealAnimation)) {
            revealed();
            return;
        }
        actionTimeLine->play(kRevealAnimation, false);
        return;
    }
    letGo();
}

void XuanZhuanJiGuanInLevel4ObsControl::onTouchCancelled(engine::Touch* /*touch*/)
{
    // A touch lost on the cover must not count as the tap that uncovers the crank.
    if (state != State::Covered)
        letGo();
}

void XuanZhuanJiGuanInLevel4ObsControl::letGo()
{
    dragging = false;
    turn.stopCreak();
    unscheduleUpdate();
}

void XuanZhuanJiGuanInLevel4ObsControl::revealed()
{
    if (state != State::Revealing)
        return;
    state = State::Shown;
    setTheTouchEnabled(true);
}

void XuanZhuanJiGuanInLevel4ObsControl::update(float /*dt*/)
{
    turn.show(jiGuanImag);
}
