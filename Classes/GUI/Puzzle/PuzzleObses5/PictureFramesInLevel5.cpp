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

bool XuanZhuanHuaKuangGameInLevel5ObsControl::onTouchBegan(engine::Touch* touch)
{
    if (solved)
        return false;
    for (int i = 0; i < kFrames; ++i) {
        if (!frames[i] || !pictures[i])
            continue;
        if (drag::touchOnNode(pictures[i], touch) || drag::touchIn(frames[i], touch).length() < kPinRadius) {
            dragging = true;
            chosenFrame = frames[i];
            chosenPicture = pictures[i];
            turn.startFrom(chosenPicture->getRotation());
            scheduleUpdate();
            return true;
        }
    }
    return false;
}

void XuanZhuanHuaKuangGameInLevel5ObsControl::onTouchMoved(engine::Touch* touch)
{
    if (!dragging || !chosenPicture)
        return;
    const engine::Size size = chosenPicture->getContentSize();
    const engine::Vec2 p = drag::touchIn(chosenFrame, touch);
    const bool near
        = drag::touchInRect(chosenPicture, {-size.width, -size.height, 3 * size.width, 3 * size.height}, touch);
    if (!near || p.length() < kPinRadius) {
        dragging = false;
        return;
    }
    const float turned
        = chosenPicture->getRotation() + fingerturn::turnOf(p, touch->getDelta(), dial::HalfTurn::AtMinus180);
    turn.want(dial::wrap(turned, dial::HalfTurn::AtMinus180));
}

void XuanZhuanHuaKuangGameInLevel5ObsControl::update(float /*dt*/)
{
    turn.show(chosenPicture);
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
    if (!chosenPicture)
        return;
    turn.stopCreak();
    unscheduleUpdate();
    dragging = false;
    chosenPicture = nullptr;
    chosenFrame = nullptr;
    if (!allUpright())
        return;
    solved = true;
    setTheTouchEnabled(false);
    for (engine::Node* picture : pictures)
        picture->runAction(engine::rotateTo(kSnapSeconds, 0));
    callAfter(this, kSnapSeconds, [this] {
        if (auto* crank = findTrigger<LiftControlInStep2InLevel5ObsControl>(crankName))
            crank->showControl();
    });
}

void XuanZhuanHuaKuangGameInLevel5ObsControl::onTouchCancelled(engine::Touch* touch)
{
    onTouchEnded(touch);
}
