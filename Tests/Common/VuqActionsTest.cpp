/*
 * Runs the action helpers frame by frame, sixty steps to the second, and reads the node's scale,
 * position and number of running actions at chosen moments. The fixture supplies a node in a
 * running scene. Step counts are chosen to fall clearly before or after a change, so they show
 * when something happens as well as what. The ellipse test needs no frames: it hands the action
 * its progress directly.
 */
#include "Common/VuqActions.h"
#include "Common/VuqShake.h"
#include "Common/WkTuoyuanBy.h"

#include "Actions/Actions.h"
#include "Core/Director.h"
#include "GameDriver.h"
#include "Scene/Scene.h"

#include <gtest/gtest.h>

#include <cmath>

using vuq::VuqActions;

namespace {

class VuqActionsTest : public ::testing::Test {
protected:
    static constexpr int kFps = 60;

    void SetUp() override
    {
        engine::Scene* scene = engine::Scene::create();
        engine::Director::instance().runWithScene(scene);
        // A frame passes before the node joins, so a test's own steps start in a scene that is
        // already running.
        play.step();
        node = engine::Node::create();
        scene->addChild(node);
    }

    // Being a member, the driver is built before SetUp() runs and is there for the director calls
    // in it.
    driver::GameDriver play{driver::GameDriver::Setup{}};
    engine::Node* node = nullptr;
};

TEST_F(VuqActionsTest, ANullNodeGetsNothing)
{
    auto& actions = engine::Director::instance().getActionManager();
    // Compared with the count before the calls, not with zero, so actions already running do not
    // matter.
    size_t before = actions.getNumberOfRunningActions();
    VuqActions::MoveTo(nullptr, {1, 1}, 1);
    VuqActions::MoveTo2(nullptr, {1, 1}, 1);
    VuqActions::NodeIn(nullptr, {0, 0}, {1, 1}, 0);
    VuqActions::NodeOut(nullptr, {1, 1});
    VuqActions::PulseNode(nullptr, 1, 2, 1, true, true);
    VuqActions::ButtonAction(nullptr);
    VuqActions::FadeInNode(nullptr, 1, true);
    VuqActions::FadeOutNode(nullptr, 1);
    VuqActions::BulgeNode(nullptr, 0, 1);
    VuqActions::BulgeNodeReverse(nullptr, 0, 1);
    VuqActions::JeteNode3(nullptr, 10, 1, true, 0);
    VuqActions::JeteNode3Scale(nullptr, 1, 2, 1, true, 0);
    VuqActions::NodeElasticAppear(
        nullptr, [] {}, 0);
    VuqActions::NodeElasticDisAppear(
        nullptr, [] {}, 0);
    EXPECT_EQ(actions.getNumberOfRunningActions(), before);
}

TEST_F(VuqActionsTest, TheElasticAppearanceTakesSevenTenthsOfASecondAfterItsDelay)
{
    node->setVisible(false);
    VuqActions::NodeElasticAppear(node);
    EXPECT_TRUE(node->isVisible());
    EXPECT_EQ(node->getScaleX(), 0);
    // 42 steps at 60 a second are the 0.7 seconds of the test's name.
    play.step(42);
    EXPECT_FLOAT_EQ(node->getScaleX(), 1);
    EXPECT_FLOAT_EQ(node->getScaleY(), 1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);

    int called = 0;
    VuqActions::NodeElasticAppear(
        node, [&] { ++called; }, 0.5f);
    EXPECT_EQ(node->getScaleX(), 0) << "it starts from nothing again";
    // The delay of 0.5 seconds is 30 steps, so 28 stay inside it. The whole takes 72 steps: after
    // 68 the callback has not run, after 74 it has.
    play.step(28);
    EXPECT_EQ(node->getScaleX(), 0) << "nothing moves during the delay";
    play.step(40);
    EXPECT_EQ(called, 0);
    play.step(6);
    EXPECT_EQ(called, 1);
}

TEST_F(VuqActionsTest, TheElasticDisappearanceLeavesTheNodeVisibleAtNothing)
{
    VuqActions::NodeElasticDisAppear(node);
    // 24 steps are 0.4 seconds, by which time the scale has reached zero.
    play.step(24);
    EXPECT_EQ(node->getScaleX(), 0);
    EXPECT_EQ(node->getScaleY(), 0);
    EXPECT_TRUE(node->isVisible());
}

TEST_F(VuqActionsTest, APulseEndsOnItsSecondScaleUnlessItRunsForever)
{
    VuqActions::PulseNode(node, 1.2f, 0.9f, 0.5f, false, false);
    // 61 steps run just past one second, room for two scalings of half a second.
    play.step(61);
    EXPECT_FLOAT_EQ(node->getScaleX(), 0.9f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);

    // A move that would carry the node to x = 100 in ten seconds. After as many seconds of steps x
    // is still 0, so it really was stopped, while the endless pulse is still running.
    node->runAction(engine::moveBy(10, {100, 0}));
    VuqActions::PulseNode(node, 1.2f, 0.9f, 0.5f, true, true);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u) << "stopFirst stopped the move";
    play.step(kFps * 10);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(node->getPositionX(), 0);
}

TEST_F(VuqActionsTest, AnEndlessHopWaitsItsDelayBeforeEveryHop)
{
    node->setPosition(0, 100);
    VuqActions::JeteNode3(node, 50, 0.5f, true, 0.5f);
    // The checks fit a cycle of 90 steps: 30 waiting, 30 up and 30 down. They fall at steps 15,
    // 45, 105 and 135; the last two are 15 and 45 steps into the second cycle.
    play.step(15);
    EXPECT_EQ(node->getPositionY(), 100) << "first delay";
    play.step(30);
    EXPECT_GT(node->getPositionY(), 100) << "rising";
    play.step(60);
    EXPECT_NEAR(node->getPositionY(), 100, 0.001) << "second delay, back on the line";
    play.step(30);
    EXPECT_GT(node->getPositionY(), 100) << "the second hop";
}

TEST_F(VuqActionsTest, ABulgeBackShrinksFromTheSecondScaleAndThenCallsBack)
{
    int called = 0;
    VuqActions::BulgeNodeReverse(node, 0, 1, engine::call([&] { ++called; }));
    // The second scale is set at once, before any step.
    EXPECT_EQ(node->getScaleX(), 1);
    // After 22 steps the callback must still be waiting and after 26 it must have run, which
    // places the end at about 0.4 seconds.
    play.step(22);
    EXPECT_EQ(called, 0);
    play.step(4);
    EXPECT_EQ(node->getScaleX(), 0);
    EXPECT_EQ(called, 1);
}

TEST_F(VuqActionsTest, AShakeGrowsWithinItsStrengthAndPutsTheNodeBack)
{
    node->setPosition(200, 300);
    node->runAction(VuqShake::create(1, 10));
    float widest = 0;
    for (int i = 0; i < 30; ++i) {
        play.step();
        // The time after this step as a share of the one-second shake. The allowed offset grows
        // with it, from about 0.17 after one step to 5 after thirty; the small extra absorbs float
        // rounding.
        float t = static_cast<float>(i + 1) / kFps;
        EXPECT_LE(std::fabs(node->getPositionX() - 200), 10 * t + 1e-3f);
        EXPECT_LE(std::fabs(node->getPositionY() - 300), 10 * t + 1e-3f);
        widest = std::max(widest, std::fabs(node->getPositionX() - 200));
    }
    EXPECT_LE(widest, 5.001f) << "at most half the strength by half time";
    EXPECT_GT(widest, 0) << "it does shake";
    // With the 30 steps above this makes 61, just past the end. The position must then be exactly
    // the starting one, with no leftover offset.
    play.step(31);
    EXPECT_EQ(node->getPosition(), engine::Vec2(200, 300));
}

TEST(WkTuoyuanByTest, OneTurnRunsFromTheLeftEndOverTheTopToTheRightEnd)
{
    engine::RefPtr<engine::Node> node = engine::Node::create();
    _wkTuoyuanConfig config;
    config.centerPosition = {100, 100};
    // The half width is 50 and the half height follows from both lengths: the square root of 50² -
    // 30² is 40. Around the centre (100, 100) that gives 50 and 150 as the ends, 140 as the top
    // and 60 as the bottom.
    config.aLength = 50;
    config.cLength = 30;
    engine::RefPtr<WkTuoyuanBy> circle = WkTuoyuanBy::actionWithDuration(2, config, 0);
    circle->startWithTarget(node.get());
    struct Row {
        float t;
        engine::Vec2 at;
    };
    for (const Row& row : {Row{0, {50, 100}}, Row{0.25f, {100, 140}}, Row{0.5f, {150, 100}}, Row{0.75f, {100, 60}}}) {
        // The argument is the share of the turn done, from 0 to 1, so the duration of 2 plays no
        // part here.
        circle->update(row.t);
        EXPECT_NEAR(node->getPositionX(), row.at.x, 0.01) << row.t;
        EXPECT_NEAR(node->getPositionY(), row.at.y, 0.01) << row.t;
    }

    // With an offset of 0.25 the start lies where the plain ellipse is after a quarter turn, at
    // the top.
    engine::RefPtr<WkTuoyuanBy> shifted = WkTuoyuanBy::actionWithDuration(2, config, 0.25f);
    shifted->startWithTarget(node.get());
    shifted->update(0);
    EXPECT_NEAR(node->getPositionY(), 140, 0.01) << "a quarter turn on";

    // Here 50² - 80² is negative, so there is no real half height. The sign of the first length
    // moves the start from x = 50 to x = 150.
    config.aLength = -50;
    config.cLength = 80;
    engine::RefPtr<WkTuoyuanBy> flat = WkTuoyuanBy::actionWithDuration(2, config, 0);
    flat->startWithTarget(node.get());
    flat->update(0.25f);
    EXPECT_EQ(node->getPositionY(), 100) << "no vertical axis: it stays on the horizontal one";
    flat->update(0);
    EXPECT_NEAR(node->getPositionX(), 150, 0.01) << "a negative axis starts on the other side";
}

} // namespace
