/*
 * Runs a puzzle of two stages through one set of touch handlers, with `stage` choosing the piece
 * they move. A frame let go near upright snaps to 0 and plays the reveal, which leads to
 * revealed() and the slider stage; let go elsewhere, it springs back to 45. Pushing the slider to
 * its top calls startJiGuan(), which opens the door found by name. Touch is off while the frame
 * snaps, reveals or springs.
 */
#include "GUI/Puzzle/PuzzleObses4/PictureFrameInLevel4.h"

#include "Actions/Actions.h"
#include "GUI/Puzzle/Mechanisms/DragMath.h"
#include "GUI/Puzzle/Mechanisms/FingerTurn.h"
#include "GUI/Puzzle/Mechanisms/FrameEvents.h"
#include "GUI/Puzzle/Mechanisms/LayoutParts.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"
#include "Input/Touch.h"
#include "Ui/TimelineAction.h"

#include <algorithm>
#include <cmath>

namespace {

// The spring-back overshoots 45 by this share of its distance and comes back by the second.
constexpr double kOvershoot = 0.1;
// Tied to the shares around it: a swing of 1.1 less a rebound of 0.17 covers 0.93 of the distance,
// and the 0.07 left is where the settling step starts. Change one and the others must follow.
constexpr double kRebound = 0.17;
// The settling step of a spring from beyond 45 starts this share of the distance past 45.
constexpr float kSettleFrom = 0.07f;
constexpr float kLongestSwing = 0.3f;
constexpr float kReboundSeconds = 0.2f;
constexpr float kSettleSeconds = 0.1f;
constexpr float kSnapSeconds = 0.1f;
// Below this the frame springs back the clockwise way.
constexpr float kFarSide = -135;

// A hundred degrees take a second, up to the cap: a swing of 20 lasts 0.2 seconds, one of 50 lasts
// 0.3.
float swingSeconds(double swing)
{
    return std::min(static_cast<float>(std::abs(swing / 100)), kLongestSwing);
}

} // namespace

void HuaKuangDoorInLevel4ObsControl::startHuaKuangJiGuanDoorEffect()
{
    if (started)
        return;
    started = true;
    openAlongPath();
}

void HuaKuangInLevel4ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    setCanCol(false);
    doorName = mapvalue::readText(values, "huaKuangJiGuanDoorName");
    frameNode = childByPath(getImageNode(), "HuaKuangNode");
    frameImag = childByPath(frameNode, "HuaKuangImag");
    slider = childByPath(getImageNode(), "JiGuanNode/huaKuaiImag");
    if (slider) {
        // The slider's place in the layout is taken as its lowest point, so this has to be read
        // before a drag moves it.
        sliderLowestY = slider->getPositionY();
        sliderHighestY = sliderLowestY + kSliderTravel;
    }
    setActionTimeLineCallLinstener(byFrameEvent({{kRevealedEvent, [this] { revealed(); }}}));
    setTheTouchEnabled(true);
}

bool HuaKuangInLevel4ObsControl::onTouchBegan(engine::Touch* touch)
{
    if (stage == STAGE_FRAME) {
        if (!frameNode || !drag::touchOnNode(frameImag, touch))
            return false;
        turn.startFrom(frameImag->getRotation());
        dragging = true;
        scheduleUpdate();
        return true;
    }
    if (!slider)
        return false;
    // The slider is small: a finger anywhere on a box twice its size, reaching out from its middle, takes it.
    const engine::Size s = slider->getContentSize();
    if (!drag::touchInRect(slider, {-s.width / 2, -s.height / 2, 2 * s.width, 2 * s.height}, touch))
        return false;
    dragging = true;
    return true;
}

void HuaKuangInLevel4ObsControl::onTouchMoved(engine::Touch* touch)
{
    if (!dragging)
        return;
    const engine::Vec2 d = touch->getDelta();
    if (stage == STAGE_FRAME) {
        const engine::Vec2 p = drag::touchIn(frameNode, touch);
        // The angles are taken in double and kept as float; only the turned rotation is wrapped.
        const float turned = fingerturn::unwrappedTurnOf(p, d, dial::Precision::DoubleKeptAsFloat);
        // The wrap matters at release, where releaseFrame() and springBack() compare the rotation
        // with fixed angles on both sides of 0.
        turn.want(dial::wrap(frameImag->getRotation() + turned, dial::HalfTurn::AtMinus180));
        return;
    }
    float y = slider->getPositionY() + d.y;
    if (y < sliderLowestY) {
        y = sliderLowestY;
    } else if (y >= sliderHighestY) {
        y = sliderHighestY;
        // The top ends the drag without waiting for the finger to lift; the slider is still set to
        // its highest point below.
        dragging = false;
        setTheTouchEnabled(false);
        startJiGuan();
    }
    slider->setPositionY(y);
}

void HuaKuangInLevel4ObsControl::update(float /*dt*/)
{
    if (stage != STAGE_FRAME || !frameImag)
        return;
    turn.show(frameImag);
}

void HuaKuangInLevel4ObsControl::onTouchEnded(engine::Touch* /*touch*/)
{
    // Kept before the flag is cleared, so that only a release that ends a real drag of the frame
    // springs or snaps it.
    const bool wasDragging = dragging;
    dragging = false;
    if (stage == STAGE_FRAME && wasDragging)
        releaseFrame();
}

void HuaKuangInLevel4ObsControl::onTouchCancelled(engine::Touch* touch)
{
    onTouchEnded(touch);
}

void HuaKuangInLevel4ObsControl::releaseFrame()
{
    turn.stopCreak();
    unscheduleUpdate();
    const float r = frameImag->getRotation();
    setTheTouchEnabled(false);
    if (r > -kUprightWindow && r < kUprightWindow) {
        frameImag->runAction(engine::sequence(engine::rotateTo(kSnapSeconds, 0), engine::call([this] {
            // Without its reveal the slider is simply there.
            if (!actionTimeLine || !actionTimeLine->hasAnimation(kRevealAnimation)) {
                revealed();
                return;
            }
            actionTimeLine->play(kRevealAnimation, false);
        })));
        return;
    }
    springBack(r);
}

void HuaKuangInLevel4ObsControl::springBack(float r)
{
    auto touchBack = engine::call([this] { setTheTouchEnabled(true); });
    // From here the clockwise way to 45 is at most 180 degrees. At -55 the distance is 100: the
    // frame swings 110 to 55, comes back 17 to 38 and settles at 45.
    if (r >= kFarSide && r <= kRestingAngle) {
        const double a = std::abs(kRestingAngle - r);
        const double swing = a * kOvershoot + a;
        const double back = -a * kRebound;
        frameImag->runAction(engine::sequence(engine::rotateBy(swingSeconds(swing), static_cast<float>(swing)),
            engine::rotateBy(kReboundSeconds, static_cast<float>(back)),
            engine::rotateTo(kSettleSeconds, kRestingAngle), touchBack));
        return;
    }
    // How far the frame stands clockwise past 45.
    const double e = r < 0 ? r + 180 + 180 - kRestingAngle : r - kRestingAngle;
    // At 145 the excess is 100: the frame swings back 110 to 35, rebounds 17 to 52 and settles at
    // 45. At -165 the excess is 150, and the swing of 165 and rebound of 25.5 end at -304.5.
    // Setting 55.5 shows the same place one full turn on, so the last step starts close to 45.
    const double swing = std::abs(e * kOvershoot + e);
    const double back = e * kRebound;
    const float settleFrom = kRestingAngle + static_cast<float>(e) * kSettleFrom;
    engine::Node* picture = frameImag;
    frameImag->runAction(engine::sequence(engine::rotateBy(swingSeconds(swing), static_cast<float>(-swing)),
        engine::rotateBy(kReboundSeconds, static_cast<float>(back)),
        engine::call([picture, settleFrom] { picture->setRotation(settleFrom); }),
        engine::rotateTo(kSettleSeconds, kRestingAngle), touchBack));
}

void HuaKuangInLevel4ObsControl::revealed()
{
    // Reached from the animation's event or directly when there is no reveal; the check lets the
    // stage change only once.
    if (stage != STAGE_FRAME)
        return;
    stage = STAGE_SLIDER;
    setTheTouchEnabled(true);
}

void HuaKuangInLevel4ObsControl::startJiGuan()
{
    // Keeps the door from being sent a second time.
    if (opened)
        return;
    opened = true;
    if (auto* door = findSolid<HuaKuangDoorInLevel4ObsControl>(doorName))
        door->startHuaKuangJiGuanDoorEffect();
}
