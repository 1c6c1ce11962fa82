/*
 * Plays a question game as a chain of fades, each starting the next step from its end. Tapping the
 * bubble leads through Talking to Question, where an answer can be picked, and then to Answering.
 * A wrong answer shows the hint and returns to Bubble; the right one ends in Solved, moves the
 * object away and sets off the door. Touch is off during the fades, and a missing picture skips
 * its fade so that the chain still goes on.
 */
#include "GUI/Puzzle/PuzzleObses5/QuestionGameInLevel5.h"

#include "Actions/Actions.h"
#include "GUI/Puzzle/Mechanisms/DragMath.h"
#include "GUI/Puzzle/Mechanisms/LayoutParts.h"
#include "GUI/Puzzle/Mechanisms/LookTimeline.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"
#include "GUI/Puzzle/Mechanisms/Timing.h"

namespace {

// Callers that wait for the fade have made sure the node is there.
void fade(engine::Node* node, bool in, engine::FiniteTimeAction* then = nullptr)
{
    // With no node the follow-up in then would not run either, so callers that pass one test the
    // node first.
    if (!node)
        return;
    engine::FiniteTimeAction* step = in
        ? static_cast<engine::FiniteTimeAction*>(engine::fadeIn(WenTiGameInLevel5ObsControl::kFadeSeconds))
        : engine::fadeOut(WenTiGameInLevel5ObsControl::kFadeSeconds);
    node->runAction(then ? engine::sequence(step, then) : step);
}

} // namespace

void WenTiGameInLevel5ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    doorName = mapvalue::readText(values, "tieMenName");
    engine::Node* look = getImageNode();
    hint = childByPath(look, "tishNode");
    bubble = childByPath(look, "maopaoImag");
    question = childByPath(look, "wenTiNode");
    for (int i = 1; i <= kAnswers; ++i) {
        answers[i - 1] = childByPath(look, "daanNode" + std::to_string(i));
        if (answers[i - 1])
            answers[i - 1]->setTag(i);
    }
    // These start invisible and are faded in later; the bubble is left as it is, for it takes the
    // first tap.
    for (engine::Node* hidden : {hint, question, answers[0], answers[1], answers[2]})
        if (hidden)
            hidden->setOpacity(0);
    playLook(this, "normalAnim", true);
    setCanCol(false);
    setTheTouchEnabled(true);
}

bool WenTiGameInLevel5ObsControl::inArea(const engine::Node* node, const engine::Touch* touch)
{
    if (!node)
        return false;
    const engine::Size size = node->getContentSize();
    // The area has the node's size but is moved by a quarter of it: for a 100 by 40 node it spans
    // 25 to 125 across and 10 to 50 up.
    return drag::touchInRect(node, {0.25f * size.width, 0.25f * size.height, size.width, size.height}, touch);
}

bool WenTiGameInLevel5ObsControl::onTouchBegan(engine::Touch* touch)
{
    // Forgets the last pick, so onTouchEnded can't answer with a node from an earlier touch.
    chosen = nullptr;
    if (state == State::Bubble)
        return inArea(bubble, touch);
    if (state != State::Question)
        return false;
    for (engine::Node* node : answers)
        if (inArea(node, touch)) {
            chosen = node;
            return true;
        }
    return false;
}

void WenTiGameInLevel5ObsControl::onTouchEnded(engine::Touch* touch)
{
    if (state == State::Bubble) {
        if (inArea(bubble, touch))
            askQuestion();
        return;
    }
    if (state == State::Question && chosen && inArea(chosen, touch))
        answer(chosen);
}

void WenTiGameInLevel5ObsControl::askQuestion()
{
    // State and touch change before the first fade, so a second tap can't start the chain twice.
    state = State::Talking;
    setTheTouchEnabled(false);
    playTheSound(kTapSound);
    auto offered = [this] {
        playTheSound(kTalkSound);
        callAfter(this, kTalkSeconds, [this] {
            for (engine::Node* node : answers)
                fade(node, true);
            // The answers fade in alongside the question for the same time, so one follow-up on
            // the question is enough to open both to touch.
            auto shown = [this] {
                state = State::Question;
                setTheTouchEnabled(true);
            };
            if (question)
                fade(question, true, engine::call(shown));
            else
                shown();
        });
    };
    if (bubble)
        fade(bubble, false, engine::call(offered));
    else
        offered();
}

void WenTiGameInLevel5ObsControl::answer(engine::Node* picked)
{
    state = State::Answering;
    setTheTouchEnabled(false);
    playTheSound(kTapSound);
    for (engine::Node* node : answers)
        fade(node, false);
    const bool right = picked->getTag() == kRightAnswer;
    // The result is captured by value because this runs after answer has returned, when the
    // question has faded out.
    auto next = [this, right] {
        if (right) {
            passTheGameCall();
            return;
        }
        auto back = [this] {
            auto offered = [this] {
                state = State::Bubble;
                setTheTouchEnabled(true);
            };
            if (bubble)
                fade(bubble, true, engine::call(offered));
            else
                offered();
        };
        // The hint fades in, stays for kHintSeconds and fades out before the bubble returns, so
        // the question can't be asked again while it shows.
        if (hint)
            hint->runAction(engine::sequence(engine::fadeIn(kFadeSeconds), engine::delayTime(kHintSeconds),
                engine::fadeOut(kFadeSeconds), engine::call(back)));
        else
            back();
    };
    if (question)
        fade(question, false, engine::call(next));
    else
        next();
}

void WenTiGameInLevel5ObsControl::passTheGameCall()
{
    // The flight is relative to the current position, so a second pass would carry the object
    // further.
    if (state == State::Solved)
        return;
    state = State::Solved;
    runAction(engine::moveBy(kFlightSeconds, kFlight));
    // The door is set off as the flight starts, not when it ends.
    if (auto* door = findSolid<WenTiGameTieMenInLevel5ObsControl>(doorName))
        door->tiemenBeEffect();
}
