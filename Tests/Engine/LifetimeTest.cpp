/*
 * Checks how long engine objects live and in what order one Director step does its work. The
 * fixture puts a scene on stage; the tests attach nodes and call step(), after which the pool has
 * let go of freshly made objects and only parents or other holders keep them alive. Deaths and
 * calls are recorded through pointers to locals of the test, so whatever writes to those locals
 * must be gone before the test returns. The notification tests need no stage, but they share one
 * Notifications instance and therefore take their observers out again.
 */
#include "Actions/Actions.h"
#include "Core/Director.h"
#include "Core/Notifications.h"
#include "Input/EventDispatcher.h"
#include "Scene/Scene.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

using namespace engine;

namespace {

// Counts its own destruction through a borrowed pointer, so the counter has to outlive the node.
struct Probe : Node {
    explicit Probe(int* deaths)
        : deaths(deaths)
    { }
    ~Probe() override { ++*deaths; }
    int* deaths;
};

class LifetimeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The tests take this scene to be on stage already, so the step belongs to the setup.
        // Without it, nodes added in a test body might join a scene that has not entered yet.
        scene = Scene::create();
        Director::instance().runWithScene(scene);
        Director::instance().step();
    }
    // Runs after the test body has returned and its locals are gone. A test whose scene still
    // writes to a local on exit or destruction must therefore call reset() itself, before it ends.
    void TearDown() override { Director::instance().reset(); }

    // Borrowed: the director keeps the scene alive. Once a test has replaced the scene and
    // stepped, this pointer must not be used.
    Scene* scene = nullptr;
};

TEST_F(LifetimeTest, NewNodeLivesUntilTheStepEndsAndCanChangeParents)
{
    int deaths = 0;
    auto* node = make<Probe>(&deaths);
    auto* a = Node::create();
    auto* b = Node::create();
    scene->addChild(a);
    scene->addChild(b);
    a->addChild(node);
    // Between this call and the next addChild no parent holds the node; only the pool's reference
    // keeps it alive. A step placed between the two would destroy it.
    node->removeFromParentAndCleanup(false);
    b->addChild(node);
    Director::instance().step();
    EXPECT_EQ(deaths, 0);
    EXPECT_EQ(node->getParent(), b);
    // By now the pool has let go and b holds the only reference, so the destructor runs inside
    // this call and `node` dangles afterwards.
    node->removeFromParent();
    EXPECT_EQ(deaths, 1) << "dropping the last reference destroys at once";
}

TEST_F(LifetimeTest, WeakHandleReadsNullOnceTheNodeIsGone)
{
    auto* node = Node::create();
    scene->addChild(node);
    WeakPtr<Node> weak(node);
    // The copy is taken while the node lives and has to be cleared as well: each handle follows
    // the node, not the handle it was copied from.
    WeakPtr<Node> copy = weak;
    // Drops the pool's reference. Without this step the node would survive removeFromParent() and
    // both handles would still return it.
    Director::instance().step();
    EXPECT_EQ(weak.get(), node);
    node->removeFromParent();
    EXPECT_EQ(weak.get(), nullptr);
    EXPECT_EQ(copy.get(), nullptr);
}

TEST_F(LifetimeTest, AddingToARunningNodeEntersAtOnceAndOnEnterMayAddSiblings)
{
    // Adds one sibling and one child from inside its own onEnter, so the scene's child list grows
    // while addChild(spawner) is still at work.
    struct Spawner : Node {
        void onEnter() override
        {
            Node::onEnter();
            // The flag is set before anything is added, so entering again, even from within these
            // calls, cannot spawn twice.
            if (getParent() && !spawned) {
                spawned = true;
                getParent()->addChild(Node::create());
                addChild(Node::create());
            }
        }
        bool spawned = false;
    };
    auto* spawner = make<Spawner>();
    scene->addChild(spawner);
    EXPECT_TRUE(spawner->isRunning());
    // Asserted, not just expected, because the next lines index into the list: the spawner is
    // child 0 and the sibling it added is child 1.
    ASSERT_EQ(scene->getChildrenCount(), 2u);
    EXPECT_TRUE(scene->getChildren()[1]->isRunning());
    EXPECT_TRUE(spawner->getChildren()[0]->isRunning());
}

TEST_F(LifetimeTest, EnteringOrLeavingMayTakeOutASiblingThatIsStillToGo)
{
    // The first child's enter or exit removes the second, which only its parent holds.
    struct Remover : Node {
        // The callback is moved out of the member before it is called, so it runs at most once and
        // the member is already empty should the node enter again during the call. onExit does the
        // same.
        void onEnter() override
        {
            Node::onEnter();
            if (onEntering)
                std::exchange(onEntering, nullptr)();
        }
        void onExit() override
        {
            Node::onExit();
            if (onLeaving)
                std::exchange(onLeaving, nullptr)();
        }
        std::function<void()> onEntering, onLeaving;
    };
    // In the entering pass the parent is built off stage and adding it to the scene sets off the
    // removal. In the leaving pass it is on stage beforehand and taking it out does.
    for (bool entering : {true, false}) {
        SCOPED_TRACE(entering ? "entering" : "leaving");
        int deaths = 0;
        // The RefPtr keeps the parent alive through the step that empties the pool and after it
        // has left the scene, so its children can still be counted.
        RefPtr<Node> parent(Node::create());
        auto* first = make<Remover>();
        auto* second = make<Probe>(&deaths);
        parent->addChild(first);
        parent->addChild(second);
        if (!entering)
            scene->addChild(parent.get());
        Director::instance().step(); // The pool lets go of the second child.
        (entering ? first->onEntering : first->onLeaving) = [second] { second->removeFromParent(); };
        if (entering)
            scene->addChild(parent.get());
        else
            parent->removeFromParent();
        // The first child is visited first, so its callback destroys the second while the parent
        // is still going through its children. The walk has to cope with a list that shrinks from
        // two to one.
        EXPECT_EQ(deaths, 1) << "the sibling went at once";
        EXPECT_EQ(parent->getChildrenCount(), 1u);
        if (entering)
            parent->removeFromParent();
    }
}

TEST_F(LifetimeTest, SceneChangeWaitsForTheEndOfTheStep)
{
    std::vector<std::string> order;
    // Logs each stage of a scene's life. The base call comes first in onEnter and onExit, so a
    // line is written only after the scene itself has finished entering or leaving.
    struct Tracked : Scene {
        Tracked(std::vector<std::string>* events, std::string name)
            : events(events)
            , label(std::move(name))
        { }
        void onEnter() override { Scene::onEnter(), events->push_back(label + " enter"); }
        void onExit() override { Scene::onExit(), events->push_back(label + " exit"); }
        ~Tracked() override { events->push_back(label + " destroyed"); }
        std::vector<std::string>* events;
        std::string label;
    };
    Director::instance().replaceScene(make<Tracked>(&order, "first"));
    Director::instance().step();
    // Only asks for the change. The log still reads "first enter" until the next step carries it
    // out.
    Director::instance().replaceScene(make<Tracked>(&order, "second"));
    EXPECT_EQ(order, (std::vector<std::string>{"first enter"}));
    Director::instance().step();
    // The old scene is destroyed before the new one enters, so the two are never on stage
    // together. That works because the pool gave up "first" a step earlier, leaving the director
    // as its last holder.
    EXPECT_EQ(order, (std::vector<std::string>{"first enter", "first exit", "first destroyed", "second enter"}));
    Director::instance().reset(); // The scenes write to `order`, which ends with this test.
}

// Every way the engine calls into a node: the dispatcher holds the callable and the one node that owns it
// until the call returns, and nothing above that node, so a form that removes itself is gone inside the call.
TEST_F(LifetimeTest, DispatchersHoldTheOwningNodeForTheCallAndNoneOfItsAncestors)
{
    struct Owner : Probe {
        using Probe::Probe;
        // Scheduled updates come every step, but the body must run once. Moving it into a local
        // also keeps the callable alive while it runs, even though the member is already empty.
        void update(float) override
        {
            if (auto once = std::exchange(onUpdate, nullptr))
                once();
        }
        std::function<void()> onUpdate;
    };
    using Body = std::function<void()>;
    struct Dispatch {
        const char* name;
        std::function<void(Owner*, Body)> arm; // Makes the owner run the body from inside that dispatch.
        // Drives the engine until the armed body has run. For input this includes the release, so
        // the next pass does not start with a touch or key still down.
        std::function<void()> fire;
    };
    auto& input = Director::instance().getEventDispatcher();
    auto step = [] { Director::instance().step(); };
    const Dispatch dispatches[] = {
        {"action", [](Owner* o, Body body) { o->runAction(call(body)); }, step},
        {"timer", [](Owner* o, Body body) { o->scheduleOnce([body](float) { body(); }, 0, "once"); }, step},
        {"update",
            [](Owner* o, Body body) {
                o->onUpdate = body;
                o->scheduleUpdate();
            },
            step},
        {"touch listener",
            [&input](Owner* o, Body body) {
                auto* listener = EventListenerTouchOneByOne::create();
                listener->onTouchBegan = [body](Touch*) {
                    body();
                    return true;
                };
                input.addEventListenerWithSceneGraphPriority(listener, o);
            },
            [&input, step] {
                // Queued input is delivered by the step, not by the queue call, hence one step for
                // the press and another for the release.
                input.queueTouchBegan(0, {});
                step();
                input.queueTouchEnded(0, {});
                step();
            }},
        {"key listener",
            [&input](Owner* o, Body body) {
                auto* listener = EventListenerKeyboard::create();
                listener->onKeyPressed = [body](KeyCode) { body(); };
                input.addEventListenerWithSceneGraphPriority(listener, o);
            },
            [&input, step] {
                input.queueKeyPressed(KeyCode::Back);
                step();
                input.queueKeyReleased(KeyCode::Back);
                step();
            }},
    };
    for (const Dispatch& dispatch : dispatches) {
        // Each of the five dispatches runs twice: once the body removes the form two levels above
        // the owner, once the owner itself.
        for (bool removeForm : {true, false}) {
            SCOPED_TRACE(std::string(dispatch.name) + (removeForm ? ", the form goes" : ", the node goes itself"));
            int formDeaths = 0, panelDeaths = 0, ownerDeaths = 0;
            auto* form = make<Probe>(&formDeaths);
            auto* panel = make<Probe>(&panelDeaths);
            auto* owner = make<Owner>(&ownerDeaths);
            scene->addChild(form);
            form->addChild(panel);
            panel->addChild(owner);
            Director::instance().step(); // The pool lets go: only the stage holds them now.
            int calls = 0;
            // Capturing by reference is sound because the body runs inside fire() below, within
            // the same pass of the loop.
            dispatch.arm(owner, [&] {
                ++calls;
                (removeForm ? static_cast<Node*>(form) : owner)->removeFromParent();
                // Removing the form drops its last reference; it takes the panel with it, and the
                // panel drops the owner. Only the dispatcher's hold keeps the owner alive, already
                // without a parent.
                EXPECT_EQ(formDeaths, removeForm ? 1 : 0) << "the form is gone inside the call";
                EXPECT_EQ(panelDeaths, removeForm ? 1 : 0);
                EXPECT_EQ(ownerDeaths, 0) << "the node that owns the call lives until it returns";
                owner->setTag(7); // Under the address sanitizer, a use after free if it did not.
                EXPECT_EQ(owner->getParent(), nullptr);
            });
            dispatch.fire();
            EXPECT_EQ(calls, 1);
            EXPECT_EQ(ownerDeaths, 1) << "and is destroyed once the call returned";
            // When only the owner went, the form and panel are still on stage and point at
            // counters of this pass, so they have to die before the pass ends.
            if (!removeForm)
                form->removeFromParent();
        }
    }
}

TEST_F(LifetimeTest, AStepRunsInputFinishedWorkActionsUpdatesTimersTheSceneChangeAndThePoolInThatOrder)
{
    std::vector<std::string> order;
    struct Part : Node {
        explicit Part(std::vector<std::string>* order)
            : order(order)
        { }
        void update(float) override { order->push_back("update"); }
        std::vector<std::string>* order;
    };
    struct Next : Scene {
        explicit Next(std::vector<std::string>* order)
            : order(order)
        { }
        void onEnter() override { Scene::onEnter(), order->push_back("scene change"); }
        std::vector<std::string>* order;
    };
    // A Ref that nothing but the pool holds, so its destructor marks the moment the pool is
    // emptied.
    struct Pooled : Ref {
        explicit Pooled(std::vector<std::string>* order)
            : order(order)
        { }
        ~Pooled() override { order->push_back("pool"); }
        std::vector<std::string>* order;
    };
    auto& director = Director::instance();
    auto* part = make<Part>(&order);
    scene->addChild(part);
    // Puts the part on stage and lets the pool release it before anything is armed, so the log
    // covers just the one step below.
    director.step();
    // Set up in the reverse order, so that only the step decides.
    make<Pooled>(&order);
    director.replaceScene(make<Next>(&order));
    part->schedule([&](float) { order.push_back("timer"); }, "t", 0, 0);
    part->scheduleUpdate();
    part->runAction(call([&] { order.push_back("action"); }));
    int service = 0;
    // The address of `service` is only a key, used again to remove the service; its value is never
    // read.
    director.addStepService(&service, [&] { order.push_back("service"); });
    director.runOnEngineThread([&] { order.push_back("finished work"); });
    auto* listener = EventListenerKeyboard::create();
    listener->onKeyPressed = [&](KeyCode) { order.push_back("input"); };
    director.getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, part);
    director.getEventDispatcher().queueKeyPressed(KeyCode::A);

    director.step();
    // The callback refers to `order`, so it must be withdrawn before the test returns.
    director.removeStepService(&service);
    EXPECT_EQ(order,
        (std::vector<std::string>{
            "input", "finished work", "service", "action", "update", "timer", "scene change", "pool"}));
    Director::instance().reset(); // The new scene writes to `order`, which ends with this test.
}

TEST(NotificationsTest, PostReachesThoseSubscribedWhenPostedAndSkipsThoseThatLeft)
{
    auto& center = Notifications::instance();
    int a = 0, b = 0, late = 0;
    // Only the addresses matter: they tell the observers apart, and the values are never read.
    int ownerA, ownerB, ownerLate;
    center.addObserver(&ownerA, "ping", [&] {
        ++a;
        // A subscribed first and is called first, so B is removed while the post has yet to reach
        // it and must not hear it. The observer added on the next line must wait for the next
        // post.
        center.removeObserver(&ownerB, "ping");
        center.addObserver(&ownerLate, "ping", [&] { ++late; });
    });
    center.addObserver(&ownerB, "ping", [&] { ++b; });
    center.post("ping");
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(late, 0);
    // The handler runs again and repeats both the removal and the registration. The late observer
    // must still be called exactly once.
    center.post("ping");
    EXPECT_EQ(late, 1);
    // The center outlives the test and the callbacks refer to its locals, so no observer may stay
    // behind.
    for (auto* owner : {&ownerA, &ownerB, &ownerLate})
        center.removeAllObservers(owner);
}

TEST(NotificationsTest, PostsNest)
{
    auto& center = Notifications::instance();
    std::vector<std::string> heard;
    int owner;
    center.addObserver(&owner, "outer", [&] {
        heard.push_back("outer");
        // Posted while "outer" is still being delivered. Both must have been heard by the time the
        // outer post returns.
        center.post("inner");
    });
    center.addObserver(&owner, "inner", [&] { heard.push_back("inner"); });
    center.post("outer");
    EXPECT_EQ(heard, (std::vector<std::string>{"outer", "inner"}));
    center.removeAllObservers(&owner);
}

} // namespace
