/*
 * Checks what becomes of actions when something happens around them: a callback removes the node
 * or stops its actions, code stops them by tag, or the node is off stage or paused. Each test puts
 * actions on nodes, advances the engine by a known number of steps and compares the journal, the
 * node or a counter with what should be there. Starting and advancing are separate: an action may
 * start inside runAction, or when its node enters or resumes, but its first update comes with a
 * later step. Actions defined inside a test take the same path as the engine's own.
 */
#include "ActionsTestFixture.h"

#include <functional>

using namespace engine;
using engine::testing::ActionsTest;

namespace {

// Steps in one second of engine time, so steps(kSecond / 2) brings a 1 s action to its middle.
constexpr int kSecond = 60;

// Reports its own destruction by writing through the pointer, so the flag must outlive the node.
struct Mortal : Node {
    explicit Mortal(bool* dead)
        : dead(dead)
    { }
    ~Mortal() override { *dead = true; }
    bool* dead;
};

} // namespace

TEST_F(ActionsTest, CallbacksMayRemoveTheNodeStopItsActionsOrStartNewOnes)
{
    struct CallbackCase {
        const char* name;
        // Builds the action on the node; the callback under test is followed by a note "after".
        std::function<Action*(ActionsTest&, Node*)> make;
        std::vector<std::string> journal; // after three steps
        // False means destroyed within the three steps, not merely taken off the scene.
        bool nodeSurvives;
    };
    const CallbackCase cases[] = {
        {"remove the node mid-sequence",
            [](ActionsTest& t, Node* n) {
                // The 0 s piece starts inside runAction, then ends and stops in the first step,
                // where the call removes the node. The sequence goes with it, so "after" is never
                // written.
                return sequence(t.journalAction("a", 0), call([n] { n->removeFromParent(); }), t.note("after"));
            },
            {"a start", "a end", "a stop"}, false},
        {"remove-self mid-sequence, the sequence inside a repeat for ever",
            [](ActionsTest& t, Node*) {
                // The 1 s piece is still running when its sibling removes the node. It gets a stop
                // but no end, and neither the rest of the sequence nor another pass of the repeat
                // follows.
                return repeatForever(
                    sequence(t.note("before"), spawn(t.journalAction("a", 1), removeSelf()), t.note("after")));
            },
            {"before", "a start", "a stop"}, false},
        {"stop all actions of the node",
            [](ActionsTest& t, Node* n) { return sequence(call([n] { n->stopAllActions(); }), t.note("after")); }, {},
            true},
        {"stop all inside a spawn stops the running sibling",
            [](ActionsTest& t, Node* n) {
                // The stop comes from inside the spawn that is being advanced. The sibling is told
                // to stop, has no "a end" because it never reached t = 1, and the outer sequence
                // goes no further.
                return sequence(spawn(t.journalAction("a", 1), call([n] { n->stopAllActions(); })), t.note("after"));
            },
            {"a start", "a stop"}, true},
        {"start a new action, which waits for the next step",
            [](ActionsTest& t, Node* n) {
                // The running sequence is not disturbed by the addition: it writes "after" in the
                // same step, and "new" follows one step later.
                return sequence(call([&t, n] {
                    n->runAction(sequence(t.note("new"), place({5, 5})));
                }),
                    t.note("after"));
            },
            {"after", "new"}, true},
        {"a callback that asks for the node is handed its own",
            [](ActionsTest& t, Node* n) {
                return sequence(delayTime(0),
                    call([&t, n](Node* self) { t.journal.push_back(self == n ? "own node" : "another node"); }));
            },
            {"own node"}, true},
        {"stop all, then start afresh",
            [](ActionsTest& t, Node* n) {
                // The stop covers the repeat that is making this call, but not the action run
                // right after it. "fresh" therefore appears once: a surviving repeat would write
                // it again on its next pass.
                return repeatForever(sequence(call([&t, n] {
                    n->stopAllActions();
                    n->runAction(t.note("fresh"));
                }),
                    t.note("after")));
            },
            {"fresh"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        bool dead = false;
        auto* mortal = make<Mortal>(&dead);
        scene->addChild(mortal);
        mortal->runAction(c.make(*this, mortal));
        // The first step fires the callback, the second advances whatever the callback started,
        // and the third would show anything that wrongly carries on.
        steps(3);
        EXPECT_EQ(journal, c.journal);
        EXPECT_EQ(dead, !c.nodeSurvives);
        // The pointer dangles once the node is destroyed, so it is used only while the flag is
        // still false.
        if (!dead) {
            EXPECT_EQ(mortal->getNumberOfRunningActions(), 0u);
            mortal->removeFromParent();
        }
    }
}

TEST_F(ActionsTest, StoppingCallsStopOnTheActionAndItsRunningPieceOnly)
{
    auto* child = Node::create();
    node->addChild(child);
    auto* chain = sequence(journalAction("a", 0.1f), journalAction("b", 1), journalAction("c", 1));
    // The tag belongs to the whole sequence; its pieces are reached only through it.
    chain->setTag(7);
    node->runAction(chain);
    child->runAction(journalAction("child", 1));
    // Ten steps are about 0.17 s: "a" took the first six, "b" is under way and "c" has not begun.
    // That is why "b stop" is the only line expected below.
    steps(10);
    journal.clear();

    node->stopActionByTag(7);
    EXPECT_EQ(journal, std::vector<std::string>{"b stop"}) << "only the piece under way is stopped";
    EXPECT_EQ(node->getActionByTag(7), nullptr);
    EXPECT_EQ(child->getNumberOfRunningActions(), 1u) << "a node's actions are its own, not its children's";

    node->runAction(repeat(journalAction("r", 1), 3));
    // One step leaves the repeat inside its first 1 s pass, with two passes that never start and
    // so are never stopped.
    steps(1);
    journal.clear();
    node->stopAllActions();
    EXPECT_EQ(journal, std::vector<std::string>{"r stop"});
    EXPECT_EQ(child->getNumberOfRunningActions(), 1u);

    journal.clear();
    // The child's 1 s action has had only 11 steps, so it is still running when its parent leaves
    // the scene.
    node->removeFromParent();
    EXPECT_EQ(journal, std::vector<std::string>{"child stop"}) << "removal with clean-up cancels the subtree";
}

TEST_F(ActionsTest, GameDefinedIntervalActionsSeeTimeFromStartToOne)
{
    // Shaped like a game's own action: built in two steps, with its own start, update and stop.
    class Sway : public ActionInterval {
    public:
        bool initWithDuration(float seconds, float reach)
        {
            if (!ActionInterval::initWithDuration(seconds))
                return false;
            this->reach = reach;
            return true;
        }
        void startWithTarget(Node* t) override
        {
            // This class never sets target itself, so the base call has to run before update or
            // stop can use it.
            ActionInterval::startWithTarget(t);
            home = t->getPosition();
        }
        void update(float t) override
        {
            times.push_back(t);
            target->setPosition(home + Vec2{reach * t, 0});
        }
        void stop() override
        {
            // The position is put back while target is still in hand, before the base class does
            // its own stopping.
            target->setPosition(home);
            ++stops;
            ActionInterval::stop();
        }
        std::vector<float> times;
        int stops = 0;

    private:
        Vec2 home;
        float reach = 0;
    };

    auto* sway = new Sway;
    ASSERT_TRUE(sway->initWithDuration(0.1f, 10));
    sway->autorelease();
    // Keeps the action alive after the node is done with it, since times and stops are read at the
    // end.
    RefPtr<Sway> hold(sway);
    node->setPosition(3, 3);
    node->runAction(sway);
    EXPECT_TRUE(sway->times.empty());
    // 0.1 s is six steps, so five of them give t = 5/6 and x = 3 + 10 * 5/6, about 11.33.
    steps(5);
    EXPECT_NEAR(node->getPositionX(), 3 + 10 * 5 / 6.f, 1e-3);
    // The sixth step calls update with 1, which moves the node to x = 13, and then stop, which
    // takes it home to 3. Only the home position can be seen afterwards.
    steps(1);
    const std::vector<float> expected = {1 / 6.f, 2 / 6.f, 3 / 6.f, 4 / 6.f, 5 / 6.f, 1};
    ASSERT_EQ(sway->times.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(sway->times[i], expected[i], 1e-5);
    // The last fraction must be exactly 1, not merely close, because actions may test for t == 1
    // as JournalAction does.
    EXPECT_EQ(sway->times.back(), 1);
    EXPECT_EQ(sway->stops, 1);
    EXPECT_EQ(node->getPosition(), Vec2(3, 3));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);

    // Game-defined instants fire once, in the step after they start.
    class Mark : public ActionInstant {
    public:
        explicit Mark(int* count)
            : count(count)
        { }
        void update(float) override { ++*count; }
        int* count;
    };
    int marks = 0;
    node->runAction(sequence(make<Mark>(&marks), delayTime(0.05f), make<Mark>(&marks)));
    EXPECT_EQ(marks, 0);
    steps(1);
    EXPECT_EQ(marks, 1);
    // The 0.05 s delay lasts three steps, so the second mark falls in step 3; going on to step 6
    // shows that neither fires again.
    steps(5);
    EXPECT_EQ(marks, 2);
}

TEST_F(ActionsTest, ActionsOnANodeOffStageWaitUntilItEnters)
{
    auto* later = Node::create();
    RefPtr<Node> hold(later);
    later->setPosition(0, 0);
    later->runAction(sequence(delayTime(0.1f), moveBy(0, {4, 0})));
    // Longer than the 0.1 s delay, so time counted off stage would let the move happen as soon as
    // the node enters.
    steps(10);
    EXPECT_EQ(later->getPositionX(), 0);
    scene->addChild(later);
    steps(5);
    EXPECT_EQ(later->getPositionX(), 0);
    steps(1);
    EXPECT_EQ(later->getPositionX(), 4);
}

TEST_F(ActionsTest, AnActionRunBeforeItsNodeEntersReadsItsStartWhenItEnters)
{
    // Each action is run on a node off stage, the node is then placed, turned or faded, and only then added:
    // halfway and at the end the action goes from where the node entered, not from where it was run.
    struct EnterCase {
        const char* name;
        std::function<Action*()> make;
        std::function<void(Node*)> setUp;
        // Gives position, angle, opacity or scale as a float, so that one loop can check every
        // kind of action.
        std::function<float(Node*)> read;
        float halfway;
        float end;
    };
    const EnterCase cases[] = {
        {"move-to",
            [] {
                return moveTo(1, {100, 0});
            },
            [](Node* n) { n->setPosition(50, 0); }, [](Node* n) { return n->getPositionX(); }, 75, 100},
        {"move-to as a sequence's first piece",
            [] {
                return sequence(moveTo(1, {100, 0}), delayTime(0));
            },
            [](Node* n) { n->setPosition(50, 0); }, [](Node* n) { return n->getPositionX(); }, 75, 100},
        {"eased move-to",
            [] {
                // A rate of 1 leaves the timing linear, so the halfway value is the same 75 as
                // without easing.
                return easeInOut(moveTo(1, {100, 0}), 1);
            },
            [](Node* n) { n->setPosition(50, 0); }, [](Node* n) { return n->getPositionX(); }, 75, 100},
        {"rotate-to", [] { return rotateTo(1, 90); }, [](Node* n) { n->setRotation(170); },
            [](Node* n) { return n->getRotation(); }, 130, 90},
        {"fade-to", [] { return fadeTo(1, 0); }, [](Node* n) { n->setOpacity(100); },
            [](Node* n) { return static_cast<float>(n->getOpacity()); }, 50, 0},
        {"scale-to", [] { return scaleTo(1, 1); }, [](Node* n) { n->setScale(3); },
            [](Node* n) { return n->getScaleX(); }, 2, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* later = Node::create();
        RefPtr<Node> hold(later);
        later->runAction(c.make());
        steps(3);
        c.setUp(later);
        scene->addChild(later);
        // Entering starts it; it first advances in the next step.
        EXPECT_EQ(later->getNumberOfRunningActions(), 1u);
        steps(kSecond / 2);
        // Read on entering, a move from 50 to 100 is at 75 here; read at runAction, where x was
        // still 0, it would differ.
        EXPECT_NEAR(c.read(later), c.halfway, 1.5f);
        // One step more than the second half needs, so the action has surely finished before the
        // exact comparison.
        steps(kSecond / 2 + 1);
        EXPECT_EQ(c.read(later), c.end);
        later->removeFromParent();
    }
}

TEST_F(ActionsTest, AnActionOffStageBeginsOnlyWhenItsNodeRunsAndOneStoppedBeforeThatNeverBegan)
{
    auto* later = Node::create();
    RefPtr<Node> hold(later);
    later->runAction(journalAction("waits", 0.1f));
    later->pause();
    steps(2);
    EXPECT_TRUE(journal.empty());
    scene->addChild(later);
    steps(2);
    EXPECT_TRUE(journal.empty()) << "a paused node that enters still waits";
    later->resume();
    // Resuming starts the action at once, with no step in between.
    EXPECT_EQ(journal, std::vector<std::string>{"waits start"});
    steps(7);
    EXPECT_EQ(journal, (std::vector<std::string>{"waits start", "waits end", "waits stop"}));

    journal.clear();
    auto* never = Node::create();
    RefPtr<Node> holdNever(never);
    never->runAction(journalAction("never", 0.1f));
    // An action that never started has nothing to stop, so not even "never stop" is written.
    never->stopAllActions();
    scene->addChild(never);
    steps(10);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(never->getNumberOfRunningActions(), 0u);
}
