/*
 * Turns finger moves into rotations for a clock's dial and hands, and keeps the nodes it found in
 * the clock's layout. Binding comes first, then the build-time hiding; a grab sets the touching
 * flag that later moves depend on. Dial moves only store a target, which the per-frame update puts
 * on the picture, while hand moves return a step or rotation for the caller to apply. Revealing
 * fades the frame, the chosen hands and the cap back in.
 */
#include "GUI/Puzzle/Mechanisms/ClockFace.h"

#include "Actions/Actions.h"
#include "GUI/Puzzle/Mechanisms/DialMath.h"
#include "GUI/Puzzle/Mechanisms/DragMath.h"
#include "GUI/Puzzle/Mechanisms/FingerTurn.h"
#include "Input/Touch.h"
#include "Ui/TimelineAction.h"

#include <cmath>

bool ClockFace::bind(engine::Node* clock, engine::TimelineAction* clockTimeline)
{
    timeline = clockTimeline;
    if (!clock)
        return false;
    dialNode = childByPath(clock, "BiaoPanNode");
    dial = childByPath(clock, "BiaoPanNode/BiaoPanImg");
    twelve = dial ? childByPath(dial, "Image_12") : nullptr;
    six = dial ? childByPath(dial, "Image_6") : nullptr;
    frameImg = childByPath(clock, "BiaoKuangImg");
    handNode = childByPath(clock, "ZhiZhenNode");
    hour = handNode ? childByPath(handNode, "ShiZhenImg") : nullptr;
    minute = handNode ? childByPath(handNode, "FenZhenImg") : nullptr;
    capImg = handNode ? childByPath(handNode, "BiaoZhongXinImg") : nullptr;
    // The timeline is not part of the answer: a face without one still binds, and `reveal` then
    // skips the idle animation.
    return dialNode && dial && twelve && six && frameImg && handNode && hour && minute && capImg;
}

LayoutWithTimeline ClockFace::addSharedClock(engine::Node* parent)
{
    LayoutWithTimeline shared = LayoutWithTimeline::load(kSharedLayout);
    if (!shared.root || !parent) {
        bind(nullptr, nullptr);
        return shared;
    }
    parent->addChild(shared.root);
    bind(childByPath(shared.root, "BaseNode/ZhongBiaoNode"), shared.timeline.get());
    return shared;
}

bool ClockFace::bindOwnLook(engine::Node* look, engine::TimelineAction* lookTimeline)
{
    const bool bound = bind(childByPath(look, "BaseNode/ZhongBiaoNode"), lookTimeline);
    hideAtBuild(MarkHiding::Transparent);
    return bound;
}

void ClockFace::hideAtBuild(MarkHiding marks)
{
    // Hidden by opacity and not by visibility, because `reveal` brings these nodes back with a
    // fade-in. It leaves the marks alone.
    for (engine::Node* node : {frameImg, hour, minute, capImg})
        if (node)
            node->setOpacity(0);
    for (engine::Node* mark : {twelve, six}) {
        if (!mark)
            continue;
        if (marks == MarkHiding::Invisible)
            mark->setVisible(false);
        else
            mark->setOpacity(0);
    }
    touching = false;
    target = 0;
}

bool ClockFace::beginDial(const engine::Touch* touch)
{
    if (!dial || !drag::touchOnNode(dial, touch))
        return false;
    touching = true;
    // Starts from the present rotation, so an update that comes before the first move shows no
    // jump to an older target.
    target = dial->getRotation();
    return true;
}

bool ClockFace::grabDial(engine::Node* owner, const engine::Touch* touch)
{
    if (!beginDial(touch))
        return false;
    owner->scheduleUpdate();
    return true;
}

bool ClockFace::turnDial(const engine::Touch* touch)
{
    if (!touching || !dial || !dialNode)
        return false;
    // Measured in the dial's parent node, whose space does not turn with the picture.
    const engine::Vec2 p = drag::touchIn(dialNode, touch);
    // Only a counter-clockwise turn of the finger, whose angle about the pivot grows, turns the dial back.
    const float step = std::min(0.0f, fingerturn::unwrappedTurnOf(p, touch->getDelta(), dial::Precision::Float));
    float turned = dial::wrap(dial->getRotation() + step, dial::HalfTurn::AtMinus180);
    const bool opens = turned <= kDialOpen;
    // With the dial at -25, a step of -10 gives -35, which is held at -30 and opens the clock.
    // Clearing the flag here makes later moves of the same touch return false, so the opening is
    // reported once.
    if (opens) {
        turned = kDialOpen;
        touching = false;
    }
    target = turned;
    return opens;
}

void ClockFace::showDial()
{
    if (dial)
        dial->setRotation(target);
}

bool ClockFace::touchOnHand(const engine::Node* hand, const engine::Touch* touch)
{
    if (!hand || !drag::touchOnNode(hand, touch))
        return false;
    const engine::Vec2 local = drag::touchIn(hand, touch);
    // The pivot is the middle of the bottom edge in the hand's own space. For a hand 20 wide it is
    // (10, 0): a touch at (10, 8) is 8 away and refused, while one at (16, 8) is exactly 10 away
    // and accepted.
    const engine::Vec2 pivot{hand->getContentSize().width / 2, 0};
    return std::hypot(local.x - pivot.x, local.y - pivot.y) >= kPivotDeadZone;
}

bool ClockFace::grabHand(const engine::Node* hand, const engine::Touch* touch)
{
    if (!touchOnHand(hand, touch))
        return false;
    touching = true;
    return true;
}

float ClockFace::handStep(const engine::Touch* touch, const engine::Node* space, Direction direction)
{
    const engine::Vec2 delta = touch->getDelta();
    const engine::Vec2 now = drag::touchIn(space, touch);
    // The angle of where the finger was minus that of where it is: the clockwise hand follows the finger.
    const float step = fingerturn::turnOf(now - delta, delta, dial::HalfTurn::AtPlus180);
    // A forbidden step comes back as 0 and not as a failure, so the finger keeps its hold and can
    // turn the hand again once it reverses.
    if (direction == Direction::CounterClockwise && step > 0)
        return 0;
    if (direction == Direction::Clockwise && step < 0)
        return 0;
    return step;
}

std::optional<float> ClockFace::dragHand(const engine::Node* hand, const engine::Touch* touch, Direction direction)
{
    if (!touching)
        return std::nullopt;
    // Tested on each move, not just at the grab. Once the hold is lost, further moves return
    // nothing until the hand is grabbed again, even if the finger comes back onto it.
    if (!touchOnHand(hand, touch) || !handNode) {
        touching = false;
        return std::nullopt;
    }
    return handStep(touch, handNode, direction);
}

std::optional<float> ClockFace::handTurnedBy(const engine::Node* hand, const engine::Touch* touch, Direction direction)
{
    const std::optional<float> step = dragHand(hand, touch, direction);
    if (!step)
        return std::nullopt;
    // The hand is not turned here, and the sum is not wrapped: a hand at -178 with a step of -4
    // gives -182, so a caller can follow a turn past the half circle.
    return hand->getRotation() + *step;
}

void ClockFace::setHands(float minuteDegrees, float hourOf) const
{
    if (minute)
        minute->setRotation(minuteDegrees);
    // Passing the minute hand's total turn keeps the two in step: 360 degrees moves the hour hand
    // by 30.
    if (hour)
        hour->setRotation(hourOf / 12);
}

void ClockFace::handOverWhileTurnedBack(float rotation, engine::Node* dimming, engine::Node* brightening)
{
    constexpr float kHalfOpacity = 127;
    // Cut to a whole number, as the opacity is.
    const auto opacityOf = [](float value) { return static_cast<uint8_t>(static_cast<int>(value)); };
    // At -90 the dimming hand gets 270 * 127 / 180 = 190.5, cut to 190. At -270 it is at 0 and the
    // brightening one gets the same 190. Exactly -180 matches neither branch, so both hands keep
    // the opacity they had.
    if (rotation < 0 && rotation > -180) {
        if (dimming)
            dimming->setOpacity(opacityOf((rotation + 360) * kHalfOpacity / 180));
    } else if (rotation > -360 && rotation < -180) {
        if (dimming)
            dimming->setOpacity(0);
        if (brightening)
            brightening->setOpacity(opacityOf(-rotation * kHalfOpacity / 180));
    }
}

void ClockFace::reveal(std::initializer_list<engine::Node*> hands) const
{
    if (frameImg)
        frameImg->runAction(engine::fadeIn(kRevealSeconds));
    for (engine::Node* hand : hands)
        if (hand)
            hand->runAction(engine::fadeIn(kRevealSeconds));
    if (capImg)
        capImg->runAction(engine::fadeIn(kRevealSeconds));
    if (timeline && timeline->hasAnimation(kIdleAnimation))
        timeline->play(kIdleAnimation, true);
}
