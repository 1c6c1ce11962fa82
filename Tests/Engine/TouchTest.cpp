/*
 * Feeds queued touches and keys to the Director's event dispatcher and checks which listeners hear
 * them and in what order. The queue calls only store input; a step delivers it, so each test
 * alternates between the two. Listeners made by the fixture append to one shared log, which
 * therefore shows the order across listeners as well. They do no hit test of their own: what
 * decides who hears a touch is drawing order, claiming, swallowing and the state of listener and
 * node.
 */
#include "Core/Director.h"
#include "Input/EventDispatcher.h"
#include "Scene/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

class TouchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // One step is run before the test body, so the steps a test takes itself come after the
        // scene was started.
        scene = Scene::create();
        Director::instance().runWithScene(scene);
        Director::instance().step();
    }
    // The Director is a single instance shared by the tests, so it is reset to keep scenes and
    // listeners from one test out of the next.
    void TearDown() override { Director::instance().reset(); }
    EventDispatcher& input() { return Director::instance().getEventDispatcher(); }
    void step() { Director::instance().step(); }

    // A node with a listener that records what it hears into `events`.
    EventListenerTouchOneByOne* listen(Node* node, const std::string& label, bool claim, bool swallow)
    {
        auto* listener = EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(swallow);
        // The callbacks run after listen() has returned, so label and claim are captured by copy;
        // only the fixture is reached through a pointer. Tests may replace a callback on the
        // returned listener.
        listener->onTouchBegan = [=, this](Touch*) {
            events.push_back(label + " began");
            return claim;
        };
        listener->onTouchMoved = [=, this](Touch* t) {
            events.push_back(label + " moved " + std::to_string(int(t->getPreviousLocation().x)) + ">"
                + std::to_string(int(t->getLocation().x)));
        };
        listener->onTouchEnded = [=, this](Touch*) { events.push_back(label + " ended"); };
        listener->onTouchCancelled = [=, this](Touch*) { events.push_back(label + " cancelled"); };
        input().addEventListenerWithSceneGraphPriority(listener, node);
        return listener;
    }

    Scene* scene = nullptr;
    std::vector<std::string> events;
};

// The siblings share z-order 1, so the one added later is drawn on top and hears first. The child
// at -1 is drawn behind its parent and so comes last. No listener claims or swallows, which lets
// the touch reach all four.
TEST_F(TouchTest, FixedNegativeFirstThenTopmostDrawnNodeDown)
{
    auto* below = Node::create();
    auto* above = Node::create();
    auto* behindParent = Node::create();
    scene->addChild(below, 1);
    scene->addChild(above, 1);
    below->addChild(behindParent, -1);
    listen(below, "below", false, false);
    listen(above, "above", false, false);
    listen(behindParent, "behind", false, false);
    auto* fixed = EventListenerTouchOneByOne::create();
    fixed->onTouchBegan = [this](Touch*) {
        events.push_back("fixed began");
        return false;
    };
    input().addEventListenerWithFixedPriority(fixed, -1);

    input().queueTouchBegan(0, {10, 10});
    step();
    EXPECT_EQ(events, (std::vector<std::string>{"fixed began", "above began", "below began", "behind began"}));
    // This listener is tied to no node, so it does not go away with one and is taken off by hand.
    input().removeEventListener(fixed);
}

TEST_F(TouchTest, OnlyClaimersHearTheRestAndASwallowerStopsTheOthers)
{
    auto* a = Node::create();
    auto* b = Node::create();
    auto* c = Node::create();
    scene->addChild(a);
    scene->addChild(b);
    scene->addChild(c);
    listen(a, "a", true, false);
    listen(b, "b", true, true);
    listen(c, "c", false, false);
    input().queueTouchBegan(0, {0, 0});
    step();
    input().queueTouchEnded(0, {0, 0});
    step();
    // The topmost, c, declines and so hears no release. Then b claims and swallows, which keeps
    // even the beginning of the touch from a.
    EXPECT_EQ(events, (std::vector<std::string>{"c began", "b began", "b ended"}));
}

TEST_F(TouchTest, OneMovePerStepWithTheLastLocationAndTheReleaseInALaterStep)
{
    auto* node = Node::create();
    scene->addChild(node);
    listen(node, "n", true, true);
    input().queueTouchBegan(0, {0, 0});
    step();
    // Both moves fall into one step and are merged: the previous location is still 0 and the
    // current one 9, while 5 is not reported. The release at 12 is held back for the next step.
    input().queueTouchMoved(0, {5, 0});
    input().queueTouchMoved(0, {9, 0});
    input().queueTouchEnded(0, {12, 0});
    step();
    EXPECT_EQ(events, (std::vector<std::string>{"n began", "n moved 0>9"}));
    step();
    EXPECT_EQ(events.back(), "n ended");
}

TEST_F(TouchTest, ReleaseAdvancesThePreviousLocation)
{
    auto* node = Node::create();
    scene->addChild(node);
    auto* listener = listen(node, "n", true, true);
    Vec2 previous, location;
    listener->onTouchEnded = [&](Touch* t) { previous = t->getPreviousLocation(), location = t->getLocation(); };
    input().queueTouchBegan(0, {0, 0});
    step();
    input().queueTouchMoved(0, {4, 0});
    step();
    input().queueTouchEnded(0, {7, 0});
    step();
    // The previous location at the release is that of the last move, 4, and not the touch's start
    // at 0.
    EXPECT_EQ(previous, Vec2(4, 0));
    EXPECT_EQ(location, Vec2(7, 0));
}

TEST_F(TouchTest, DisabledListenerGetsNothingAndItsClaimDiesWithTheTouch)
{
    auto* node = Node::create();
    scene->addChild(node);
    auto* listener = listen(node, "n", true, true);
    input().queueTouchBegan(0, {0, 0});
    step();
    // Disabled while it holds a claim, the listener misses both the move and the release. Enabling
    // it again must not revive that claim, as the touch has ended by then.
    listener->setEnabled(false);
    input().queueTouchMoved(0, {3, 0});
    step();
    input().queueTouchEnded(0, {3, 0});
    step();
    listener->setEnabled(true);
    input().queueTouchMoved(0, {5, 0}); // A stray move of a finished touch reaches no one.
    step();
    EXPECT_EQ(events, (std::vector<std::string>{"n began"}));
    EXPECT_FALSE(listener->hasClaimed(make<Touch>(0, Vec2{})));
}

TEST_F(TouchTest, AListenerTakenOffDuringATouchHearsNothingOfALaterTouchWithTheSameId)
{
    auto* node = Node::create();
    scene->addChild(node);
    // Holds the listener between its removal and the second time it is added, when the dispatcher
    // no longer refers to it.
    RefPtr<EventListenerTouchOneByOne> listener(listen(node, "n", true, true));
    // It claims only touches that begin left of x = 50.
    listener->onTouchBegan = [this](Touch* t) {
        events.push_back("n began");
        return t->getLocation().x < 50;
    };
    input().queueTouchBegan(0, {0, 0});
    step();
    input().removeEventListener(listener.get());
    input().queueTouchEnded(0, {0, 0});
    step();
    input().addEventListenerWithSceneGraphPriority(listener.get(), node);
    // The mouse is always finger 0: the next press reuses the id, and this one the listener turns down.
    input().queueTouchBegan(0, {100, 0});
    step();
    input().queueTouchMoved(0, {110, 0});
    step();
    input().queueTouchEnded(0, {110, 0});
    step();
    // The second press, at x 100, is declined. If the claim from the first one had survived the
    // removal, the move and the release of the reused id 0 would be in the log too.
    EXPECT_EQ(events, (std::vector<std::string>{"n began", "n began"}));
}

TEST_F(TouchTest, ListenerSwitchedFromItsOwnHandlerTakesEffectAtOnce)
{
    auto* top = Node::create();
    auto* under = Node::create();
    scene->addChild(under);
    scene->addChild(top);
    auto* first = listen(top, "top", false, false);
    listen(under, "under", true, true);
    first->onTouchBegan = [&, first](Touch*) {
        events.push_back("top began");
        // Switching itself off does not stop the current touch, which goes on to the listener
        // below. The second touch no longer reaches the top one, so "top began" appears once.
        first->setEnabled(false);
        return false;
    };
    input().queueTouchBegan(0, {0, 0});
    step();
    input().queueTouchEnded(0, {0, 0});
    step();
    input().queueTouchBegan(1, {0, 0});
    step();
    EXPECT_EQ(events, (std::vector<std::string>{"top began", "under began", "under ended", "under began"}));
}

TEST_F(TouchTest, ListenersOfNodesOffStageOrPausedWait)
{
    // Without a parent the node has no other owner yet, so the test holds a reference until it
    // joins the scene.
    RefPtr<Node> held(Node::create());
    Node* node = held.get();
    listen(node, "n", true, true);
    input().queueTouchBegan(0, {0, 0});
    input().queueTouchEnded(0, {0, 0});
    // Two steps are needed, because a release is delivered in a later step than its beginning.
    // Touch 0 is then over before the node enters the scene.
    step();
    step();
    scene->addChild(node);
    node->pause();
    input().queueTouchBegan(1, {0, 0});
    step();
    EXPECT_TRUE(events.empty());
    node->resume();
    input().queueTouchBegan(2, {0, 0});
    step();
    EXPECT_EQ(events, (std::vector<std::string>{"n began"}));
}

TEST_F(TouchTest, HandlerMayRemoveItsOwnNode)
{
    auto* node = Node::create();
    scene->addChild(node);
    auto* listener = listen(node, "n", true, true);
    // The node leaves the scene while its own touch is being delivered, and the handler still
    // claims that touch. The release queued afterwards has to pass without the node.
    listener->onTouchBegan = [node](Touch*) {
        node->removeFromParent();
        return true;
    };
    input().queueTouchBegan(0, {0, 0});
    step();
    input().queueTouchEnded(0, {0, 0});
    step();
    EXPECT_TRUE(scene->getChildren().empty());
}

TEST_F(TouchTest, FocusLossCancelsEveryTouchAndReleasesEveryKey)
{
    auto* node = Node::create();
    scene->addChild(node);
    listen(node, "n", true, false);
    std::vector<KeyCode> released;
    auto* keys = EventListenerKeyboard::create();
    keys->onKeyReleased = [&](KeyCode k) { released.push_back(k); };
    input().addEventListenerWithSceneGraphPriority(keys, node);
    input().queueKeyPressed(KeyCode::A);
    input().queueTouchBegan(0, {0, 0});
    input().queueTouchBegan(1, {0, 0});
    step();
    // No release is queued for the two touches or the key. The loss of focus alone has to end
    // them, with one cancel for each claimed touch.
    input().queueFocusLost();
    step();
    EXPECT_EQ(std::count(events.begin(), events.end(), "n cancelled"), 2);
    EXPECT_EQ(released, (std::vector<KeyCode>{KeyCode::A}));
    EXPECT_EQ(input().getActiveTouchCount(), 0u);
}

} // namespace
