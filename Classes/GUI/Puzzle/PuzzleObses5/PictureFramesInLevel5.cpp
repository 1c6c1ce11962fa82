/*
 * Lets a finger straighten three crooked pictures and then shows the lift crank. The state is
 * Free, Held or Solved: a touch on a picture or its pin makes it Held, moves set a wanted angle in
 * turn, and update shows that angle on the picture. Lifting the finger frees the frame and judges
 * all three together.
 */
#include "GUI/Puzzle/PuzzleObses5/PictureFramesInLevel5.h"

#include "Actions/Actions.h"
#include "GUI/Puzzle/Mechanisms/DialMath.h"
#include "GUI/Puzzle/Mechanisms/DragMath.h"
#include "GUI/Puzzle/Mechanisms/FingerTurn.h"
#include "GUI/Puzzle/Mechanisms/LayoutParts.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"
#include "GUI/Puzzle/Mechanisms/Timing.h"
#include "Input/Touch.h"

#include <cmath>

void XuanZhuanHuaKuangGameInLevel5ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    crankName = mapvalue::readText(values, "liftControlName");
    for (int i = 1; i <= kFrames; ++i) {
        frames[i - 1] = childByPath(getImageNode(), "huaNode" + std::to_string(i));
        pictures[i - 1] = childByPath(frames[i - 1], "huaImag");
        for (engine::Node* node : {frames[i - 1], pictures[i - 1]})
            if (node)
                node->setTag(i);
    }
    setTheTouchEnabled(true);
}

bool XuanZhuanHuaKuangGameInLevel5ObsControl::isDragging() const
{
    const auto* held = std::get_if<Held>(&state);
    return held && held->following;
}

bool XuanZhuanHuaKuangGameInLevel5ObsControl::onTouchBegan(engine::Touch* touch)
{
    if (std::holds_alternative<Solved>(state))
        return false;
    for (int i = 0; i < kFrames; ++i) {
        if (!frames[i] || !pictures[i])
            continue;
        if (drag::touchOnNode(pictures[i], touch) || drag::touchIn(frames[i], touch).length() < kPinRadius) {
            state = Held{frames[i], pictures[i]};
            // Starting from the angle the picture has now keeps it from jumping when it is taken.
            turn.startFrom(pictures[i]->getRotation());
            scheduleUpdate();
            return true;
        }
    }
    return false;
}

void XuanZhuanHuaKuangGameInLevel5ObsControl::onTouchMoved(engine::Touch* touch)
{
    auto* held = std::get_if<Held>(&state);
    if (!held || !held->following)
        return;
    const engine::Size size = held->picture->getContentSize();
    const engine::Vec2 p = drag::touchIn(held->frame, touch);
    // The finger may stray one picture size beyond each side: for a 100 by 50 picture, from -100
    // to 200 across and from -50 to 100 up.
    const bool near
        = drag::touchInRect(held->picture, {-size.width, -size.height, 3 * size.width, 3 * size.height}, touch);
    // Close to the pin a tiny move is a huge angle. Following then ends for the rest of this
    // touch, but the state stays Held, so the lift of the finger is still judged.
    if (!near || p.length() < kPinRadius) {
        held->following = false;
        return;
    }
    const float turned
        = held->picture->getRotation() + fingerturn::turnOf(p, touch->getDelta(), dial::HalfTurn::AtMinus180);
    // Wrapping keeps the angle within half a turn of upright, which allUpright relies on: 355
    // becomes -5 and passes, where 355 itself would fail.
    turn.want(dial::wrap(turned, dial::HalfTurn::AtMinus180));
}

void XuanZhuanHuaKuangGameInLevel5ObsControl::update(float /*dt*/)
{
    if (const auto* held = std::get_if<Held>(&state))
        turn.show(held->picture);
}

bool XuanZhuanHuaKuangGameInLevel5ObsControl::allUpright() const
{
    for (const engine::Node* picture : pictures)
        if (!picture || std::fabs(picture->getRotation()) > kUprightSlack)
            return false;
    return true;
}

void XuanZhuanHuaKuangGameInLevel5ObsControl::onTouchEnded(engine::Touch* /*touch*/)
{
    if (!std::holds_alternative<Held>(state))
        return;
    turn.stopCreak();
    // The frame updates stop before the snap below, so they don't compete with it for the
    // rotation.
    unscheduleUpdate();
    state = Free{};
    if (!allUpright())
        return;
    state = Solved{};
    setTheTouchEnabled(false);
    // No null check is needed, since allUpright fails when a picture is missing.
    for (engine::Node* picture : pictures)
        picture->runAction(engine::rotateTo(kSnapSeconds, 0));
    // The wait equals the snap time, so the crank shows itself once the pictures are straight.
    callAfter(this, kSnapSeconds, [this] {
        if (auto* crank = findTrigger<LiftControlInStep2InLevel5ObsControl>(crankName))
            crank->showControl();
    });
}

void XuanZhuanHuaKuangGameInLevel5ObsControl::onTouchCancelled(engine::Touch* touch)
{
    // A cancelled touch is judged like a lifted finger, so it can solve the puzzle too.
    onTouchEnded(touch);
}
