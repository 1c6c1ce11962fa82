/*
 * Runs a riddle asked by a spider that blocks the path. The trigger's first contact calls
 * showTiWenObs, which takes the controls and plays the descent; the frame event at its end leads
 * to downEnded, which gives the controls back and shows the bubble. From there quizState and the
 * touch switch move together: touch goes off while something fades or plays and comes back in the
 * callback that sets the next state. A right answer plays the climb, which ends in upEnded; a
 * wrong answer or the heroine's death leads back to the bubble.
 */
#include "GUI/Puzzle/PuzzleObses3/SpiderQuizInLevel3.h"

#include "Actions/Actions.h"
#include "GUI/Puzzle/Mechanisms/DragMath.h"
#include "GUI/Puzzle/Mechanisms/FrameEvents.h"
#include "GUI/Puzzle/Mechanisms/Hazards.h"
#include "GUI/Puzzle/Mechanisms/LayoutParts.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"
#include "GUI/Puzzle/PuzzleRole.h"
#include "Ui/TimelineAction.h"

namespace {

// The spider's box hangs from the top left corner of its picture, centred across it, 0.9 of it down.
constexpr float kBoxAcross = 0.5f;
constexpr float kBoxDown = -0.9f;

// With a null node the follow-up is dropped too, so a step that must happen cannot hang on a part
// that may be missing; downEnded checks hasParts before the quiz starts.
void fadeIn(engine::Node* node, engine::FiniteTimeAction* then = nullptr)
{
    if (!node)
        return;
    if (then)
        node->runAction(engine::sequence(engine::fadeIn(TiWenGameInLevel3ObsControl::kFadeSeconds), then));
    else
        node->runAction(engine::fadeIn(TiWenGameInLevel3ObsControl::kFadeSeconds));
}

void fadeOut(engine::Node* node, engine::FiniteTimeAction* then = nullptr)
{
    if (!node)
        return;
    if (then)
        node->runAction(engine::sequence(engine::fadeOut(TiWenGameInLevel3ObsControl::kFadeSeconds), then));
    else
        node->runAction(engine::fadeOut(TiWenGameInLevel3ObsControl::kFadeSeconds));
}

} // namespace

void TiWenGameInLevel3ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    triggerName = mapvalue::readText(values, "chuFaObsName");
    engine::Node* root = getImageNode();
    if (!root)
        logMapFault("has no layout");
    spiderSprite = childByPath(root, "spiderNode/dj_8_6_16");
    bubbleNode = childByPath(root, "maopao");
    wrongNode = childByPath(root, "wrongImag");
    questionNode = childByPath(root, "wenti");
    for (int i = 1; i <= kAnswerCount; ++i) {
        engine::Node* answer = childByPath(root, "daan" + std::to_string(i));
        // Tags run from 1 to kAnswerCount while the array counts from 0; onTouchEnded compares the
        // tag with kRightAnswer.
        if (answer)
            answer->setTag(i);
        answerNodes[i - 1] = answer;
    }
    // Harmless until it has come down; downEnded turns contact on.
    setCanCol(false);
    // The layout's own frame events end the descent and the climb, so an animation has to carry
    // its event for the quiz to go on.
    setActionTimeLineCallLinstener(
        byFrameEvent({{"endDownAnim", [this] { downEnded(); }}, {"endUpAnim", [this] { upEnded(); }}}));
    setCollisionCallListener([this](int /*kind*/) { killedHer(); });
    // Contact comes back on only while the quiz waits for a tap or an answer; a spider that is up
    // stays out of play.
    setOnCheckCallListener([this](int /*tag*/) {
        if (quizState == QUIZ_BUBBLE || quizState == QUIZ_QUESTION)
            setCanCol(true);
    });
    setTheTouchEnabled(false);
}

// Later steps use the bubble, the mark and the answers without null checks, relying on this test
// having passed before the quiz opened.
bool TiWenGameInLevel3ObsControl::hasParts() const
{
    for (engine::Node* answer : answerNodes)
        if (!answer)
            return false;
    return spiderSprite && bubbleNode && wrongNode && questionNode;
}

// Numbers count from 1, like the tags; a number outside 1 to kAnswerCount gives null.
engine::Node* TiWenGameInLevel3ObsControl::getAnswer(int number) const
{
    return number >= 1 && number <= kAnswerCount ? answerNodes[number - 1] : nullptr;
}

// Returns the timeline only if it can play the animation, else logs the fault and returns null.
// Both callers then call the handler that the animation's end event would have called, so the quiz
// does not wait for an event that cannot come.
engine::TimelineAction* TiWenGameInLevel3ObsControl::timelineWith(const char* animation) const
{
    engine::TimelineAction* timeline = getActionTimeLine();
    if (timeline && timeline->hasAnimation(animation))
        return timeline;
    logMapFault(std::string("has no animation \"") + animation + "\"");
    return nullptr;
}

void TiWenGameInLevel3ObsControl::showTiWenObs()
{
    // Held in a member because the descent outlives this call; downEnded releases it.
    descentHold = stage().holdControls(Stage::Held::Controls);
    if (PuzzleRole* role = stage().heroine())
        role->stopWalkAndBeControled();
    engine::TimelineAction* timeline = timelineWith(kFallAnim);
    if (!timeline) {
        // Without its descent the spider is simply there, so the controls come back.
        downEnded();
        return;
    }
    timeline->setTimeSpeed(kSlowSpeed);
    timeline->play(kFallAnim, false);
}

void TiWenGameInLevel3ObsControl::downEnded()
{
    setCanCol(true);
    // The descent ran at kSlowSpeed, and the speed belongs to the whole timeline, so it is reset
    // before the idle animation uses it.
    if (engine::TimelineAction* timeline = getActionTimeLine())
        timeline->setTimeSpeed(1);
    // The starting place has done its work once the spider hangs there.
    if (auto* trigger = findTrigger<ChuFaTiWenGameInLevel3ObsControl>(triggerName))
        trigger->setCanCol(false);
    descentHold.release();
    zhizhuNormalAnim();
    // Checked after the controls are released, so a layout with a missing part does not leave her
    // unable to move.
    if (!hasParts()) {
        logMapFault("lacks a part of its quiz: it hangs there for good");
        return;
    }
    // The state changes when the fade is over, so a half-visible bubble cannot be tapped.
    fadeIn(bubbleNode, engine::call([this] {
        quizState = QUIZ_BUBBLE;
        setTheTouchEnabled(true);
    }));
}

void TiWenGameInLevel3ObsControl::upEnded()
{
    quizState = QUIZ_NONE;
    setCanCol(false);
    if (engine::TimelineAction* timeline = getActionTimeLine())
        timeline->setTimeSpeed(1);
}

// Plays the idle animation once after each kIdleSeconds and then queues itself again. The chain
// runs on this object, not on a child, and goes on until passGameZhiZhuCall stops this object's
// actions.
void TiWenGameInLevel3ObsControl::zhizhuNormalAnim()
{
    runAction(engine::sequence(engine::delayTime(kIdleSeconds), engine::call([this] {
        if (engine::TimelineAction* timeline = getActionTimeLine(); timeline && timeline->hasAnimation(kIdleAnim))
            timeline->play(kIdleAnim, false);
        zhizhuNormalAnim();
    })));
}

// Takes the middle 70 percent each way: on a 200 by 100 answer, x from 30 to 170 and y from 15 to
// 85, measured from its corner.
bool TiWenGameInLevel3ObsControl::inPressRect(engine::Node* node, engine::Touch* touch) const
{
    if (!node)
        return false;
    const engine::Size size = node->getContentSize();
    return drag::touchInRect(node,
        {kPressInset * size.width, kPressInset * size.height, kPressShare * size.width, kPressShare * size.height},
        touch);
}

bool TiWenGameInLevel3ObsControl::onTouchBegan(engine::Touch* touch)
{
    switch (quizState) {
    case QUIZ_BUBBLE:
        return inPressRect(bubbleNode, touch);
    case QUIZ_QUESTION:
        for (engine::Node* answer : answerNodes) {
            if (inPressRect(answer, touch)) {
                // Remembered so that the release is tested against the answer that was pressed,
                // not against whichever lies under the finger by then.
                chosenAnswer = answer;
                return true;
            }
        }
        return false;
    default:
        return false;
    }
}

void TiWenGameInLevel3ObsControl::onTouchEnded(engine::Touch* touch)
{
    if (quizState == QUIZ_BUBBLE) {
        if (!inPressRect(bubbleNode, touch))
            return;
        playTheSound(kTapSound);
        setTheTouchEnabled(false);
        // The bubble fades for 0.1 s, the speech sound gets 2 s, and the question fades in for 0.1
        // s, so an answer is accepted about 2.2 s after the tap. The sequence runs on the bubble,
        // which lets killedHer cancel it by stopping the bubble's actions.
        bubbleNode->runAction(
            engine::sequence(engine::fadeOut(kFadeSeconds), engine::call([this] { playTheSound(kSpeechSound); }),
                engine::delayTime(kSpeechSeconds), engine::call([this] {
                    fadeIn(questionNode, engine::call([this] {
                        quizState = QUIZ_QUESTION;
                        setTheTouchEnabled(true);
                    }));
                    // The answers fade in beside the question for the same time; the question's
                    // fade alone carries the change of state.
                    for (engine::Node* answer : answerNodes)
                        fadeIn(answer);
                })));
        return;
    }
    if (quizState != QUIZ_QUESTION || !chosenAnswer)
        return;
    // The release may stray past the press rectangle, up to the answer's own size from the same corner.
    const engine::Size size = chosenAnswer->getContentSize();
    if (!drag::touchInRect(
            chosenAnswer, {kPressInset * size.width, kPressInset * size.height, size.width, size.height}, touch))
        return;
    playTheSound(kTapSound);
    if (chosenAnswer->getTag() == kRightAnswer)
        getCorrectResult();
    else
        getWrongResult();
}

void TiWenGameInLevel3ObsControl::getCorrectResult()
{
    // Off at once, so a second tap during the fade cannot choose another answer.
    setTheTouchEnabled(false);
    fadeOut(questionNode, engine::call([this] { passGameZhiZhuCall(); }));
    for (engine::Node* answer : answerNodes)
        fadeOut(answer);
}

void TiWenGameInLevel3ObsControl::passGameZhiZhuCall()
{
    // Ends the idle chain, which would otherwise start its animation over the climb. The fades run
    // on the child nodes and are not touched by this.
    stopAllActions();
    setCanCol(false);
    engine::TimelineAction* timeline = timelineWith(kClimbAnim);
    if (!timeline) {
        upEnded();
        return;
    }
    timeline->setTimeSpeed(kSlowSpeed);
    timeline->play(kClimbAnim, false);
}

// Nothing happens until the returned action is run. It wraps the bubble's fade in a call, so a
// sequence running on the wrong mark can end by starting an action on another node.
engine::FiniteTimeAction* TiWenGameInLevel3ObsControl::bubbleBack()
{
    return engine::call([this] {
        fadeIn(bubbleNode, engine::call([this] {
            quizState = QUIZ_BUBBLE;
            setTheTouchEnabled(true);
        }));
    });
}

void TiWenGameInLevel3ObsControl::getWrongResult()
{
    setTheTouchEnabled(false);
    // The mark waits for the question to go: 0.1 s fade out, 0.1 s in, 1 s shown, 0.1 s out, then
    // 0.1 s for the bubble, so about 1.4 s pass before the quiz can be tried again.
    fadeOut(questionNode, engine::call([this] {
        wrongNode->runAction(engine::sequence(engine::fadeIn(kFadeSeconds), engine::delayTime(kWrongSeconds),
            engine::fadeOut(kFadeSeconds), bubbleBack()));
    }));
    for (engine::Node* answer : answerNodes)
        fadeOut(answer);
}

void TiWenGameInLevel3ObsControl::killedHer()
{
    setTheTouchEnabled(false);
    if (hasParts()) {
        // Stopping the actions also cancels the callbacks waiting in them, which could still open
        // the question or start the climb. A fade stopped halfway leaves its node partly visible,
        // hence the opacity of 0.
        for (engine::Node* node : {bubbleNode, wrongNode, questionNode}) {
            node->stopAllActions();
            node->setOpacity(0);
        }
        // An answer still fading in would show over a quiz that no longer asks.
        for (engine::Node* answer : answerNodes) {
            answer->stopAllActions();
            answer->setOpacity(0);
        }
        // The same way back as after a wrong answer, but the mark stays for kAfterDeathSeconds, so
        // the bubble takes a tap about 6.3 s after the contact.
        wrongNode->runAction(engine::sequence(engine::fadeIn(kFadeSeconds), engine::delayTime(kAfterDeathSeconds),
            engine::fadeOut(kFadeSeconds), bubbleBack()));
    }
    hazard::killHeroine(this);
}

engine::Vec2 TiWenGameInLevel3ObsControl::getNowPos()
{
    // A spider whose picture is missing is out of her reach.
    if (!spiderSprite || !getParent())
        return getPosition() + hazard::kOutOfReach;
    const engine::Size size = spiderSprite->getContentSize();
    // Worked out from the picture at every call, so the point follows the animation. Y runs up,
    // hence the negative share: a 200 by 100 picture at (50, 300) gives (150, 210), which is then
    // turned into the space of this object's parent.
    const engine::Vec2 hang
        = spiderSprite->getPosition() + engine::Vec2{kBoxAcross * size.width, kBoxDown * size.height};
    return pointIn(spiderSprite->getParent(), hang, getParent());
}

void ChuFaTiWenGameInLevel3ObsControl::initWithValueArr(engine::ValueMap& values)
{
    // A place, not a mover: it reads no path.
    BaseObsControl::initWithValueArr(values);
    quizName = mapvalue::readText(values, "tiWenGameObsName");
    // The callback looks the spider up by name at the moment of contact, so the map may create the
    // two in either order.
    fireOnce(this, [this] { reached(); });
}

void ChuFaTiWenGameInLevel3ObsControl::reached()
{
    auto* quiz = findSolid<TiWenGameInLevel3ObsControl>(quizName);
    // Without its spider the path is simply free: her controls are never taken.
    if (!quiz)
        return;
    quiz->showTiWenObs();
}
