/*
 * Checks when node and plain-object timers fire by advancing the director a counted number of
 * steps and comparing counters. The expected counts rest on a step of 1/60 second, so 30 steps
 * make half a second. Callbacks capture the test's locals by reference, and TearDown resets the
 * director after each test. The later tests follow what pausing, hiding and removing a node do to
 * its timers, updates, actions and touch listeners.
 */
#include "Actions/Actions.h"
#include "Core/Director.h"
#include "Input/EventDispatcher.h"
#include "Scene/Scene.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class SchedulerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        scene = Scene::create();
        Director::instance().runWithScene(scene);
        // Taken before the test body, so the steps a test counts start with the scene already
        // running.
        Director::instance().step();
    }
    void TearDown() override { Director::instance().reset(); }
    void steps(int n)
    {
        for (int i = 0; i < n; ++i)
            Director::instance().step();
    }

    Scene* scene = nullptr;
};

TEST_F(SchedulerTest, TimerFirstFiresOneIntervalLaterAndAtMostOnceAStep)
{
    auto* node = Node::create();
    scene->addChild(node);
    int fired = 0;
    node->schedule([&](float) { ++fired; }, "tick", 0.5f);
    // 29 steps are about 0.483 s, just short of the interval; the thirtieth reaches 0.5 s.
    steps(29);
    EXPECT_EQ(fired, 0);
    steps(1);
    EXPECT_EQ(fired, 1);
    steps(30);
    EXPECT_EQ(fired, 2);

    int everyStep = 0;
    // About 16 such intervals fit into one step, yet the missed ones are not made up: 10 steps
    // give 10 calls.
    node->schedule([&](float) { ++everyStep; }, "fast", 0.001f);
    steps(10);
    EXPECT_EQ(everyStep, 10) << "an interval shorter than a step fires once a step";
}

TEST_F(SchedulerTest, SchedulingARunningTimerAgainKeepsOne)
{
    auto* node = Node::create();
    scene->addChild(node);
    int fired = 0;
    node->schedule([&](float) { ++fired; }, "tick", 0);
    // The same key on the same node does not add a second timer, so 3 steps give 3 calls and not
    // 6.
    node->schedule([&](float) { ++fired; }, "tick", 0);
    node->scheduleUpdate();
    node->scheduleUpdate();
    steps(3);
    EXPECT_EQ(fired, 3);
}

TEST_F(SchedulerTest, CallbacksMayUnscheduleThemselves)
{
    auto* node = Node::create();
    scene->addChild(node);
    int fired = 0;
    node->schedule(
        [&](float) {
            ++fired;
            // Removes the timer from inside its own callback, while the scheduler is running it.
            // With interval 0 it would otherwise fire in all 5 steps.
            node->unschedule("once");
        },
        "once", 0);
    steps(5);
    EXPECT_EQ(fired, 1);
}

TEST_F(SchedulerTest, TimersOfANodeOffStageWaitUntilItEnters)
{
    // No parent holds the node yet, so the RefPtr keeps it alive through the steps off stage.
    RefPtr<Node> node(Node::create());
    int fired = 0;
    node->scheduleOnce([&](float) { ++fired; }, 0.1f, "later");
    // 20 steps are 0.33 s, over three times the delay, so only being off stage holds the timer
    // back. The 6 steps after entering make up the 0.1 s.
    steps(20);
    EXPECT_EQ(fired, 0);
    scene->addChild(node.get());
    steps(6);
    EXPECT_EQ(fired, 1);
}

TEST_F(SchedulerTest, PauseStopsTheNodesTimersButNotItsChildren)
{
    auto* parent = Node::create();
    auto* child = Node::create();
    parent->addChild(child);
    scene->addChild(parent);
    int parentTicks = 0, childTicks = 0;
    // Both timers use the key "t", which shows that keys are kept apart per node.
    parent->schedule([&](float) { ++parentTicks; }, "t", 0);
    child->schedule([&](float) { ++childTicks; }, "t", 0);
    parent->pause();
    steps(3);
    EXPECT_EQ(parentTicks, 0);
    EXPECT_EQ(childTicks, 3);
    parent->resume();
    steps(1);
    EXPECT_EQ(parentTicks, 1);
}

TEST_F(SchedulerTest, PlainObjectsCanOwnTimers)
{
    int owner = 0;
    int fired = 0;
    // The address of owner serves as the timer's identity; its value plays no part. 120 steps are
    // 2 s, hence two calls.
    Director::instance().getScheduler().schedule(
        &owner, "clock", [&](float) { ++fired; }, 1.0f);
    steps(120);
    EXPECT_EQ(fired, 2);
    // Must run before the test returns, because the timer refers to locals by address and by
    // reference.
    Director::instance().getScheduler().unscheduleAll(&owner);
}

TEST_F(SchedulerTest, RemovalWithCleanupCancelsTheWholeSubtree)
{
    auto* parent = Node::create();
    auto* child = Node::create();
    parent->addChild(child);
    scene->addChild(parent);
    // Holds the child while it moves from one parent to the other.
    RefPtr<Node> keep(child);
    int ticks = 0;
    child->schedule([&](float) { ++ticks; }, "t", 0);
    parent->removeFromParent();
    // Detached without clean-up, so the lost timer can only be the work of the parent's removal
    // above. Back on the scene, a surviving timer would tick 3 times.
    child->removeFromParentAndCleanup(false);
    scene->addChild(child);
    steps(3);
    EXPECT_EQ(ticks, 0);
}

// Whatever a node runs, it runs while hidden, and a removal with clean-up ends it for the whole subtree.
TEST_F(SchedulerTest, HiddenNodesRunEverythingAndCleanUpEndsItForTheSubtree)
{
    struct Ticking : Node {
        // Counts through a pointer into the test's locals, which must be set before the first
        // update runs.
        void update(float) override { ++*updates; }
        int* updates = nullptr;
    };
    auto* parent = Node::create();
    auto* child = make<Ticking>();
    parent->addChild(child);
    scene->addChild(parent);
    RefPtr<Node> keep(child);
    int updates = 0, timers = 0, actions = 0, touches = 0;
    child->updates = &updates;
    child->scheduleUpdate();
    child->schedule([&](float) { ++timers; }, "t", 0);
    // A zero delay followed by the call makes one round per step, so the action count keeps pace
    // with the updates.
    child->runAction(repeatForever(sequence(delayTime(0), call([&] { ++actions; }))));
    auto* listener = EventListenerTouchOneByOne::create();
    // Counts the touch, then returns false so that the listener does not claim it.
    listener->onTouchBegan = [&](Touch*) { return ++touches, false; };
    Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, child);
    // Uses up two steps, which the expected counts include: 3 + 2 = 5.
    auto touch = [] {
        auto& input = Director::instance().getEventDispatcher();
        input.queueTouchBegan(0, {});
        input.queueTouchEnded(0, {});
        Director::instance().step();
        Director::instance().step();
    };

    parent->setVisible(false);
    child->setVisible(false);
    steps(3);
    touch();
    EXPECT_EQ(updates, 5);
    EXPECT_EQ(timers, 5);
    EXPECT_EQ(actions, 5);
    EXPECT_EQ(touches, 1) << "a plain listener ignores visibility";

    parent->removeFromParent();
    child->removeFromParentAndCleanup(false);
    scene->addChild(child);
    // Five more steps and another touch pass with the child back on stage, yet no counter moves:
    // the listener went with the rest.
    steps(3);
    touch();
    EXPECT_EQ(updates, 5);
    EXPECT_EQ(timers, 5);
    EXPECT_EQ(actions, 5);
    EXPECT_EQ(touches, 1);
    EXPECT_EQ(child->getNumberOfRunningActions(), 0u);
}

} // namespace
