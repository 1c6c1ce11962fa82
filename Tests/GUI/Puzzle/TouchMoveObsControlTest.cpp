// Obstacles the player drags along a track: the step limit, the ends of an open track, the turn of a
// closed one, the choice at a corner, the finger that runs away, and one finger at a time.

#include "ObstacleTestSupport.h"

#include "GUI/Puzzle/Obstacles/TouchMoveObsControl.h"

#include <vector>

namespace {

using controltest::near;
using engine::Vec2;

class TouchMoveObsControlTest : public obstest::ObstacleTest {
protected:
    TouchMoveObsControl* draggable(const std::string& name)
    {
        TouchMoveObsControl* obstacle = make<TouchMoveObsControl>("movers", name);
        if (obstacle) {
            obstacle->setCanTouchMove();
            obstacle->setTouchInMoveCall([this](bool moved) { steps.push_back(moved); });
            obstacle->setTouchInBeginCall([this](engine::Touch*) { ++begins; });
            obstacle->setTouchInEndCall([this](engine::Touch*) { ++ends; });
        }
        return obstacle;
    }
    // The middle of its box on the screen, which is the map here.
    static Vec2 middle(TouchMoveObsControl* obstacle)
    {
        return obstacle->getPosition() + Vec2{0, obstacle->getCollisionSize().height / 2};
    }
    // A finger that goes from `from` by `by` in even moves, one a frame.
    void dragBy(int finger, Vec2 from, Vec2 by, int moves)
    {
        press(finger, from);
        for (int i = 1; i <= moves; ++i)
            moveFinger(finger, from + by * (static_cast<float>(i) / static_cast<float>(moves)));
        lift(finger, from + by);
    }

    std::vector<bool> steps;
    int begins = 0;
    int ends = 0;
};

TEST_F(TouchMoveObsControlTest, EachFrameStepsAtMostTheLimitAndSaysWhetherItMovedNoticeably)
{
    TouchMoveObsControl* slider = draggable("slider");
    ASSERT_EQ(slider->getPosition(), Vec2(250, 150));
    press(1, middle(slider));
    EXPECT_EQ(begins, 1);
    steps.clear();
    moveFinger(1, middle(slider) + Vec2{12, 0});
    play.step(2);
    EXPECT_EQ(slider->getPosition(), Vec2(262, 150));
    EXPECT_EQ(steps, (std::vector<bool>{true, true, false}));
    lift(1, {262, 170});
    EXPECT_EQ(ends, 1);
}

TEST_F(TouchMoveObsControlTest, AnOpenTrackHoldsItAtItsEndAndLetsItBackAlongTheLastSegment)
{
    TouchMoveObsControl* slider = draggable("slider");
    dragBy(1, middle(slider), {400, 0}, 10);
    wait(2);
    EXPECT_EQ(slider->getPosition(), Vec2(550, 150));
    EXPECT_TRUE(slider->isOnVertex());
    dragBy(2, middle(slider), {-100, 0}, 10);
    wait(1);
    EXPECT_EQ(slider->getPosition(), Vec2(450, 150));
    EXPECT_FALSE(slider->isOnVertex());
    EXPECT_EQ(slider->getLineTag(), 1);
}

TEST_F(TouchMoveObsControlTest, AClosedTrackGoesOnFromItsFirstPointBackTowardItsLast)
{
    TouchMoveObsControl* loop = draggable("loop");
    ASSERT_EQ(loop->getPosition(), Vec2(720, 350));
    ASSERT_TRUE(loop->isOnVertex());
    // Wanted: (760, 395), 45 above the first segment and 3.5 beside the last, which runs from (820, 450)
    // down to (720, 350). The foot on the last one is (762.5, 392.5).
    press(1, middle(loop));
    moveFinger(1, middle(loop) + Vec2{40, 45});
    EXPECT_TRUE(near(loop->getPosition(), {762.5f, 392.5f})) << loop->getPosition();
    EXPECT_FALSE(loop->isOnVertex());
    EXPECT_EQ(loop->getLineTag(), 3);
    lift(1, middle(loop));
}

TEST_F(TouchMoveObsControlTest, AtACornerEquallyFarFromBothSegmentsTheFollowingOneIsTaken)
{
    TouchMoveObsControl* corner = draggable("corner");
    ASSERT_EQ(corner->getPosition(), Vec2(410, 400));
    // Straight below the corner both segments are 14.1 away; the one toward the third point wins.
    press(1, middle(corner));
    moveFinger(1, middle(corner) + Vec2{0, -20});
    EXPECT_TRUE(near(corner->getPosition(), {420, 390})) << corner->getPosition();
    EXPECT_EQ(corner->getLineTag(), 2);
    lift(1, middle(corner));
}

TEST_F(TouchMoveObsControlTest, AFingerThatRunsOutOfTheMoveAreaLetsGoUntilTheNextTouch)
{
    TouchMoveObsControl* leash = draggable("leash");
    const Vec2 start = middle(leash);
    press(1, start);
    // 100 ahead of an obstacle that moves 5 a frame leaves the area of 160 about its middle; that move still
    // counts, the ones after it do not.
    moveFinger(1, start + Vec2{100, 0});
    EXPECT_TRUE(leash->isDragCancelled());
    moveFinger(1, start + Vec2{150, 0});
    wait(1);
    EXPECT_EQ(leash->getPosition(), Vec2(350, 250));
    lift(1, start + Vec2{150, 0});
    dragBy(2, middle(leash), {30, 0}, 3);
    wait(0.5f);
    EXPECT_EQ(leash->getPosition(), Vec2(380, 250));
}

TEST_F(TouchMoveObsControlTest, ASecondFingerNeitherMovesNorEndsTheDrag)
{
    TouchMoveObsControl* slider = draggable("slider");
    const Vec2 start = middle(slider);
    press(1, start);
    press(2, start + Vec2{10, 5});
    for (int i = 1; i <= 8; ++i) {
        moveFinger(1, start + Vec2{5.f * i, 0});
        moveFinger(2, start + Vec2{10 - 5.f * i, 5});
    }
    lift(2, start + Vec2{-30, 5});
    EXPECT_EQ(ends, 0);
    lift(1, start + Vec2{40, 0});
    wait(0.5f);
    EXPECT_EQ(slider->getPosition(), Vec2(290, 150));
    EXPECT_EQ(begins, 1);
    EXPECT_EQ(ends, 1);
    // Once the first has lifted, the next finger drags.
    dragBy(3, middle(slider), {-20, 0}, 4);
    wait(0.5f);
    EXPECT_EQ(slider->getPosition(), Vec2(270, 150));
}

TEST_F(TouchMoveObsControlTest, ATouchOffItsTouchAreaIsNotTaken)
{
    TouchMoveObsControl* slider = draggable("slider");
    dragBy(1, middle(slider) + Vec2{0, -40}, {60, 0}, 6);
    wait(0.5f);
    EXPECT_EQ(begins, 0);
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(slider->getPosition(), Vec2(250, 150));
}

TEST_F(TouchMoveObsControlTest, ReleasedOffItsTrackItJumpsToTheNearestPointOfTheFirstSegment)
{
    TouchMoveObsControl* offTrack = make<TouchMoveObsControl>("movers", "offTrack");
    ASSERT_EQ(offTrack->getPosition(), Vec2(120, 450));
    EXPECT_FALSE(offTrack->isTouchEnabled());
    offTrack->setCanTouchMove();
    EXPECT_EQ(offTrack->getPosition(), Vec2(220, 400));
    EXPECT_TRUE(offTrack->isOnVertex());
    EXPECT_TRUE(offTrack->isTouchEnabled());
}

TEST_F(TouchMoveObsControlTest, ATrackOfOnePointIsLoggedAndStaysFixed)
{
    play.expectLog("onePoint");
    TouchMoveObsControl* stuck = draggable("onePoint");
    EXPECT_TRUE(play.logged("\"onePoint\""));
    EXPECT_FALSE(stuck->isTouchEnabled());
    dragBy(1, middle(stuck), {40, 0}, 4);
    wait(0.5f);
    EXPECT_EQ(stuck->getPosition(), Vec2(1020, 400));
    EXPECT_EQ(begins, 0);
}

} // namespace
