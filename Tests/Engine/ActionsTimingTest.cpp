/*
 * Checks when things happen: how many fixed steps an action lasts, what falls into which step, and
 * how time left over from a short piece passes to the next. A step is 1/60 s, so durations turn
 * into step counts that the tests compare exactly. Two rules run through the tables: nothing
 * advances inside the call that starts an action, and pieces without duration take up no time, so
 * many of them fit into one step. Durations that are not usable numbers count as zero.
 */
#include "ActionsTestFixture.h"

#include "Core/Log.h"

#include <cmath>
#include <functional>
#include <limits>

using namespace engine;
using engine::testing::ActionsTest;

namespace {

struct DurationCase {
    const char* name;
    std::function<Action*()> make;
    int steps; // ceil(seconds * 60), at least 1: nothing finishes in the call that starts it.
};

// Calls the factory once for each entry, so that every place in the sequence gets an action of its
// own; one action repeated in the list would have to share its running state.
std::vector<FiniteTimeAction*> copies(int count, const std::function<FiniteTimeAction*()>& piece)
{
    std::vector<FiniteTimeAction*> pieces;
    for (int i = 0; i < count; ++i)
        pieces.push_back(piece());
    return pieces;
}

} // namespace

TEST_F(ActionsTest, ActionsLastTheirDurationInWholeStepsWithoutDrift)
{
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInf = std::numeric_limits<float>::infinity();
    // Steps are rounded up once for the whole action, not for each piece. Four passes of 0.025 s
    // make 0.1 s and so 6 steps, where rounding each pass up to 2 steps would give 8. The nested
    // repeat is 5 * (0.25 + 2 * 0.125) = 2.5 s, or 150 steps.
    const DurationCase cases[] = {
        {"delay 2.5 s", [] { return delayTime(2.5f); }, 150},
        {"delay 0", [] { return delayTime(0); }, 1},
        {"delay 0.1 s", [] { return delayTime(0.1f); }, 6},
        {"delay of one step", [] { return delayTime(1.f / 60); }, 1},
        // As a float this is a hair longer than 241 float steps; only the slack ends it on time.
        {"delay of 241 steps", [] { return delayTime(241 / 60.f); }, 241},
        {"move of 0 s",
            [] {
                return moveBy(0, {10, 0});
            },
            1},
        {"instant",
            [] {
                return place({1, 2});
            },
            1},
        {"eased move of 2.5 s",
            [] {
                // Easing bends the motion inside the duration but must not change the duration
                // itself.
                return easeBounceOut(moveTo(2.5f, {5, 5}));
            },
            150},
        // Pieces of a step and a half: carried left-overs keep the sum at 9 steps, not 12.
        {"six delays of 0.025 s", [] { return sequence(copies(6, [] { return delayTime(0.025f); })); }, 9},
        {"fifty delays of 0.05 s", [] { return sequence(copies(50, [] { return delayTime(0.05f); })); }, 150},
        {"150 one-step delays", [] { return sequence(copies(150, [] { return delayTime(1.f / 60); })); }, 150},
        {"thirty instants", [] { return sequence(copies(30, [] { return show(); })); }, 1},
        {"empty sequence", [] { return sequence(std::vector<FiniteTimeAction*>{}); }, 1},
        {"spawn lasts its longest piece", [] { return spawn(delayTime(1), delayTime(2.5f), show()); }, 150},
        {"repeat 5 x 0.5 s", [] { return repeat(delayTime(0.5f), 5); }, 150},
        {"repeat 4 x 0.025 s", [] { return repeat(delayTime(0.025f), 4); }, 6},
        {"repeat of an instant", [] { return repeat(show(), 40); }, 1},
        {"repeat 0 times", [] { return repeat(delayTime(5), 0); }, 1},
        {"nested repeats", [] { return repeat(sequence(delayTime(0.25f), repeat(delayTime(0.125f), 2)), 5); }, 150},
        {"NaN duration", [kNaN] { return delayTime(kNaN); }, 1},
        {"infinite duration",
            [kInf] {
                // Treated as a move of 0 s, it ends after one step instead of running for ever.
                return moveBy(kInf, {1, 1});
            },
            1},
        {"negative duration", [] { return fadeOut(-3); }, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        node->runAction(c.make());
        // Returning idle also readies the shared node for the next row. An action that never ends
        // shows up as -1 after 1000 steps, so a wrong row cannot hang the test.
        EXPECT_EQ(stepsUntilIdle(), c.steps);
    }
}

TEST_F(ActionsTest, NothingAdvancesInTheCallThatStartsIt)
{
    struct StartCase {
        const char* name;
        std::function<Action*()> make;
        // Asked twice, right after runAction and again one step later, so it must look only at the
        // node and change nothing.
        std::function<bool(Node*)> changed;
    };
    const StartCase cases[] = {
        {"place",
            [] {
                return place({7, 0});
            },
            [](Node* n) { return n->getPositionX() == 7; }},
        {"move of 0 s",
            [] {
                return moveBy(0, {7, 0});
            },
            [](Node* n) { return n->getPositionX() == 7; }},
        {"move-to of 0 s",
            [] {
                return moveTo(0, {7, 0});
            },
            [](Node* n) { return n->getPositionX() == 7; }},
        {"fade of 0 s", [] { return fadeTo(0, 7); }, [](Node* n) { return n->getOpacity() == 7; }},
        {"hide", [] { return hide(); }, [](Node* n) { return !n->isVisible(); }},
        {"sequence of instants",
            [] {
                return sequence(place({7, 0}), hide());
            },
            [](Node* n) { return n->getPositionX() == 7 && !n->isVisible(); }},
        {"repeat for ever of an instant", [] { return repeatForever(rotateBy(0, 7)); },
            [](Node* n) { return n->getRotation() == 7; }},
        {"remove-self", [] { return removeSelf(); }, [](Node* n) { return n->getParent() == nullptr; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets a fresh node, because a place, hide or fade left over from the row before
        // could make changed() true too early.
        node->removeFromParent();
        node = Node::create();
        RefPtr<Node> hold(node); // remove-self would otherwise destroy it
        scene->addChild(node);
        node->runAction(c.make());
        EXPECT_FALSE(c.changed(node)) << "changed inside runAction";
        steps(1);
        // The endless repeat must read exactly 7 here: a body without duration gets one pass a
        // step, and a second pass would make it 14.
        EXPECT_TRUE(c.changed(node)) << "not changed in the next step";
    }
}

TEST_F(ActionsTest, SequenceRunsEveryShortPieceInOrderWithItsEndAndStop)
{
    // Far shorter than a step, all of it lands in the first step; nothing may be skipped on the way.
    node->runAction(sequence(journalAction("a", 0), note("call 1"), journalAction("b", 0.001f), note("call 2"),
        journalAction("c", 0.002f), journalAction("d", 0.5f), note("call 3")));
    // The first piece has 0 s and still does not end inside runAction.
    EXPECT_TRUE(journal == std::vector<std::string>{"a start"}) << "only the first piece starts with the chain";
    steps(1);
    // The pieces up to "c" use 0.003 s of the step's 0.0167 s, and "d" starts with the remaining
    // 0.0137 s. Each piece has to end and stop before the next one starts, even when it is far
    // shorter than a step.
    const std::vector<std::string> firstStep = {"a start", "a end", "a stop", "call 1", "b start", "b end", "b stop",
        "call 2", "c start", "c end", "c stop", "d start"};
    EXPECT_EQ(journal, firstStep);
    // 0.503 s in all: done in step 31, whose left-over is what d may not take.
    steps(29);
    // 30 steps are 0.5 s, just short of the 0.503 s in all, so no line may have been added yet.
    EXPECT_EQ(journal.size(), firstStep.size());
    steps(1);
    // The three new lines are "d end", "d stop" and "call 3". The size is asserted because the
    // checks below index from the back.
    ASSERT_EQ(journal.size(), firstStep.size() + 3);
    EXPECT_EQ(journal.back(), "call 3");
    EXPECT_EQ(journal[journal.size() - 3], "d end");
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionsTest, ManyZeroDurationPiecesAllRunOnceInOneStep)
{
    std::vector<int> order;
    std::vector<FiniteTimeAction*> pieces;
    for (int i = 0; i < 300; ++i) {
        // The index is copied into the callback, but the list is only referred to, so it must live
        // until the sequence has run.
        pieces.push_back(call([&order, i] { order.push_back(i); }));
        pieces.push_back(moveBy(0, {1, 0}));
        pieces.push_back(delayTime(0));
    }
    node->runAction(sequence(pieces));
    steps(1);
    // Stops the test on a wrong count, since the loop below reads 300 entries.
    ASSERT_EQ(order.size(), 300u);
    for (int i = 0; i < 300; ++i)
        EXPECT_EQ(order[i], i);
    // A move of 0 s still applies its whole offset, so 300 moves of 1 add up to 300.
    EXPECT_EQ(node->getPositionX(), 300);
    steps(3);
    EXPECT_EQ(order.size(), 300u) << "instants fire exactly once";
}

TEST_F(ActionsTest, RepeatCarriesItsLeftOverAndRepeatForEverHandlesTimelessBodies)
{
    struct RepeatCase {
        const char* name;
        std::function<Action*(int*)> make;
        // Calls counted after each of the first 13 steps.
        std::vector<int> counts;
    };
    // The callback writes through the pointer at every call, so the int has to live as long as the
    // action can still be stepped.
    auto counter = [](int* count) { return call([count] { ++*count; }); };
    // Left-over time goes into the next pass, so calls do not drift. With passes of 0.0125 s, step
    // k has seen k * 4/3 passes rounded down: 1, 2, 4, 5, 6, 8. Starting each pass on a new step
    // would give only 1, 2, 3.
    const RepeatCase cases[] = {
        // Calls fall at 0, 0.1 and 0.2 s: the first step, and the steps that reach 0.1 and 0.2 s.
        {"call then 0.1 s, for ever", [&](int* n) { return repeatForever(sequence(counter(n), delayTime(0.1f))); },
            {1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 3, 3}},
        {"call then 0.1 s, three times", [&](int* n) { return repeat(sequence(counter(n), delayTime(0.1f)), 3); },
            {1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 3, 3}},
        {"0.1 s then call, for ever", [&](int* n) { return repeatForever(sequence(delayTime(0.1f), counter(n))); },
            {0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 2, 2}},
        {"pieces of 0 s only, for ever: one pass a step",
            [&](int* n) { return repeatForever(sequence(counter(n), delayTime(0), counter(n))); },
            {2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26}},
        {"a call alone, for ever", [&](int* n) { return repeatForever(counter(n)); },
            {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
        // Two passes of 0.0125 s fit into a step of 1/60 s: the count runs at 4 calls a 3 steps.
        {"passes shorter than a step", [&](int* n) { return repeatForever(sequence(delayTime(0.0125f), counter(n))); },
            {1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, 16, 17}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An endless action from the row before still points at that row's count, which is gone,
        // so it must be stopped before the next step.
        node->stopAllActions();
        int count = 0;
        node->runAction(c.make(&count));
        std::vector<int> seen;
        for (size_t i = 0; i < c.counts.size(); ++i) {
            steps(1);
            seen.push_back(count);
        }
        // The whole history is compared, not just the last count, so a call that comes a step
        // early or late fails even if the total is right.
        EXPECT_EQ(seen, c.counts);
    }
}

TEST_F(ActionsTest, BadDurationsBecomeZeroAndAreLoggedOnce)
{
    int lines = 0;
    // The sink refers to a local counter, so it is taken out again as soon as both actions are
    // built.
    setLogSink([&](LogKind, const std::string& line) {
        if (line.find("duration") != std::string::npos)
            ++lines;
    });
    auto* bad = delayTime(std::numeric_limits<float>::quiet_NaN());
    auto* worse = moveBy(-std::numeric_limits<float>::infinity(), {1, 0});
    setLogSink(nullptr);
    EXPECT_EQ(bad->getDuration(), 0);
    EXPECT_EQ(worse->getDuration(), 0);
    // Two bad durations were given, yet no more than one line may come of them.
    EXPECT_LE(lines, 1);
    // A sum too big for a float stays finite.
    EXPECT_TRUE(std::isfinite(repeat(delayTime(3e38f), 1000)->getDuration()));
    // The largest float is about 3.4e38, so a plain sum of 6e38 would become infinite; the total
    // has to be held below that.
    EXPECT_TRUE(std::isfinite(sequence(delayTime(3e38f), delayTime(3e38f))->getDuration()));
}
