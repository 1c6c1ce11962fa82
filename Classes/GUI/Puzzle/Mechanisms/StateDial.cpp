/*
 * Counts taps round the ring, turns the picture to the new state's angle and hands over to a
 * judgement. A tap passes through nextState and setState; the caller's callback can then use judge
 * to compare the state with the target.
 */
#include "GUI/Puzzle/Mechanisms/StateDial.h"

#include "Actions/Actions.h"
#include "GUI/Puzzle/Mechanisms/ActionTags.h"
#include "GUI/Puzzle/Obstacles/BaseObsControl.h"
#include "Scene/Node.h"

// With four angles, state 3 gives 4, and state 4 gives 5, which comes down to 1.
int StateDial::nextState(int state) const
{
    int next = state + 1;
    while (next > count())
        next -= count();
    return next;
}

float StateDial::angleOf(int state) const
{
    if (state < 1 || state > count())
        return rule.otherAngle;
    return rule.angles[static_cast<size_t>(state - 1)];
}

void StateDial::setState(int state, engine::Node* picture, std::function<void()> judged, statedial::Turn turn)
{
    // Stored before the turn begins, so a tap during the turn counts on from the new state.
    current = state;
    if (picture && turn == statedial::Turn::Animated) {
        // Each turn keeps its own judgement: a tap during a turn starts the next one beside it, as the
        // beams that stay touchable while they turn do.
        engine::Action* turn = picture->runAction(engine::sequence(
            engine::rotateTo(statedial::kTurnSeconds, angleOf(state)), engine::call([judged = std::move(judged)] {
                if (judged)
                    judged();
            })));
        turn->setTag(ACTION_TAG_DIAL_STATE_TURN);
        return;
    }
    if (picture)
        picture->setRotation(angleOf(state));
    if (judged)
        judged();
}

void StateDial::tap(BaseObsControl& owner, engine::Node* picture, std::function<void()> judged)
{
    // Must come before setState: a turn at once judges inside that call, and a touch switched off
    // afterwards would undo what judge switched on.
    if (rule.touch == statedial::TouchWhileTurning::Off)
        owner.setTheTouchEnabled(false);
    setState(nextState(current), picture, std::move(judged), rule.turn);
}

void StateDial::judge(BaseObsControl& owner, const std::function<void()>& solved) const
{
    if (atTarget()) {
        if (solved)
            solved();
        return;
    }
    owner.setTheTouchEnabled(true);
}
