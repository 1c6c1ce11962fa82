// Terrain is a set of static edges and a ray cast: the heroine is put on the highest edge under her.

#include "Map/PhysicsWorld.h"
#include "Core/Director.h"
#include "Core/Log.h"
#include "Scene/Scene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace engine;

namespace {

class PhysicsWorldTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        scene = Scene::create();
        world = scene->initPhysicsWorld();
        Director::instance().runWithScene(scene);
        Director::instance().step();
        // Only assertion messages are kept, so that a test can count the calls the world refused.
        setLogSink([this](LogKind kind, const std::string& line) {
            if (kind == LogKind::Assertion)
                assertions.push_back(line);
        });
    }
    void TearDown() override
    {
        // The sink holds a pointer to this fixture, so it has to be replaced before the fixture is
        // destroyed.
        setLogSink({});
        Director::instance().reset();
    }

    // A straight drop at x from the top of the screen to the bottom, as the terrain query casts it.
    bool dropAt(float x, RayCastHit& hit) const { return world->rayCastNearest({x, 640}, {x, 0}, hit); }

    Scene* scene = nullptr;
    PhysicsWorld* world = nullptr;
    std::vector<std::string> assertions;
};

TEST_F(PhysicsWorldTest, SceneMakesItsWorldOnceOnDemand)
{
    EXPECT_EQ(Scene::create()->getPhysicsWorld(), nullptr);
    EXPECT_EQ(scene->initPhysicsWorld(), world) << "asking again keeps the world and its edges";
}

TEST_F(PhysicsWorldTest, EdgeOfTwoPointsAnswersAtOnceAndFollowsItsNode)
{
    auto* ground = Node::create();
    ground->setPosition(100, 0);
    ASSERT_NE(world->addEdges(ground, {{0, 100}, {200, 100}}), nullptr);
    RayCastHit hit;
    ASSERT_TRUE(dropAt(150, hit)) << "no step has run and the node is not even on stage";
    EXPECT_FLOAT_EQ(hit.point.y, 100);
    // The fraction is the share of the ray covered before the hit: from 640 down to 100 is 540 of
    // its 640 units.
    EXPECT_FLOAT_EQ(hit.fraction, 540.f / 640.f);
    EXPECT_FLOAT_EQ(hit.normal.x, 0);
    EXPECT_FLOAT_EQ(hit.normal.y, 1);
    EXPECT_FALSE(dropAt(50, hit)) << "the edge lies where its node puts it: x 100 to 300";

    auto* holder = Node::create();
    holder->setPosition(0, 50);
    scene->addChild(holder);
    // The holder's 50 and the edge's 100 now add up to 150. No step runs before the next cast, so
    // the cast itself has to take the node's present place into account.
    holder->addChild(ground);
    ASSERT_TRUE(dropAt(150, hit));
    EXPECT_FLOAT_EQ(hit.point.y, 150) << "moving an ancestor moves the edge at once";
}

TEST_F(PhysicsWorldTest, DisabledEdgeIsNotFoundUntilEnabledAgain)
{
    auto* ground = Node::create();
    scene->addChild(ground);
    PhysicsEdges* edges = world->addEdges(ground, {{0, 100}, {200, 100}});
    EXPECT_EQ(world->getEdgesOf(ground), edges);
    edges->setEnabled(false);
    RayCastHit hit;
    EXPECT_FALSE(dropAt(100, hit));
    // A disabled edge still belongs to its node and can be looked up there, which is how it is
    // switched on again.
    world->getEdgesOf(ground)->setEnabled(true);
    EXPECT_TRUE(dropAt(100, hit));
}

TEST_F(PhysicsWorldTest, EdgesGoWithTheirNode)
{
    auto* ground = Node::create();
    scene->addChild(ground);
    world->addEdges(ground, {{0, 100}, {200, 100}});
    // The step leaves the parent as the node's only holder, so removing the node below also ends
    // its life, and its edges have to go with it.
    Director::instance().step();
    EXPECT_EQ(world->getEdgeCount(), 1u);
    ground->removeFromParent();
    RayCastHit hit;
    EXPECT_FALSE(dropAt(100, hit));
    EXPECT_EQ(world->getEdgeCount(), 0u);
    // The node may be gone by now, so the pointer can serve only as a key to look up.
    EXPECT_EQ(world->getEdgesOf(ground), nullptr);
}

TEST_F(PhysicsWorldTest, RayCastReportsEveryHitNearestFirstWithNormalsFacingTheRay)
{
    auto* terrain = Node::create();
    scene->addChild(terrain);
    // The edges are added from the lowest to the highest, the reverse of the order in which the
    // ray meets them, so reporting them in order of creation would fail.
    world->addEdges(terrain, {{0, 100}, {400, 100}});
    world->addEdges(terrain, {{0, 300}, {400, 300}});
    world->addEdges(terrain, {{0, 400}, {400, 500}}); // A slope: y rises a quarter of x.

    std::vector<float> heights;
    std::vector<Vec2> normals;
    world->rayCast(
        [&](const RayCastHit& hit) {
            heights.push_back(hit.point.y);
            normals.push_back(hit.normal);
            return true;
        },
        {200, 640}, {200, 0});
    ASSERT_EQ(heights.size(), 3u);
    EXPECT_FLOAT_EQ(heights[0], 450);
    EXPECT_FLOAT_EQ(heights[1], 300);
    EXPECT_FLOAT_EQ(heights[2], 100);
    // The slope runs 4 across for 1 up, so its upward normal is (-1, 4) divided by the square root
    // of 17, about (-0.243, 0.970). At x 200 it has risen 50, which gives the first height, 450.
    float slope = 1 / std::sqrt(17.f);
    EXPECT_NEAR(normals[0].x, -slope, 1e-5);
    EXPECT_NEAR(normals[0].y, 4 * slope, 1e-5);

    RayCastHit hit;
    ASSERT_TRUE(world->rayCastNearest({200, 0}, {200, 200}, hit));
    EXPECT_FLOAT_EQ(hit.point.y, 100);
    EXPECT_FLOAT_EQ(hit.normal.y, -1) << "from below, the normal faces down toward the ray";

    int calls = 0;
    // The callback returns true for the first hit and false for the second, so the third edge on
    // the ray is not reported.
    world->rayCast([&](const RayCastHit&) { return ++calls < 2; }, {200, 640}, {200, 0});
    EXPECT_EQ(calls, 2) << "returning false stops the cast";
}

TEST_F(PhysicsWorldTest, ClosedPolygonJoinsItsLastPointToItsFirst)
{
    auto* block = Node::create();
    scene->addChild(block);
    world->addEdges(block, {{0, 0}, {100, 0}, {100, 100}, {0, 100}});
    int open = 0, closed = 0;
    // The ray ends at x 50, inside the block, so it can cross only the left side, from (0, 100)
    // back to (0, 0).
    world->rayCast([&](const RayCastHit&) { return ++closed > 0; }, {-50, 50}, {50, 50});
    auto* line = Node::create();
    scene->addChild(line);
    world->addEdges(line, {{300, 0}, {400, 0}, {400, 100}, {300, 100}}, /*closed*/ false);
    // The same shape 300 further right, but left open: the ray crosses x 300, where no side was
    // made, and stops before the right side at x 400.
    world->rayCast([&](const RayCastHit&) { return ++open > 0; }, {250, 50}, {350, 50});
    EXPECT_EQ(closed, 1) << "the left side exists only as the closing edge";
    EXPECT_EQ(open, 0);
}

TEST_F(PhysicsWorldTest, CallbackMayRemoveEdgesThatTheCastHasNotReportedYet)
{
    auto* upper = Node::create();
    auto* lower = Node::create();
    scene->addChild(upper);
    scene->addChild(lower);
    world->addEdges(upper, {{0, 300}, {400, 300}});
    world->addEdges(lower, {{0, 100}, {400, 100}});
    Director::instance().step(); // Only their parent holds them now.
    std::vector<float> heights;
    world->rayCast(
        [&](const RayCastHit& hit) {
            heights.push_back(hit.point.y);
            // The hit at 300 removes the node whose edge at 100 lies further along the same ray.
            // The running cast must then neither report that edge nor touch its node.
            lower->removeFromParent();
            return true;
        },
        {200, 640}, {200, 0});
    EXPECT_EQ(heights, std::vector<float>{300});
}

TEST_F(PhysicsWorldTest, RefusesEdgesWithoutANodeOrTwoFinitePoints)
{
    auto* node = Node::create();
    EXPECT_EQ(world->addEdges(node, {{0, 0}}), nullptr);
    EXPECT_EQ(world->addEdges(nullptr, {{0, 0}, {1, 1}}), nullptr);
    EXPECT_EQ(world->addEdges(node, {{0, 0}, {NAN, 1}}), nullptr);
    // Each refused call returns null, logs one assertion and leaves nothing in the world.
    EXPECT_EQ(assertions.size(), 3u);
    EXPECT_EQ(world->getEdgeCount(), 0u);
}

} // namespace
