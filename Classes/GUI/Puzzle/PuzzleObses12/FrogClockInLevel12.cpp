/*
 * Runs the frog's puzzle as a state machine held in one variant: the touch handlers act on the
 * current alternative, and finishing a step replaces it with the next, so progress goes only
 * forward. Whether touch is on is a second gate. It starts off, the hourglass turns it on by
 * stopping the sand, and it goes off again while the ball rolls and while the pillar's points pop
 * up. The hourglass reads the step through `getStepNum` and leaves the frog alone once that is no
 * longer 0.
 */
#include "GUI/Puzzle/PuzzleObses12/FrogClockInLevel12.h"

#include "Actions/Actions.h"
#include "GUI/Puzzle/Mechanisms/DialMath.h"
#include "GUI/Puzzle/Mechanisms/DragMath.h"
#include "GUI/Puzzle/Mechanisms/FrameEvents.h"
#include "GUI/Puzzle/Mechanisms/GoHome.h"
#include "GUI/Puzzle/Mechanisms/LookTimeline.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"
#include "GUI/Puzzle/Mechanisms/Pop.h"
#include "Input/Touch.h"
#include "Ui/TimelineAction.h"

#include <cmath>
#include <utility>

void QingWaInLevel12ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    platformName = mapvalue::readText(values, "needFindName");
    engine::Node* base = childByPath(getImageNode(), "BaseNode");
    ball = childByPath(base, "QiuQiuImg");
    // This position serves twice: the ball rolls here from the frog, and a drag that misses the
    // socket sends the ball back here.
    if (engine::Node* rest = childByPath(base, "MuDiDiNode"))
        ballRest = rest->getPosition();
    light1 = childByPath(base, "JiZuoNode/JiZuoImg1");
    socketBall = childByPath(base, "JiZuoNode/MDDQiuQiuImg");
    light2 = childByPath(base, "JiZuoNode/JiZuoImg2");
    if (light1)
        light1->setOpacity(0);
    if (socketBall)
        socketBall->setOpacity(0);
    clock = face.addSharedClock(childByPath(base, "ZhongBiaoNode"));
    face.hideAtBuild(ClockFace::MarkHiding::Invisible);

    pillar = LayoutWithTimeline::load(kPillarLayout);
    if (engine::Node* holder = childByPath(base, "NengLiangZhuNode"); holder && pillar.root) {
        holder->addChild(pillar.root);
        engine::Node* pillarBase = childByPath(pillar.root, "BaseNode");
        glow = childByPath(pillarBase, "BgGuangNode");
        if (glow)
            glow->setVisible(false);
        ropeHead = childByPath(pillarBase, "firstShengTouNode");
        for (int pair = 1; pair <= kPairCount; ++pair) {
            const std::string number = std::to_string(pair);
            // The layout counts pairs from 1 and the arrays from 0, so pair 3 puts `ImgL3` and
            // `SZImgL3` at index 2.
            leftPoints[pair - 1] = childByPath(pillarBase, "ImgL" + number);
            rightPoints[pair - 1] = childByPath(pillarBase, "ImgR" + number);
            leftRopes[pair - 1] = childByPath(pillarBase, "SZImgL" + number);
            rightRopes[pair - 1] = childByPath(pillarBase, "SZImgR" + number);
        }
        for (engine::Node* point : leftPoints)
            if (point)
                point->setScale(0);
        for (engine::Node* point : rightPoints)
            if (point)
                point->setScale(0);
        for (engine::Node* rope : leftRopes)
            if (rope)
                rope->setVisible(false);
        for (engine::Node* rope : rightRopes)
            if (rope)
                rope->setVisible(false);
    }
    // The frog takes no taps until the hourglass, on stopping the sand, calls `setStepNum(true)`.
    setTheTouchEnabled(false);
    startBaiDongAnim();
    // The frog's own frame events change nothing.
    setActionTimeLineCallLinstener([](engine::Frame*) {});
}

void QingWaInLevel12ObsControl::startBaiDongAnim()
{
    playLook(this, "wanqiuqiuAnim", true);
}

void QingWaInLevel12ObsControl::pauseBaiDongAnim()
{
    pauseLook(this);
}

void QingWaInLevel12ObsControl::resumeBaiDongAnim()
{
    resumeLook(this);
}

bool QingWaInLevel12ObsControl::onTouchBegan(engine::Touch* touch)
{
    switch (getStep()) {
    case Step::BallWithFrog:
        if (!ball || !drag::touchOnNode(ball, touch))
            return false;
        // The step moves on before the ball does, so `getStepNum` already gives 1 and an hourglass
        // tap during the roll can't set the frog playing again. Touch stays off for 0.1 + 0.3 =
        // 0.4 seconds, after which the dial can be grabbed.
        state = Dial{};
        setTheTouchEnabled(false);
        ball->runAction(engine::sequence(engine::delayTime(kBallWaitSeconds),
            engine::moveTo(kBallRollSeconds, ballRest), engine::call([this] { setTheTouchEnabled(true); })));
        return true;
    case Step::Dial:
        return face.grabDial(this, touch);
    case Step::MinuteHand:
        return face.grabHand(face.minuteHand(), touch);
    case Step::BallToSocket:
        if (!ball || !drag::touchOnNode(ball, touch))
            return false;
        std::get<BallToSocket>(state).held = true;
        return true;
    case Step::Ropes:
        return beginRope(touch);
    case Step::Done:
        break;
    }
    return false;
}

void QingWaInLevel12ObsControl::onTouchMoved(engine::Touch* touch)
{
    if (std::holds_alternative<Dial>(state)) {
        if (face.turnDial(touch)) {
            state = MinuteHand{};
            biaoZhiZhenChuXian();
        }
    } else if (std::holds_alternative<MinuteHand>(state)) {
        if (const std::optional<float> turned
            = face.handTurnedBy(face.minuteHand(), touch, ClockFace::Direction::CounterClockwise))
            setTheFenZhenRotation(*turned);
    } else if (auto* socket = std::get_if<BallToSocket>(&state)) {
        // `held` is still false when the minute hand has just finished its circle under a finger
        // that stays down. That finger can't drag the ball; a new touch has to begin on it.
        if (!socket->held || !ball)
            return;
        ball->setPosition(ball->getPosition() + touch->getDelta());
        // The finger, not the ball, must reach the socket.
        if (socketBall && drag::touchOnNode(socketBall, touch)) {
            // Assigning `state` destroys the `BallToSocket` that `socket` points to, so nothing
            // below may read `socket`. Touch goes off before `jiZuoGuangChuXian`, whose pop
            // callbacks turn it on again.
            state = Ropes{};
            setTheTouchEnabled(false);
            jiZuoGuangChuXian();
            ball->setVisible(false);
            socketBall->runAction(engine::fadeIn(kSocketFadeSeconds));
        }
    } else if (auto* ropes = std::get_if<Ropes>(&state)) {
        drawRope(*ropes, touch);
    }
}

// The frog's touches end by its own rule: the dial's drag ends with the finger, the hand's does not, and
// the dial keeps being shown at its target.
void QingWaInLevel12ObsControl::onTouchEnded(engine::Touch* touch)
{
    if (std::holds_alternative<Dial>(state)) {
        face.setTouching(false);
    } else if (auto* socket = std::get_if<BallToSocket>(&state)) {
        // The exchange clears the hold and tests what it was, so a release without a grabbed ball
        // moves nothing.
        if (!std::exchange(socket->held, false) || !ball)
            return;
        ball->setPosition(ball->getPosition() + touch->getDelta());
        if (!socketBall || !drag::touchOnNode(socketBall, touch))
            goHome(this, ball, ballRest, kBallHomeSeconds);
    } else if (auto* ropes = std::get_if<Ropes>(&state)) {
        if (ropes->drawing)
            dropRope(*std::exchange(ropes->drawing, std::nullopt));
    }
}

void QingWaInLevel12ObsControl::update(float /*dt*/)
{
    face.showDial();
}

void QingWaInLevel12ObsControl::biaoZhiZhenChuXian()
{
    face.reveal({face.hourHand(), face.minuteHand()});
}

void QingWaInLevel12ObsControl::setTheFenZhenRotation(float rotation)
{
    if (std::holds_alternative<MinuteHand>(state)) {
        // Light 2 dims over the first half turn back; then it is out and light 1 brightens over the second.
        if (rotation < kFullCircleBack) {
            // The test above is strict: at exactly -360 the hand still counts as turning, while
            // -365 ends the step and is drawn as -360, so the overshoot doesn't show.
            face.setTouching(false);
            state = BallToSocket{};
            rotation = kFullCircleBack;
        } else {
            ClockFace::handOverWhileTurnedBack(rotation, light2, light1);
        }
    }
    face.setHands(rotation, rotation);
}

void QingWaInLevel12ObsControl::jiZuoGuangChuXian()
{
    if (glow)
        glow->setVisible(true);
    for (int pair = 0; pair < kPairCount; ++pair) {
        if (leftPoints[pair])
            leftPoints[pair]->runAction(popAction(kPointPopPeak));
        // Only the right points carry the callback, each turning touch on at the end of its own
        // pop; the first to finish is enough to let a rope be drawn.
        if (rightPoints[pair])
            rightPoints[pair]->runAction(
                engine::sequence(popAction(kPointPopPeak), engine::call([this] { setTheTouchEnabled(true); })));
        if (leftRopes[pair])
            leftRopes[pair]->setVisible(true);
        if (rightRopes[pair])
            rightRopes[pair]->setVisible(true);
    }
}

// Takes the first unjoined pair with a point under the finger, trying left before right. A touch
// on `ImgR2` gives index 1 and `FromRight`, so `SZImgR2` is the rope that stretches and `ImgL2`
// the point it must reach.
bool QingWaInLevel12ObsControl::beginRope(engine::Touch* touch)
{
    for (int pair = 0; pair < kPairCount; ++pair) {
        if (joined[pair])
            continue;
        std::optional<RopeSide> side;
        if (leftPoints[pair] && drag::touchOnNode(leftPoints[pair], touch))
            side = RopeSide::FromLeft;
        else if (rightPoints[pair] && drag::touchOnNode(rightPoints[pair], touch))
            side = RopeSide::FromRight;
        if (!side)
            continue;
        engine::Node* rope = (*side == RopeSide::FromLeft ? leftRopes : rightRopes)[pair];
        if (!rope || !ropeHead)
            return false;
        // Recorded before anything stretches, since `dropRope` needs the untouched rotation and
        // size to undo a failed drag.
        const RopeDrag drawing{*side, pair, rope->getRotation(), rope->getContentSize(), rope->getPosition()};
        ropeHead->setPosition(drawing.position);
        std::get<Ropes>(state).drawing = drawing;
        return true;
    }
    return false;
}

engine::Node* QingWaInLevel12ObsControl::drawnRope(const RopeDrag& drawing) const
{
    return (drawing.side == RopeSide::FromLeft ? leftRopes : rightRopes)[drawing.pair];
}

engine::Node* QingWaInLevel12ObsControl::ropeTarget(const RopeDrag& drawing) const
{
    return (drawing.side == RopeSide::FromLeft ? rightPoints : leftPoints)[drawing.pair];
}

void QingWaInLevel12ObsControl::drawRope(Ropes& ropes, engine::Touch* touch)
{
    if (!ropes.drawing)
        return;
    // This has to be a copy: the `reset` below ends the stored drag while its pair is still needed
    // to mark the join.
    const RopeDrag drawing = *ropes.drawing;
    engine::Node* rope = drawnRope(drawing);
    engine::Node* target = ropeTarget(drawing);
    if (joined[drawing.pair] || !rope || !target || !ropeHead)
        return;
    engine::Vec2 head = ropeHead->getPosition() + touch->getDelta();
    bool allJoined = false;
    if (drag::touchOnNode(target, touch)) {
        ropes.drawing.reset();
        joined[drawing.pair] = true;
        head = target->getPosition();
        // When the fourth pair joins, this call replaces the state and destroys the `Ropes` behind
        // `ropes`, so nothing after it may use that reference.
        allJoined = lianXianWanCheng();
    }
    ropeHead->setPosition(head);
    // The rope's own position is its fixed end. A head 30 across and 40 up from there gives a
    // width of 50, while the height, which is the rope's thickness, is kept.
    const engine::Vec2 along = head - rope->getPosition();
    rope->setRotation(-dial::degreesOf(along));
    rope->setContentSize({std::hypot(along.x, along.y), rope->getContentSize().height});
    if (allJoined)
        if (auto* platform = findSolid<ZhongBiaoLuDiInLevel12ObsControl>(platformName))
            platform->MyStartMove();
}

void QingWaInLevel12ObsControl::dropRope(const RopeDrag& drawing)
{
    // The rope's position needs no restoring, because drawing changes only its rotation and size.
    if (engine::Node* rope = drawnRope(drawing)) {
        rope->setRotation(drawing.rotation);
        rope->setContentSize(drawing.size);
    }
    if (ropeHead)
        ropeHead->setPosition(drawing.position);
}

bool QingWaInLevel12ObsControl::lianXianWanCheng()
{
    // One open pair keeps the step going: with three of the four joined this returns false and
    // changes nothing.
    for (bool pair : joined)
        if (!pair)
            return false;
    state = Done{};
    setTheTouchEnabled(false);
    return true;
}

void QingWaShaLouInLevel12ObsControl::initWithValueArr(engine::ValueMap& values)
{
    HourglassObsControl::initWithValueArr(values);
    frogName = mapvalue::readText(values, "needFindName");
    startTaking(getCollisionSize(), [this] { tapped(); });
}

void QingWaShaLouInLevel12ObsControl::tapped()
{
    auto* frog = findTrigger<QingWaInLevel12ObsControl>(frogName);
    if (!frog)
        return;
    if (frog->getStepNum() != 0) {
        setTheTouchEnabled(false);
        return;
    }
    const bool running = toggleSand();
    if (running)
        frog->resumeBaiDongAnim();
    else
        frog->pauseBaiDongAnim();
    // The flag is inverted because the frog may be touched only while time stands still. The first
    // tap makes `running` false and turns the frog's touch on; a second makes it true and turns
    // the touch off.
    frog->setStepNum(!running);
}
