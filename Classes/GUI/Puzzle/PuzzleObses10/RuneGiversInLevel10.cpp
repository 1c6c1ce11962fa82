/*
 * Two rune givers wait for taps, play a closing animation and then pass their rune to the turtle
 * named in the map values; a third part just loops one animation. In both givers initWithValueArr
 * finds the nodes, hooks the frame event that ends the closing animation and turns touch on only
 * if the nodes it needs are there. From then on the state member gates the steps: touches count
 * only in Waiting, and an end event acts only in the state that started its animation. Where an
 * animation cannot be played to its event, the next step is called directly so the chain does not
 * stall.
 */
#include "GUI/Puzzle/PuzzleObses10/RuneGiversInLevel10.h"

#include "GUI/Puzzle/Mechanisms/DragMath.h"
#include "GUI/Puzzle/Mechanisms/FrameEvents.h"
#include "GUI/Puzzle/Mechanisms/LookTimeline.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"
#include "Ui/TimelineAction.h"

#include <cstdio>
#include <utility>

namespace {

// The giver's rune leaves its look and turns up at the turtle where it stood, as the piece of that number.
// Without the turtle nothing changes and the rune stays where it is.
bool handOver(const BaseObsControl& giver, const std::string& turtleName, engine::Node* rune, int number)
{
    auto* turtle = giver.findSolid<CaiHongJiGuanInLevel10ObsControl>(turtleName);
    if (!turtle || !rune || !rune->getParent())
        return false;
    // The rune's position is relative to its parent, so the parent does the conversion. World
    // space is what giver and turtle have in common, whatever nodes they hang from.
    const engine::Vec2 world = rune->getParent()->convertToWorldSpace(rune->getPosition());
    rune->setVisible(false);
    turtle->passWoNiuJiGuanCall(world, number);
    return true;
}

} // namespace

void CaiHongWoNiuJiGuanInLevel10ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    caiHongJiGuanName = mapvalue::readText(values, "caiHongJiGuanName");
    engine::Node* look = getImageNode();
    for (int frog = 1; frog <= kFrogs; ++frog) {
        const size_t at = static_cast<size_t>(frog - 1);
        // A missing slot or look only skips that frog. Its touchImages entry stays null, and
        // complete() then keeps the whole part untouchable.
        engine::Node* slot = childByPath(look, "QingWaBaseNode/QingWaNode" + std::to_string(frog));
        if (!slot)
            continue;
        char file[64];
        // The frog's number fills the "%d", so frog 3 loads "Map/map10/QingWaNode_3".
        std::snprintf(file, sizeof file, kFrogLook, frog);
        LayoutWithTimeline& body = frogs[at];
        body = LayoutWithTimeline::load(file);
        if (!body.root) {
            logMapFault(std::string("has no frog look ") + file);
            continue;
        }
        body.root->setTag(frog);
        slot->addChild(body.root);
        // The frog number is captured by value because the event fires long after this loop has
        // ended.
        if (body.timeline)
            body.timeline->setFrameEventCallFunc(
                byFrameEvent({{"endJiaoAnim", [this, frog] { qingwaAnimFrameCall(frog); }}}));
        if (!body.play("normalAnim", true))
            logMapFault(std::string("has no \"normalAnim\" in ") + file);
        if (engine::Node* touchImage = childByPath(body.root, "qingWaTouchImag")) {
            // Unseen, yet the frog's tap area.
            touchImage->setVisible(false);
            // touchQingWaImag remembers only the node, so this tag is how onTouchEnded and the
            // judging get back to the frog's number.
            touchImage->setTag(frog);
            touchImages[at] = touchImage;
        }
    }
    rune = childByPath(look, "fuwenImag");
    // Only the crawl that follows a solved order may hand the rune over; the same event in another
    // state is ignored.
    setActionTimeLineCallLinstener(byFrameEvent({{"endWoNiuMoveAnim", [this] {
                                                      if (state == State::Solved)
                                                          passJiGuanCall();
                                                  }}}));
    // With a frog or the rune missing the order could not be finished or rewarded, so touch stays
    // off altogether.
    setTheTouchEnabled(complete());
    setCanCol(false);
}

bool CaiHongWoNiuJiGuanInLevel10ObsControl::complete() const
{
    for (engine::Node* touchImage : touchImages)
        if (!touchImage)
            return false;
    return rune != nullptr;
}

std::string CaiHongWoNiuJiGuanInLevel10ObsControl::callSound(int frog)
{
    return "caihongqingwaTouchLevel10_" + std::to_string(frog);
}

bool CaiHongWoNiuJiGuanInLevel10ObsControl::onTouchBegan(engine::Touch* touch)
{
    // Forget the frog of the previous touch first, so a touch that hits none cannot leave an old
    // choice behind.
    touchQingWaImag = nullptr;
    if (state != State::Waiting)
        return false;
    for (engine::Node* touchImage : touchImages)
        if (drag::touchOnNode(touchImage, touch)) {
            touchQingWaImag = touchImage;
            return true;
        }
    return false;
}

void CaiHongWoNiuJiGuanInLevel10ObsControl::onTouchEnded(engine::Touch* touch)
{
    // The finger has to lift on the frog it pressed. Sliding off cancels the tap and the state
    // stays Waiting.
    if (state != State::Waiting || !drag::touchOnNode(touchQingWaImag, touch))
        return;
    // Touch goes off and the state moves to Calling before the croak, so no second frog can be
    // chosen meanwhile. The direct call at the end needs this order too, since qingwaAnimFrameCall
    // returns at once unless the state is Calling.
    setTheTouchEnabled(false);
    state = State::Calling;
    const int frog = touchQingWaImag->getTag();
    playSound(frog);
    const LayoutWithTimeline& body = frogs[static_cast<size_t>(frog - 1)];
    // Checked before playing: a croak without its end event would leave the state at Calling with
    // touch off.
    if (body.timeline && carriesEvent(body.timeline.get(), "jiaoAnim", "endJiaoAnim")) {
        body.play("jiaoAnim", false);
        return;
    }
    // A frog that cannot croak to the end is judged at once, so the pond never stays deaf.
    logMapFault("frog " + std::to_string(frog) + " has no \"jiaoAnim\" ending in \"endJiaoAnim\"");
    qingwaAnimFrameCall(frog);
}

void CaiHongWoNiuJiGuanInLevel10ObsControl::playSound(int frog)
{
    if (frog >= 1 && frog <= kFrogs)
        BaseObsControl::playSound(SoundRoad::Straight, callSound(frog));
}

void CaiHongWoNiuJiGuanInLevel10ObsControl::qingwaAnimFrameCall(int frog)
{
    // Judging leaves Calling, so a repeated end event from the same croak is dropped, as is one
    // from a frog other than the tapped one.
    if (state != State::Calling || !touchQingWaImag || touchQingWaImag->getTag() != frog)
        return;
    frogs[static_cast<size_t>(frog - 1)].play("normalAnim", true);
    judgeIsPassQingWaGame();
}

// Compares the tapped frog with the one due at qingWaProgress. At progress 2 frog 2 is due:
// tapping it gives 3, while tapping frog 4 gives 0, and frog 4 must then be tapped again to reach
// 1. The index stays within 0 to 3 because a progress of 4 returns early and touch is not turned
// on again.
void CaiHongWoNiuJiGuanInLevel10ObsControl::judgeIsPassQingWaGame()
{
    const int frog = touchQingWaImag->getTag();
    if (frog == kRightQingWaOrder[static_cast<size_t>(qingWaProgress)]) {
        ++qingWaProgress;
        playLook(this, "xihuan");
    } else {
        qingWaProgress = 0;
        playLook(this, "fennu");
    }
    if (qingWaProgress >= kFrogs) {
        passQingWaGameCall();
        return;
    }
    state = State::Waiting;
    setTheTouchEnabled(true);
}

void CaiHongWoNiuJiGuanInLevel10ObsControl::passQingWaGameCall()
{
    // Solved must be set before the crawl starts, because the listener for "endWoNiuMoveAnim"
    // checks for it.
    state = State::Solved;
    setTheTouchEnabled(false);
    // A snail that cannot crawl to its end hands the rune over where it sits.
    if (!playLookUntil(this, "woNiuMoveAnim", "endWoNiuMoveAnim"))
        passJiGuanCall();
}

void CaiHongWoNiuJiGuanInLevel10ObsControl::passJiGuanCall()
{
    // The state advances only on a successful hand-over. Without the turtle it stays Solved, with
    // the rune still showing and touch off.
    if (handOver(*this, caiHongJiGuanName, rune, kRune))
        state = State::HandedOver;
}

void CaiHongZhiZhuJiGuanInLevel10ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    caiHongJiGuanName = mapvalue::readText(values, "caiHongJiGuanName");
    engine::Node* look = getImageNode();
    rune = childByPath(look, "fuwenImag");
    tapArea = childByPath(look, "zhiZhuImag/zhiZhuColImag");
    if (tapArea)
        tapArea->setOpacity(0);
    // The event counts only after the tap has set Moving, so it cannot release the rune early.
    setActionTimeLineCallLinstener(byFrameEvent({{"endMoveAnim", [this] {
                                                      if (state == State::Moving)
                                                          afterShowFuWenCall();
                                                  }}}));
    playLook(this, "normalAnim", true);
    // Both the rune and the tap area are required; a spider without its rune would have nothing to
    // give.
    setTheTouchEnabled(rune && tapArea);
    setCanCol(false);
}

bool CaiHongZhiZhuJiGuanInLevel10ObsControl::onTouchBegan(engine::Touch* touch)
{
    return state == State::Waiting && drag::touchOnNode(tapArea, touch);
}

void CaiHongZhiZhuJiGuanInLevel10ObsControl::onTouchEnded(engine::Touch* touch)
{
    if (state != State::Waiting || !drag::touchOnNode(tapArea, touch))
        return;
    // One tap only: the spider never listens again.
    setTheTouchEnabled(false);
    // Set before the animation, since the "endMoveAnim" listener acts only in this state.
    state = State::Moving;
    playSound(SoundRoad::Straight, kMoveSound);
    if (!playLookUntil(this, "moveAnim", "endMoveAnim"))
        afterShowFuWenCall();
}

void CaiHongZhiZhuJiGuanInLevel10ObsControl::afterShowFuWenCall()
{
    // As with the snail, a failed hand-over leaves the state where it was, here Moving, and the
    // rune in view.
    if (handOver(*this, caiHongJiGuanName, rune, kRune))
        state = State::HandedOver;
}

void HemaInLevel10ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    playLook(this, "zhangzui", true);
    setCanCol(false);
}
