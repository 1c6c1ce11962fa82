/*
 * Runs a tapping puzzle that leads into a dragging one. A tap plays the bat's animation, whose end
 * event passes its number to the order check; four right taps release a ball, whose fall must end
 * before it can be dragged. Letting go over the octopus's eye area either loses the ball or, for
 * one of them, ends the puzzle and calls on the octopus. Tags and z-order carry a ball's state:
 * not fallen, fallen, given, and whether it is the eye. Touch goes off while a tap is shown, so
 * each way out of the check must put it on again.
 */
#include "GUI/Puzzle/PuzzleObses11/FourBatsInLevel11.h"

#include "Actions/Actions.h"
#include "GUI/Puzzle/Mechanisms/ActionTags.h"
#include "GUI/Puzzle/Mechanisms/DragMath.h"
#include "GUI/Puzzle/Mechanisms/DragStep.h"
#include "GUI/Puzzle/Mechanisms/FrameEvents.h"
#include "GUI/Puzzle/Mechanisms/LookTimeline.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"
#include "GUI/Puzzle/Mechanisms/Pop.h"
#include "GUI/Puzzle/Mechanisms/StageAccess.h"
#include "GUI/Puzzle/Mechanisms/Timing.h"
#include "GUI/Puzzle/PuzzleGameForm.h"
#include "Input/Touch.h"
#include "Ui/TimelineAction.h"

std::string BianFuJiGuanInLevel11ObsControl::batLayout(int bat)
{
    return "Map/map11/BianFuInLevel11Node_" + std::to_string(bat) + ".csb";
}

std::string BianFuJiGuanInLevel11ObsControl::ballLayout(int bat)
{
    return "Map/map11/BianFuQiuQiuInLevel11Node_" + std::to_string(bat) + ".csb";
}

void BianFuJiGuanInLevel11ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    octopusName = mapvalue::readText(values, "ZhangYuObsName");
    engine::Node* places = childByPath(getImageNode(), "BianFuBaseNode");

    for (int i = 1; i <= kBats; ++i) {
        Bat& b = bats[i - 1];
        engine::Node* place = childByPath(places, "BianFuNode" + std::to_string(i));
        b.bat = LayoutWithTimeline::load(batLayout(i));
        b.ball = LayoutWithTimeline::load(ballLayout(i));
        // A bat skipped here has no body to tap, and as each order names all four bats, no order
        // can then be finished.
        if (!place || !b.bat.root || !b.ball.root) {
            logMapFault("bat " + std::to_string(i) + " has no place or no look");
            continue;
        }
        place->addChild(b.bat.root);
        b.bat.root->setTag(i);
        place->addChild(b.ball.root);
        b.ball.root->setTag(i);
        b.ball.root->setVisible(false);
        b.fallingBall = childByPath(b.ball.root, "Image");
        // A tag from 1 to 4 lies below kPickableFrom, which keeps the ball from being picked until
        // passQingWaGameCall gives it a new one.
        if (b.fallingBall)
            b.fallingBall->setTag(i);
        if (b.bat.timeline)
            b.bat.timeline->setFrameEventCallFunc(byFrameEvent({{"enddianji", [this, i] { batTapped(i); }}}));
        if (b.ball.timeline)
            b.ball.timeline->setFrameEventCallFunc(byFrameEvent({{"endxialuo", [this, i] { ballFell(i); }}}));
        b.ball.play("baochiAnim", true);
        b.bat.play("feixingAnim", true);

        b.body = childByPath(b.bat.root, "BianFuNode/ShenTiImage");
        if (b.body)
            b.body->setTag(i);
        if (engine::Node* touchPicture = childByPath(b.bat.root, "BianFuNode/TouchImag"))
            touchPicture->setVisible(false);
        b.wave = childByPath(b.bat.root, "BianFuNode/ChaoShengBoImage");
        if (b.wave)
            b.wave->setVisible(false);
        b.heldBall = childByPath(b.bat.root, "BianFuNode/QiuQiuImage");
    }
    wrongEye = childByPath(getImageNode(), "CuoWuYanJingImage");
    if (wrongEye)
        wrongEye->setScale(0);
    clueNode = childByPath(getImageNode(), "Node_1");

    playLook(this, "animation0", true);
    setActionTimeLineCallLinstener(byFrameEvent({{"endfeizou", [this] { batsFlewAway(); }}}));
    setTheTouchEnabled(true);
    setCanCol(false);
}

bool BianFuJiGuanInLevel11ObsControl::pickable(const engine::Node* ball) const
{
    // A ball is taken only once it has come to rest from its fall, where it goes back to.
    return ball && ball->getTag() >= kPickableFrom && (ball->getTag() >= kGivenTag || homeOf(ball));
}

std::optional<engine::Vec2> BianFuJiGuanInLevel11ObsControl::homeOf(const engine::Node* ball) const
{
    // The ball dropped second has tag 101 and so reads homes[1], which does not exist until two
    // falls have ended.
    const int index = ball ? ball->getTag() - kFallenTag : -1;
    if (index < 0 || index >= static_cast<int>(homes.size()) || ball->getTag() >= kGivenTag)
        return std::nullopt;
    return homes[index];
}

bool BianFuJiGuanInLevel11ObsControl::onTouchBegan(engine::Touch* touch)
{
    touchedBat = nullptr;
    for (const Bat& b : bats) {
        if (b.body && b.body->getTag() < kBatTagsBelow && drag::touchOnNode(b.body, touch)) {
            touchedBat = b.body;
            return true;
        }
        if (pickable(b.fallingBall) && drag::touchOnNode(b.fallingBall, touch)) {
            pickedBall = b.fallingBall;
            dragState = DRAG_BALL;
            return true;
        }
    }
    return false;
}

void BianFuJiGuanInLevel11ObsControl::onTouchMoved(engine::Touch* touch)
{
    if (pickedBall && dragState == DRAG_BALL)
        dragstep::follow(stage(), pickedBall, touch->getDelta(), dragstep::HeightIn::Form);
}

void BianFuJiGuanInLevel11ObsControl::onTouchEnded(engine::Touch* touch)
{
    if (touchedBat && drag::touchOnNode(touchedBat, touch)) {
        const Bat& b = bats[touchedBat->getTag() - 1];
        setTheTouchEnabled(false);
        // The order check puts touch on again and is reached through the end event; if the
        // animation cannot send it, the tap is counted at once, or the bats would stay dead to
        // touch.
        if (carriesEvent(b.bat.timeline.get(), "dianjiAnim", "enddianji"))
            b.bat.play("dianjiAnim", false);
        else {
            logMapFault(batLayout(touchedBat->getTag()) + " cannot show its tap to its end");
            batTapped(touchedBat->getTag());
        }
    }
    touchedBat = nullptr;
    if (dragState == DRAG_BALL && pickedBall) {
        engine::Node* ball = pickedBall;
        pickedBall = nullptr;
        dropBall(ball);
    }
}

void BianFuJiGuanInLevel11ObsControl::dropBall(engine::Node* ball)
{
    // A given ball still passes pickable, so its drop has to be ignored here.
    if (ball->getTag() >= kGivenTag)
        return;
    auto* octopus = findSolid<DaZhangYuInLevel11ObsControl>(octopusName);
    // Ends a move home that is still running, which would otherwise pull against the new one.
    ball->stopActionByTag(ACTION_TAG_PIECE_MOVE);
    engine::Action* settle = nullptr;
    // The move to its own position keeps the ball in place for 0.01 seconds before ballOnSocket
    // decides; dropped elsewhere, it goes back to where its fall ended.
    if (octopus && worldBoxAroundAnchor(ball).intersectsRect(octopus->getYanJingRect()))
        settle = ball->runAction(engine::sequence(engine::moveTo(kOnSocketSeconds, ball->getPosition()),
            engine::delayTime(0), engine::call([this, ball] { ballOnSocket(ball); })));
    else if (const std::optional<engine::Vec2> home = homeOf(ball))
        settle = ball->runAction(
            engine::sequence(engine::moveTo(kHomeSeconds, *home), engine::call([this] { setTheTouchEnabled(true); })));
    if (settle)
        settle->setTag(ACTION_TAG_PIECE_MOVE);
}

void BianFuJiGuanInLevel11ObsControl::ballOnSocket(engine::Node* ball)
{
    setTheTouchEnabled(true);
    // Tagged before the eye is checked, because WanChengYanJing finds the ball by this tag.
    ball->setTag(kGivenTag);
    if (isPinHeWanChen(ball)) {
        WanChengYanJing();
        return;
    }
    if (PuzzleGameForm* form = puzzleForm())
        form->sceneShake(PuzzleGameForm::kStrongShake);
    ball->setVisible(false);
    if (wrongEye) {
        wrongEye->stopActionByTag(ACTION_TAG_PIECE_MOVE);
        // A second wrong ball starts the pop afresh from nothing, even if the first is still
        // showing.
        wrongEye->setScale(0);
        engine::Action* pop
            = wrongEye->runAction(engine::sequence(engine::delayTime(kWrongEyeAfter), popAction(kWrongEyePeak)));
        pop->setTag(ACTION_TAG_PIECE_MOVE);
    }
}

bool BianFuJiGuanInLevel11ObsControl::isPinHeWanChen(const engine::Node* ball) const
{
    // Relies on the z-order that passQingWaGameCall gave it: 11 for the ball of order 3, 10 for
    // the rest.
    return ball && ball->getLocalZOrder() == kEyeZ;
}

void BianFuJiGuanInLevel11ObsControl::batTapped(int number)
{
    bats[number - 1].bat.play("feixingAnim", true);
    // touchedBat serves as the argument of the check, as onTouchEnded has cleared it by the time
    // the event comes.
    touchedBat = bats[number - 1].body;
    judgeIsPassQingWaGame();
    touchedBat = nullptr;
}

void BianFuJiGuanInLevel11ObsControl::judgeIsPassQingWaGame()
{
    const int tapped = touchedBat ? touchedBat->getTag() : 0;
    // The four orders begin with different bats, so the first tap chooses one: bat 3 picks order
    // 2, and 1, 4, 2 must follow. An order already done is passed over, so its first bat then
    // starts nothing.
    if (progress == 0) {
        activeOrder = 0;
        for (int k = 1; k <= kBats && activeOrder == 0; ++k)
            if (!orderDone[k - 1] && kOrders[k - 1][0] == tapped)
                activeOrder = k;
        if (activeOrder == 0) {
            setTheTouchEnabled(true);
            return;
        }
    }
    if (kOrders[activeOrder - 1][progress] == tapped) {
        if (engine::Node* wave = bats[tapped - 1].wave)
            wave->setVisible(true);
        ++progress;
    } else {
        // The wrong tap is not itself taken as the start of another order; the next tap is.
        progress = 0;
        activeOrder = 0;
        for (const Bat& b : bats)
            if (b.wave)
                b.wave->setVisible(false);
    }
    if (progress < kBats)
        setTheTouchEnabled(true);
    else
        passQingWaGameCall(activeOrder);
}

void BianFuJiGuanInLevel11ObsControl::passQingWaGameCall(int order)
{
    Bat& b = bats[order - 1];
    if (b.heldBall)
        b.heldBall->setVisible(false);
    if (b.ball.root)
        b.ball.root->setVisible(true);
    if (b.fallingBall) {
        // The tag takes the count before it is raised, so the first ball gets 100 and looks for
        // homes[0].
        b.fallingBall->setTag(kFallenTag + ballsFallen);
        b.fallingBall->setLocalZOrder(order == kEyeBall ? kEyeZ : kBallZ);
    }
    orderDone[order - 1] = true;
    progress = 0;
    activeOrder = 0;
    ++ballsFallen;
    for (const Bat& each : bats)
        if (each.wave)
            each.wave->setVisible(false);
    // Touch returns before the fall ends: the bats can be tapped meanwhile, while the ball waits
    // for its home.
    setTheTouchEnabled(true);
    // Without the end event ballFell is called at once, or the ball would get no home and could
    // not be picked.
    if (carriesEvent(b.ball.timeline.get(), "qiuqiudiaoluoAnim", "endxialuo"))
        b.ball.play("qiuqiudiaoluoAnim", false);
    else {
        logMapFault(ballLayout(order) + " cannot show its fall to its end");
        ballFell(order);
    }
}

void BianFuJiGuanInLevel11ObsControl::ballFell(int number)
{
    if (engine::Node* ball = bats[number - 1].fallingBall)
        homes.push_back(ball->getPosition());
}

void BianFuJiGuanInLevel11ObsControl::WanChengYanJing()
{
    engine::Node* given = nullptr;
    for (const Bat& b : bats)
        if (b.fallingBall && b.fallingBall->getLocalZOrder() == kEyeZ && b.fallingBall->getTag() == kGivenTag)
            given = b.fallingBall;
    dragState = DRAG_SOLVED;
    setTheTouchEnabled(false);
    if (given)
        given->setVisible(false);
    if (wrongEye)
        wrongEye->setVisible(false);
    if (clueNode)
        clueNode->setVisible(false);
    // If the flight cannot be shown, its follow-up is called directly so that the octopus still
    // gets its bat.
    if (!playLookUntil(this, "bianfufeizouAnim", "endfeizou"))
        batsFlewAway();
    for (const Bat& b : bats)
        if (b.fallingBall)
            b.fallingBall->setVisible(false);
    if (auto* octopus = findSolid<DaZhangYuInLevel11ObsControl>(octopusName))
        octopus->YanJingChuXian();
}

void BianFuJiGuanInLevel11ObsControl::batsFlewAway()
{
    // The octopus is looked up when the wait is over, not held by pointer through it.
    callAfter(this, kBatComesAfter, [this] {
        if (auto* octopus = findSolid<DaZhangYuInLevel11ObsControl>(octopusName))
            octopus->bianFuFeiLaianim();
    });
}
