/*
 * Runs the wall clock puzzle and the furniture that rises when it is solved. One variant holds the
 * current step, and every touch is handed to the code of that step: cover, loose hand, then minute
 * hand. Solving leads through a timed creep and the opening animation to the rise, during which
 * the clock holds the controls and shakes the stage. Each piece reports back by the clock's name,
 * and the last arrival releases the stage. Clock and furniture find each other by name, so both
 * sides of the map data must agree.
 */
#include "GUI/Puzzle/PuzzleObses7/ClockInLevel7.h"

#include "Actions/Actions.h"
#include "Common/ES_PubFunc.h"
#include "GUI/Puzzle/Mechanisms/ActionTags.h"
#include "GUI/Puzzle/Mechanisms/DragMath.h"
#include "GUI/Puzzle/Mechanisms/DropOnTarget.h"
#include "GUI/Puzzle/Mechanisms/FingerTurn.h"
#include "GUI/Puzzle/Mechanisms/FrameEvents.h"
#include "GUI/Puzzle/Mechanisms/LayoutParts.h"
#include "GUI/Puzzle/Mechanisms/LookTimeline.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"
#include "GUI/Puzzle/Mechanisms/Timing.h"
#include "GUI/Puzzle/PuzzleRole.h"
#include "Input/Touch.h"

#include <cmath>

void ZhongBiaoBaoXiangUpInLevel7ObsControl::initWithValueArr(engine::ValueMap& values)
{
    DippingPlatform::initWithValueArr(values);
    clockName = mapvalue::readText(values, "controlName");
    setSignalMoveEndCall([this] { moveEnded(); });
}

void ZhongBiaoBaoXiangUpInLevel7ObsControl::startMoveUp()
{
    // A piece rises once; a further order, such as from a name listed twice, does nothing.
    if (rise != Rise::Waiting)
        return;
    rise = Rise::Moving;
    // Only a single pass ends and reports; anything else would hold the stage for ever.
    if (getMoveType() != MOVE_TYPE_ONCE || !canMove()) {
        logMapFault("cannot rise: it needs a single pass (move type 4) with a path and a speed");
        // Reported as an arrival although it has not moved, because the clock waits for every
        // piece it counts.
        moveEnded();
        return;
    }
    startMove();
}

void ZhongBiaoBaoXiangUpInLevel7ObsControl::moveEnded()
{
    // Set before the clock is told; from here on canDip() lets the picture dip.
    rise = Rise::Arrived;
    if (auto* clock = findTrigger<ZhongBiaoPuzzleInLevel7ObsControl>(clockName))
        clock->oneJiaJuMoveUpCall(this);
}

void ZhongBiaoPuzzleInLevel7ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    minuteTarget = mapvalue::readFloat(values, "fenzhenAidRota");
    furniture.setNames(ES_PubFunc::split(mapvalue::readText(values, "upJiaJuNames"), "|", ""));
    setCanCol(false);
    engine::Node* look = getImageNode();
    if (!look) {
        logMapFault("has no clock layout");
        return;
    }
    hands = childByPath(look, "zhongBiaoNode/zhizhenNode");
    hourHand = hands ? childByPath(hands, "shizhenImag") : nullptr;
    minuteHand = hands ? childByPath(hands, "fenzhenImag") : nullptr;
    looseHand = hands ? childByPath(hands, "HideShizhenImag") : nullptr;
    firstOrnament = childByPath(look, "ShiRenHuaNode/huabanNode/zhuziImag");
    secondOrnament = childByPath(look, "baozhuImag");
    coverNode = childByPath(look, "coverShiZhenNode");
    cover = coverNode ? childByPath(coverNode, "coverShiZhenImag") : nullptr;
    if (secondOrnament)
        secondOrnament->setVisible(false);
    playLook(this, "normalAnim", true);
    // A clock without its hands or cover could never be solved; the lookups above logged what it lacks.
    if (!hourHand || !minuteHand || !looseHand || !cover)
        return;
    // Sets both hands at once, and silently, since no finger is turning yet. A start of 90 puts
    // the hour hand at 7.5.
    setTheFenZhenRotation(mapvalue::readFloat(values, "fenzhenInitRota"));
    looseHandRotation = looseHand->getRotation();
    looseHandStart = looseHand->getPosition();
    // Hidden but still in use: its position is the drop target and its rotation is what the loose
    // hand copies.
    hourHand->setVisible(false);
    setActionTimeLineCallLinstener(byFrameEvent({
        {"zhuziEndOut",
            [this] {
                playTheSound(kOrnamentSound);
                if (firstOrnament)
                    firstOrnament->setVisible(false);
                if (secondOrnament)
                    secondOrnament->setVisible(true);
            }},
        {"endOpenAnim", [this] { opened(); }},
    }));
    // Reached only with all the hands and the cover found, so the touch code below uses them
    // without null checks.
    setTheTouchEnabled(true);
}

bool ZhongBiaoPuzzleInLevel7ObsControl::onTouchBegan(engine::Touch* touch)
{
    if (std::holds_alternative<Cover>(step))
        return beganOnCover(touch);
    if (std::holds_alternative<LooseHand>(step))
        return beganOnLooseHand(touch);
    if (std::holds_alternative<MinuteHand>(step))
        return beganOnMinuteHand(touch);
    return false;
}

void ZhongBiaoPuzzleInLevel7ObsControl::onTouchMoved(engine::Touch* touch)
{
    // Once the finger has strayed from the cover, turning is false and further moves are ignored
    // until a new touch.
    if (auto* turning = std::get_if<Cover>(&step); turning && turning->turning)
        turnCover(touch);
    else if (std::holds_alternative<LooseHand>(step))
        looseHand->setPosition(looseHand->getPosition() + touch->getDelta());
    else if (turnsMinuteHand())
        turnMinuteHand(touch);
}

void ZhongBiaoPuzzleInLevel7ObsControl::onTouchEnded(engine::Touch* /*touch*/)
{
    if (std::holds_alternative<Cover>(step))
        endCoverDrag();
    else if (std::holds_alternative<LooseHand>(step))
        dropLooseHand();
    else if (turnsMinuteHand())
        endMinuteDrag();
}

void ZhongBiaoPuzzleInLevel7ObsControl::onTouchCancelled(engine::Touch* /*touch*/)
{
    // The window took the finger away: the cover and the hand stay where they were turned to, unjudged, and a
    // loose hand in the finger goes home.
    if (std::holds_alternative<Cover>(step)) {
        // Does what endCoverDrag() does except for the threshold test, so a cover turned far
        // enough still needs another touch and release to count.
        coverTurn.stopCreak();
        unscheduleUpdate();
        step = Cover{};
    } else if (std::holds_alternative<LooseHand>(step)) {
        looseHand->setPosition(looseHandStart);
        looseHand->setRotation(looseHandRotation);
    } else if (std::holds_alternative<MinuteHand>(step)) {
        step = MinuteHand{};
        stopTheSound(kTickSound);
    }
}

// The cover plate turns about its node's origin while the finger stays near it.
bool ZhongBiaoPuzzleInLevel7ObsControl::beganOnCover(engine::Touch* touch)
{
    if (!drag::touchOnNode(cover, touch))
        return false;
    coverTurn.startFrom(cover->getRotation());
    step = Cover{true};
    // Moves only tell coverTurn the wanted angle; update() shows it on the cover, so it must run
    // for the length of the drag.
    scheduleUpdate();
    return true;
}

void ZhongBiaoPuzzleInLevel7ObsControl::turnCover(engine::Touch* touch)
{
    // The angle is taken about coverNode's origin, so the point has to be in that node's space.
    const engine::Vec2 p = coverNode->convertToNodeSpace(touch->getLocation());
    const float turned = fingerturn::unwrappedTurnOf(p, touch->getDelta(), dial::Precision::Float);
    coverTurn.want(dial::wrap(cover->getRotation() + turned, dial::HalfTurn::AtMinus180));
    const engine::Size size = cover->getContentSize();
    // The finger may stray half the cover's height below or above it: with a height of 100, from
    // -50 to 150 in the cover's own space. Leaving ends the turning, but the angle is judged only
    // when the finger lifts.
    if (!drag::touchInRect(cover, {0, -size.height / 2, size.width, 2 * size.height}, touch))
        step = Cover{};
}

void ZhongBiaoPuzzleInLevel7ObsControl::update(float /*dt*/)
{
    if (std::holds_alternative<Cover>(step))
        coverTurn.show(cover);
}

void ZhongBiaoPuzzleInLevel7ObsControl::endCoverDrag()
{
    coverTurn.stopCreak();
    unscheduleUpdate();
    step = Cover{};
    const float rotation = cover->getRotation();
    // A cover at 70 or -70 frees the loose hand. One at 50 stays where it is, and the next drag
    // goes on from there.
    if (rotation <= -kCoverThreshold || rotation >= kCoverThreshold)
        step = LooseHand{};
}

bool ZhongBiaoPuzzleInLevel7ObsControl::beganOnLooseHand(engine::Touch* touch)
{
    if (!drag::touchOnNode(looseHand, touch))
        return false;
    // Takes the hidden hour hand's angle at once, so the swap of the two pictures after a right
    // drop shows no jump. Both hang under the same node, which makes their angles and positions
    // comparable.
    looseHand->setRotation(hourHand->getRotation());
    return true;
}

void ZhongBiaoPuzzleInLevel7ObsControl::dropLooseHand()
{
    // Off until the drop has settled; both outcomes below turn it on again, the right one with the
    // step moved on to the minute hand.
    setTheTouchEnabled(false);
    const bool placed = drop::settle(
        looseHand, hourHand->getPosition(), looseHandStart, kDropReach, kDropSeconds,
        [this] {
            looseHand->setVisible(false);
            hourHand->setVisible(true);
            step = MinuteHand{};
            setTheTouchEnabled(true);
        },
        [this] {
            looseHand->setRotation(looseHandRotation);
            setTheTouchEnabled(true);
        });
    playTheSound(placed ? kHandRightSound : kHandWrongSound);
}

// The minute hand is taken anywhere on it but near its pivot, the middle of its lower edge.
bool ZhongBiaoPuzzleInLevel7ObsControl::beganOnMinuteHand(engine::Touch* touch)
{
    if (!drag::touchOnNode(minuteHand, touch))
        return false;
    const engine::Vec2 local = drag::touchIn(minuteHand, touch);
    // So close to the pivot a tiny finger move would be a huge turn. A touch exactly 10 away is
    // accepted.
    if (local.distance({minuteHand->getContentSize().width / 2, 0}) < kPivotDeadZone)
        return false;
    step = MinuteHand{true};
    return true;
}

void ZhongBiaoPuzzleInLevel7ObsControl::turnMinuteHand(engine::Touch* touch)
{
    const engine::Size size = minuteHand->getContentSize();
    // The finger may stray a full hand's height beyond either end: with a height of 80, from -80
    // to 160. Leaving this area counts as a release.
    if (!drag::touchInRect(minuteHand, {0, -size.height, size.width, 3 * size.height}, touch)) {
        // Must come before the judging, which may set Solved; the other way round would wipe that
        // out. With turning false, the later lift of the finger isn't judged a second time.
        step = MinuteHand{};
        judgeFenZhenIsToAidRota();
        stopTheSound(kTickSound);
        return;
    }
    // Measured from where the finger was to where it is now, the other way about from the cover.
    const engine::Vec2 now = hands->convertToNodeSpace(touch->getLocation());
    const float d = fingerturn::turnOf(now - touch->getDelta(), touch->getDelta(), dial::HalfTurn::AtPlus180);
    // A resting finger sends no moves, so nothing else would stop the tick until the release; this
    // timer does.
    if (std::fabs(d) > 0.1f)
        callAfter(this, kTickQuietSeconds, ACTION_TAG_CLOCK_TICK, [this] { stopTheSound(kTickSound); });
    // Turns add up beyond 360, which is how the hand's rotation also tells which of the twelve
    // turns it is in.
    setTheFenZhenRotation(minuteHand->getRotation() + d);
}

void ZhongBiaoPuzzleInLevel7ObsControl::endMinuteDrag()
{
    step = MinuteHand{};
    judgeFenZhenIsToAidRota();
    stopTheSound(kTickSound);
}

void ZhongBiaoPuzzleInLevel7ObsControl::setTheFenZhenRotation(float rotation)
{
    if (!minuteHand || !hourHand)
        return;
    // fmod keeps the sign, so a negative angle is lifted by a full dial: -30 becomes 4290, with
    // the hour hand at 357.5. The negated test also catches NaN, which becomes 0.
    float r = std::fmod(rotation, kFullDial);
    if (!(r >= 0))
        r = std::isfinite(r) ? r + kFullDial : 0;
    // A tiny negative angle plus 4320 can round to exactly 4320 in float; this brings it back to
    // 0.
    if (r >= kFullDial)
        r -= kFullDial;
    // Ticks only under a turning finger and for a change of more than half a degree, so the creep
    // after solving is silent.
    if (std::fabs(minuteHand->getRotation() - r) > 0.5f && turnsMinuteHand())
        playUnlessPlaying(SoundRoad::Stage, kTickSound);
    else
        stopTheSound(kTickSound);
    minuteHand->setRotation(r);
    hourHand->setRotation(r / kHourRatio);
}

// The time is read as the hand stands, over all twelve turns: 5 short of the full dial is not 5 past none.
void ZhongBiaoPuzzleInLevel7ObsControl::judgeFenZhenIsToAidRota()
{
    const float m = minuteHand->getRotation();
    // With a target of 450, 445 and 455 are accepted and 456 is not. Written as a negation so that
    // a NaN fails as well.
    if (!(std::fabs(m - minuteTarget) <= kTargetSlack))
        return;
    // Solved starts with an empty hold: the controls are taken only after the clock has opened.
    step = Solved{};
    setTheTouchEnabled(false);
    const bool down = m >= minuteTarget;
    callAfter(minuteHand, kSnapStepSeconds, ACTION_TAG_CLOCK_SNAP, [this, down] { rotateToCorrecteRotaAct(down); });
}

void ZhongBiaoPuzzleInLevel7ObsControl::rotateToCorrecteRotaAct(bool down)
{
    // One degree every 0.02 seconds, the last step cut to the exact target. From 453.4 down to 450
    // it shows 452.4, 451.4, 450.4 and then 450 in place of 449.4. A hand already on the time
    // finishes in its first step.
    float r = minuteHand->getRotation() + (down ? -1.f : 1.f);
    const bool done = down ? minuteTarget >= r : minuteTarget <= r;
    if (done)
        r = minuteTarget;
    setTheFenZhenRotation(r);
    if (done) {
        rotateToTheCorrectRotateCall();
        return;
    }
    callAfter(minuteHand, kSnapStepSeconds, ACTION_TAG_CLOCK_SNAP, [this, down] { rotateToCorrecteRotaAct(down); });
}

void ZhongBiaoPuzzleInLevel7ObsControl::rotateToTheCorrectRotateCall()
{
    // Without its opening the clock still lets its furniture rise; the look has logged what it lacks.
    if (!playLookUntil(this, "openAnim", "endOpenAnim"))
        opened();
}

void ZhongBiaoPuzzleInLevel7ObsControl::opened()
{
    playLook(this, "normalAnim", true);
    passTheZhongBiaoJieMiCall();
}

void ZhongBiaoPuzzleInLevel7ObsControl::passTheZhongBiaoJieMiCall()
{
    if (isHoldingTheStage())
        return;
    stage().startShaking(true);
    // Taken before any piece is started, because a piece that can't move reports within
    // startMoveUp(), and a report releases the stage only while it is held. The hold lives in the
    // step.
    step = Solved{stage().holdControls(::Stage::Held::Controls)};
    if (PuzzleRole* role = stage().heroine())
        role->stopWalkAndBeControled();
    const auto& names = furniture.names();
    for (size_t i = 0; i < names.size(); ++i) {
        auto* piece = findSolid<ZhongBiaoBaoXiangUpInLevel7ObsControl>(names[i]);
        if (!piece) {
            // Ticked off as missing, so that a wrong name doesn't keep the controls held.
            furniture.missing(i);
            continue;
        }
        // Started before the check of its clock's name, so a piece that reports elsewhere rises
        // too, but isn't waited for.
        piece->startMoveUp();
        // A piece that tells another clock of its arrival never tells this one.
        if (piece->getClockName() != getName()) {
            logMapFault("raises \"" + names[i] + "\", which reports to \"" + piece->getClockName() + "\"");
            furniture.missing(i);
        }
    }
    // Needed when no report is left to do it, such as when every name was missing. If a report
    // inside the loop has already released the stage, the call does nothing.
    if (furniture.allArrived())
        releaseTheStage();
}

void ZhongBiaoPuzzleInLevel7ObsControl::oneJiaJuMoveUpCall(const BaseObsControl* piece)
{
    if (!piece)
        return;
    // Noted even while the stage isn't held; only the release depends on the hold.
    furniture.arrived(piece->getName());
    if (isHoldingTheStage() && furniture.allArrived())
        releaseTheStage();
}

void ZhongBiaoPuzzleInLevel7ObsControl::releaseTheStage()
{
    // Guards the std::get below, which throws in any other step, and keeps the shaking from being
    // stopped twice.
    if (!isHoldingTheStage())
        return;
    std::get<Solved>(step).rising.release();
    stage().stopShaking();
}

bool ZhongBiaoPuzzleInLevel7ObsControl::isHoldingTheStage() const
{
    const auto* solved = std::get_if<Solved>(&step);
    // Solved alone isn't enough: during the creep and the opening, and again after the release,
    // the step is Solved without a hold.
    return solved && solved->rising.holds();
}

bool ZhongBiaoPuzzleInLevel7ObsControl::turnsMinuteHand() const
{
    const auto* minute = std::get_if<MinuteHand>(&step);
    return minute && minute->turning;
}
