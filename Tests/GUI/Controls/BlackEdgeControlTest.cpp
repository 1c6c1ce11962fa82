/*
 * Checks the two black bars that slide in from above and below, the listeners told at the end of
 * each slide, and the front layer that blocks touches meanwhile. Each slide covers 200 units in
 * half a second, and its listener may be called one frame after the bars arrive. The tests
 * interrupt, repeat and end slides to show that the bars still stop at their exact places.
 */
#include "ControlTestSupport.h"

#include "GUI/Controls/BlackEdgeControl.h"
#include "Input/EventDispatcher.h"
#include "Input/EventListener.h"

namespace {

using engine::Vec2;

class BlackEdgeControlTest : public controltest::ControlTest {
protected:
    void SetUp() override
    {
        ControlTest::SetUp();
        edge = BlackEdgeControl::createInst();
        ASSERT_NE(edge, nullptr);
        stage->addChild(edge);
        // Taken before any slide, so the tests can measure travel from the resting places without
        // knowing them.
        upStart = edge->getUpperBar()->getPosition();
        downStart = edge->getLowerBar()->getPosition();
    }

    BlackEdgeControl* edge = nullptr;
    Vec2 upStart;
    Vec2 downStart;
};

TEST_F(BlackEdgeControlTest, BarsSlideInAndOutAndTellTheirOwner)
{
    int shown = 0;
    int ended = 0;
    edge->setEndShowCallLinstener([&] { ++shown; });
    edge->setEndCallLinstener([&] { ++ended; });
    EXPECT_FALSE(edge->getFrontLayer()->isVisible());

    edge->showBlackEdge();
    EXPECT_TRUE(edge->getFrontLayer()->isVisible());
    wait(0.25f);
    EXPECT_EQ(shown, 0);
    wait(0.25f);
    EXPECT_EQ(edge->getUpperBar()->getPosition(), Vec2(0, upStart.y - 200));
    EXPECT_EQ(edge->getLowerBar()->getPosition(), Vec2(0, downStart.y + 200));
    // The bars are already in place after the 0.5 seconds above; this extra frame lets the
    // listener be called.
    play.step();
    EXPECT_EQ(shown, 1);
    shoot("black_edge_in");

    edge->hideBlackEdge();
    wait(0.5f);
    play.step();
    EXPECT_EQ(edge->getUpperBar()->getPosition(), Vec2(0, upStart.y));
    EXPECT_EQ(edge->getLowerBar()->getPosition(), Vec2(0, downStart.y));
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(edge->getFrontLayer()->isVisible());
}

TEST_F(BlackEdgeControlTest, BarsMeetTheScreenEdgesWhenIn)
{
    edge->showBlackEdge();
    wait(0.6f);
    const engine::Node* up = edge->getUpperBar();
    const engine::Node* down = edge->getLowerBar();
    EXPECT_FLOAT_EQ(up->getBoundingBox().getMaxY(), 640);
    EXPECT_FLOAT_EQ(down->getBoundingBox().getMinY(), 0);
    // Out, they lie wholly beyond the screen.
    edge->hideBlackEdge();
    wait(0.6f);
    // The upper bar's lower side must be at 640 or higher, and the lower bar's upper side at 0 or
    // less, so no strip of either remains in view.
    EXPECT_GE(up->getBoundingBox().getMinY(), 640);
    EXPECT_LE(down->getBoundingBox().getMaxY(), 0);
}

TEST_F(BlackEdgeControlTest, TurningBackHalfwayEndsExactlyWhereTheBarsStarted)
{
    int shown = 0;
    edge->setEndShowCallLinstener([&] { ++shown; });
    edge->showBlackEdge();
    // Stops the slide on its way in. If hiding simply moved the bars by 200, they would end beyond
    // their start, so it has to aim at the starting places.
    wait(0.2f);
    edge->hideBlackEdge();
    wait(0.6f);
    EXPECT_EQ(edge->getUpperBar()->getPosition(), Vec2(0, upStart.y));
    EXPECT_EQ(edge->getLowerBar()->getPosition(), Vec2(0, downStart.y));
    EXPECT_EQ(shown, 0) << "a slide that was turned back never arrived";

    // Calling show twice does not carry the bars past their place.
    edge->showBlackEdge();
    wait(0.3f);
    // This call comes while the first slide is still running. Two slides adding up would carry the
    // bars further than 200.
    edge->showBlackEdge();
    wait(0.6f);
    EXPECT_EQ(edge->getUpperBar()->getPosition(), Vec2(0, upStart.y - 200));
    EXPECT_EQ(edge->getLowerBar()->getPosition(), Vec2(0, downStart.y + 200));
}

TEST_F(BlackEdgeControlTest, WithoutListenersOrAfterClearingThemNothingIsCalled)
{
    int heard = 0;
    edge->setEndShowCallLinstener([&] { ++heard; });
    edge->setEndCallLinstener([&] { ++heard; });
    edge->clearEndShowCallLinstener();
    edge->clearEndCallLinstener();
    edge->showBlackEdge();
    wait(0.6f);
    edge->hideBlackEdge();
    wait(0.6f);
    EXPECT_EQ(heard, 0);
    EXPECT_FALSE(edge->getFrontLayer()->isVisible());
}

TEST_F(BlackEdgeControlTest, OwnerMayRemoveTheBarsWhenTheyHaveGone)
{
    engine::WeakPtr<BlackEdgeControl> watched(edge);
    // The listener removes the control that is calling it, so the control can be destroyed as a
    // result of its own callback. The weak pointer then shows that nothing else keeps it alive.
    edge->setEndCallLinstener([this] { edge->removeFromParentAndCleanup(true); });
    edge->showBlackEdge();
    wait(0.6f);
    edge->hideBlackEdge();
    wait(0.6f);
    EXPECT_FALSE(watched);
}

TEST_F(BlackEdgeControlTest, FrontLayerKeepsTouchesFromTheStageWhileTheBarsAreIn)
{
    int taps = 0;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    // Counts the touch and also claims it, since ++taps > 0 is true from the first tap on.
    listener->onTouchBegan = [&](engine::Touch*) { return ++taps > 0; };
    // The listener belongs to the stage, below the front layer. While that layer is visible it
    // takes the touch first and the count stays 0; once it is hidden, the same tap reaches the
    // stage.
    engine::Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, stage);
    edge->showBlackEdge();
    wait(0.6f);
    play.tapAt({568, 320});
    EXPECT_EQ(taps, 0);
    edge->hideBlackEdge();
    wait(0.6f);
    play.tapAt({568, 320});
    EXPECT_EQ(taps, 1);
}

} // namespace
