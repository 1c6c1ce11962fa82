/*
 * Runs two linked obstacles: a clock that calls a bird, and the whale on which the bird lands. A
 * whole turn back of the clock's minute hand looks the whale up by its map name and starts the
 * bird's flight. The whale then moves through Bird, Egg and Done, driven partly by touches and
 * partly by named frame events in the bird's and the spout's timelines. Touches are switched off
 * during flights and animations and on again once the next step can be played, so the order rests
 * on those switches as well as on the phase.
 */
#include "GUI/Puzzle/PuzzleObses12/WhaleClockInLevel12.h"

#include "Actions/Actions.h"
#include "GUI/Puzzle/Mechanisms/DragMath.h"
#include "GUI/Puzzle/Mechanisms/FrameEvents.h"
#include "GUI/Puzzle/Mechanisms/LookTimeline.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"
#include "GUI/Puzzle/Mechanisms/Timing.h"
#include "Input/Touch.h"

#include <utility>

void JingYuLuDiInLevel12ObsControl::initWithValueArr(engine::ValueMap& values)
{
    ShakingJourneyObsControl::initWithValueArr(values);
    engine::Node* base = childByPath(getImageNode(), "BaseNode");
    spray = childByPath(base, "LeiNode");
    egg = childByPath(base, "DanImg");
    eggTarget = childByPath(base, "MuDiDiDanImg");
    hint = childByPath(base, "TiShiImg");
    if (egg) {
        egg->setVisible(false);
        eggStart = egg->getPosition();
    }
    if (eggTarget) {
        eggTarget->setVisible(false);
        eggTargetPos = eggTarget->getPosition();
    }

    spout = LayoutWithTimeline::load(kSpoutLayout);
    if (engine::Node* holder = childByPath(base, "ShuiZhuNode"); holder && spout.root) {
        holder->addChild(spout.root);
        spoutWater = childByPath(spout.root, "ShuiZhuNode/Image_10");
        if (spoutWater)
            spoutWater->setVisible(false);
        spout.play("putongAnim", true);
        // The journey waits for this event, not for a fixed time, so a longer or shorter stop
        // animation needs no change here.
        spoutEvents = byFrameEvent({{"endtingzhi", [this] {
                                         if (spray)
                                             spray->setVisible(false);
                                         callAfter(this, kSwimAfter, [this] { MyStartMove(); });
                                     }}});
        if (spout.timeline)
            spout.timeline->setFrameEventCallFunc([this](engine::Frame* frame) { shuizhuFrameCall(frame); });
    }

    bird = LayoutWithTimeline::load(kBirdLayout);
    if (engine::Node* holder = childByPath(base, "XiaoNiaoNode"); holder && bird.root) {
        holder->addChild(bird.root);
        birdHome = bird.root->getPosition();
        // The perch must be read before this shift, since both flights are reckoned from it. With
        // a perch at (0, 0) the bird waits at (568, 320) and later leaves for (-568, 320).
        bird.root->setPosition(birdHome + kBirdAway);
        birdBody = childByPath(bird.root, "XiaoNiaoNode/ShenTiImg");
        bird.play("putongAnim", true);
        // Laying ends here: the phase must already be Egg when touches come back, or a tap on the
        // bird would start the laying again. The idle loop is restarted because the laying
        // animation plays once.
        birdEvents = byFrameEvent({{"endxiadan", [this] {
                                        phase = Egg{};
                                        setTheTouchEnabled(true);
                                        if (egg)
                                            egg->setVisible(true);
                                        bird.play("putongAnim", true);
                                        callAfter(this, kBirdStaysSeconds, [this] { XiaoNiaoFeiZou(); });
                                    }}});
        if (bird.timeline)
            bird.timeline->setFrameEventCallFunc([this](engine::Frame* frame) { xiaoniaoFrameCall(frame); });
    }

    playLook(this, "putongAnim", true);
    // The two moves cancel out, so the whale is back at its height after each 1.4 second cycle and
    // does not drift.
    runAction(engine::repeatForever(
        engine::sequence(engine::moveBy(kBobSeconds, {0, -kBobDepth}), engine::moveBy(kBobSeconds, {0, kBobDepth}))));
    // The whale ignores touches until the bird has landed; XiaoNiaoFeiLai() switches them on.
    setTheTouchEnabled(false);
}

void JingYuLuDiInLevel12ObsControl::shuizhuFrameCall(engine::Frame* frame)
{
    spoutEvents(frame);
}

void JingYuLuDiInLevel12ObsControl::xiaoniaoFrameCall(engine::Frame* frame)
{
    birdEvents(frame);
}

void JingYuLuDiInLevel12ObsControl::XiaoNiaoFeiLai()
{
    if (!bird.root)
        return;
    // Touches come on 1.2 seconds after the call: one second of flight and 0.2 of settling, so the
    // bird cannot be tapped in the air.
    bird.root->runAction(engine::sequence(engine::moveTo(kBirdFlightSeconds, birdHome),
        engine::delayTime(kBirdSettleSeconds), engine::call([this] { setTheTouchEnabled(true); })));
}

void JingYuLuDiInLevel12ObsControl::XiaoNiaoFeiZou()
{
    if (!bird.root)
        return;
    const engine::Vec2 away{birdHome.x - kBirdAway.x, birdHome.y + kBirdAway.y};
    bird.root->runAction(
        engine::sequence(engine::moveTo(kBirdFlightSeconds, away), engine::delayTime(kBirdSettleSeconds)));
}

bool JingYuLuDiInLevel12ObsControl::onTouchBegan(engine::Touch* touch)
{
    if (isIn<Bird>()) {
        if (!birdBody || !drag::touchOnNode(birdBody, touch))
            return false;
        bird.play("xiadanAnim", false);
        // A second tap would restart the laying animation; the "endxiadan" event gives touches
        // back.
        setTheTouchEnabled(false);
        return true;
    }
    if (auto* laid = std::get_if<Egg>(&phase); laid && egg && drag::touchOnNode(egg, touch)) {
        laid->held = true;
        return true;
    }
    return false;
}

void JingYuLuDiInLevel12ObsControl::onTouchMoved(engine::Touch* touch)
{
    if (auto* laid = std::get_if<Egg>(&phase); !laid || !laid->held || !egg)
        return;
    // Adding the finger's step keeps the egg at the same offset from the finger as when it was
    // grabbed: an egg at (100, 50) with a step of (4, -3) goes to (104, 47).
    egg->setPosition(egg->getPosition() + touch->getDelta());
    // The finger, not the egg, must reach the place.
    if (eggTarget && drag::touchOnNode(eggTarget, touch))
        eggPlaced();
}

void JingYuLuDiInLevel12ObsControl::eggPlaced()
{
    // Leaving Egg also discards its held flag, so the end of this same touch finds no egg to send
    // home.
    phase = Done{};
    setTheTouchEnabled(false);
    if (spoutWater)
        spoutWater->setVisible(true);
    egg->setVisible(false);
    // The hidden egg serves as the timer: 0.05 seconds of moving and 0.8 of waiting pass before
    // the spout's stop animation begins, whose own event then sets the whale off.
    egg->runAction(engine::sequence(
        engine::moveTo(kEggPlaceSeconds, eggTargetPos), engine::delayTime(kSpoutStopsAfter), engine::call([this] {
            spout.play("tingzhiAnim", false);
            if (hint)
                hint->runAction(engine::scaleTo(kHintShrinkSeconds, 0));
        })));
}

void JingYuLuDiInLevel12ObsControl::onTouchEnded(engine::Touch* /*touch*/)
{
    auto* laid = std::get_if<Egg>(&phase);
    // The exchange reads and clears the hold in one go, so a touch that did not hold the egg moves
    // nothing.
    if (!laid || !std::exchange(laid->held, false) || !egg)
        return;
    // Touches stay off for the 0.2 seconds of glide and rest, so a new drag cannot pull against
    // the running move.
    setTheTouchEnabled(false);
    egg->runAction(engine::sequence(engine::moveTo(kEggHomeSeconds, eggStart), engine::delayTime(kEggHomeRest),
        engine::call([this] { setTheTouchEnabled(true); })));
}

void ShiZhongJingYuInLevel12ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    whaleName = mapvalue::readText(values, "needFindName");
    face.bindOwnLook(getImageNode(), getActionTimeLine());
    setTheTouchEnabled(true);
    setCanCol(false);
}

bool ShiZhongJingYuInLevel12ObsControl::onTouchBegan(engine::Touch* touch)
{
    switch (phase) {
    case Phase::Dial:
        return face.grabDial(this, touch);
    case Phase::MinuteHand:
        return face.grabHand(face.minuteHand(), touch);
    case Phase::Done:
        break;
    }
    return false;
}

void ShiZhongJingYuInLevel12ObsControl::onTouchMoved(engine::Touch* touch)
{
    if (phase == Phase::Dial) {
        // The phase changes in the middle of a touch. The return below keeps this move from
        // turning the hand as well; later moves go to the hand.
        if (face.turnDial(touch)) {
            phase = Phase::MinuteHand;
            biaoZhiZhenChuXian();
        }
        return;
    }
    // An empty answer means the hand was not turned, and both hands stay as they are.
    if (const std::optional<float> turned
        = face.handTurnedBy(face.minuteHand(), touch, ClockFace::Direction::CounterClockwise))
        setTheFenZhenRotation(*turned);
}

void ShiZhongJingYuInLevel12ObsControl::onTouchEnded(engine::Touch* /*touch*/)
{
    if (phase == Phase::MinuteHand)
        face.setTouching(false);
    unscheduleUpdate();
}

void ShiZhongJingYuInLevel12ObsControl::update(float /*dt*/)
{
    face.showDial();
}

void ShiZhongJingYuInLevel12ObsControl::biaoZhiZhenChuXian()
{
    face.reveal({face.hourHand(), face.minuteHand()});
}

void ShiZhongJingYuInLevel12ObsControl::setTheFenZhenRotation(float rotation)
{
    float minute = rotation;
    // The phase test lets the bird be called once, however far the finger goes on. A turn to -372
    // stops the minute hand at -360, while the hour hand is still given -372 and so shows -31, not
    // -30.
    if (phase == Phase::MinuteHand && rotation <= kFullCircleBack) {
        minute = kFullCircleBack;
        face.setTouching(false);
        phase = Phase::Done;
        setTheTouchEnabled(false);
        if (auto* whale = findSolid<JingYuLuDiInLevel12ObsControl>(whaleName))
            whale->XiaoNiaoFeiLai();
    }
    // The hour hand shows a twelfth of what the finger asked, not of where the minute hand stops.
    face.setHands(minute, rotation);
}
