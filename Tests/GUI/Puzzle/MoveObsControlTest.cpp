// Obstacles that run their map path: the one path reader, the four move types with their turn and end
// calls, leg times by the larger axis, and paths or speeds that cannot run.

#include "ObstacleTestSupport.h"

#include "Actions/Actions.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"
#include "GUI/Puzzle/Obstacles/MoveObsControl.h"
#include "Ui/ImageView.h"

#include <vector>

namespace {

using controltest::near;
using engine::Vec2;

class MoveObsControlTest : public obstest::ObstacleTest {
protected:
    MoveObsControl* mover(const std::string& name) { return make<MoveObsControl>("movers", name); }
};

TEST(PathTextTest, ItemsAreEditorCornersAndAnythingElseIsAFault)
{
    struct Row {
        const char* text;
        std::vector<Vec2> points;
        bool ok;
    };
    // A box of 100 x 50 on a map 640 high: the item {x,y} is the node position (x + 50, 640 - 50 - y).
    const Row rows[] = {
        {"{0,0}", {{50, 590}}, true},
        {"{0,0}|{100,40}", {{50, 590}, {150, 550}}, true},
        {" {10, 20} | {-30,0.5} ", {{60, 570}, {20, 589.5f}}, true},
        // Read and summed in double, rounded to float once: rounding the corner first would be one step off.
        {"{1.0133,16.0253}", {{51.0133f, 573.9747f}}, true},
        {"", {}, true},
        {"{1,2}|", {}, false},
        {"|{1,2}", {}, false},
        {"{1,2}||{3,4}", {}, false},
        {"{1,2}|{3}", {}, false},
        {"{1,2,3}", {}, false},
        {"{a,b}", {}, false},
        {"1,2", {}, false},
        {"{1,2", {}, false},
        {"{1,2}x}", {}, false},
        {"{inf,2}", {}, false},
        {"{nan,2}", {}, false},
        {"{1e999,2}", {}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string("\"") + row.text + "\"");
        mapvalue::Path path = mapvalue::parsePath(row.text, {100, 50}, 640);
        EXPECT_EQ(path.ok(), row.ok) << path.fault;
        EXPECT_EQ(path.points, row.points);
    }
}

TEST_F(MoveObsControlTest, BackAndForthOnOnePointGoesThereOnceAndStops)
{
    MoveObsControl* obstacle = mover("backForthOne");
    std::vector<int> phases;
    obstacle->setBackMoveJieDuanCall([&](int phase) { phases.push_back(phase); });
    EXPECT_EQ(obstacle->getPosition(), Vec2(150, 500));
    obstacle->startMove();
    wait(3.1f);
    EXPECT_EQ(obstacle->getPosition(), Vec2(450, 500));
    wait(3);
    EXPECT_EQ(obstacle->getPosition(), Vec2(450, 500));
    EXPECT_EQ(phases, std::vector<int>{BACK_MOVE_FORWARD});
}

TEST_F(MoveObsControlTest, BackAndForthTurnsAtEachEndAndSaysWhichRunBegins)
{
    MoveObsControl* obstacle = mover("backForthTwo");
    std::vector<std::pair<int, Vec2>> turns;
    obstacle->setBackMoveJieDuanCall([&](int phase) { turns.push_back({phase, obstacle->getPosition()}); });
    obstacle->startMove();
    // Its first point is where it stands; each run of 300 at 300 a second lasts a second.
    play.waitUntil([&] { return turns.size() == 4; }, 4 * kFramesPerSecond, "three turns");
    const std::vector<std::pair<int, Vec2>> expected = {{BACK_MOVE_FORWARD, {150, 600}},
        {BACK_MOVE_BACKWARD, {450, 600}}, {BACK_MOVE_FORWARD, {150, 600}}, {BACK_MOVE_BACKWARD, {450, 600}}};
    EXPECT_EQ(turns, expected);
}

TEST_F(MoveObsControlTest, OnceRunsEveryLegAndReportsItsEndOnce)
{
    MoveObsControl* obstacle = mover("onceThree");
    int ends = 0;
    obstacle->setSignalMoveEndCall([&] { ++ends; });
    obstacle->startMove();
    wait(2.5f);
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(obstacle->getPointIndex(), 2);
    wait(1);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(obstacle->getPointIndex(), 3);
    EXPECT_EQ(obstacle->getPosition(), Vec2(820, 600));
    wait(2);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(obstacle->getNumberOfRunningActions(), 0u);
}

TEST_F(MoveObsControlTest, OneWayRepeatJumpsFromItsLastPointToItsFirst)
{
    MoveObsControl* obstacle = mover("repeatTwo");
    obstacle->startMove();
    float furthest = 0;
    int jumps = 0;
    float last = obstacle->getPositionX();
    for (int frame = 0; frame < 3 * kFramesPerSecond; ++frame) {
        play.step();
        const float x = obstacle->getPositionX();
        furthest = std::max(furthest, x);
        if (x < last - 50)
            ++jumps;
        last = x;
    }
    // The jump comes in the step that reaches the far end, so no step ends there.
    EXPECT_LE(furthest, 720);
    EXPECT_GT(furthest, 715);
    // A second to the far end, then back at once and again: two jumps in three seconds.
    EXPECT_EQ(jumps, 2);
}

TEST_F(MoveObsControlTest, ALegLastsItsLargerAxisOverTheSpeed)
{
    MoveObsControl* obstacle = mover("diagonal");
    int endFrame = 0;
    int frame = 0;
    obstacle->setSignalMoveEndCall([&] { endFrame = frame; });
    obstacle->startMove();
    // 300 across and 400 up at 100 a second: 4 s, not the 5 s of its length.
    for (; frame < 6 * kFramesPerSecond && !endFrame; ++frame)
        play.step();
    EXPECT_NEAR(endFrame, 4 * kFramesPerSecond, 2);
    EXPECT_EQ(obstacle->getPosition(), Vec2(310, 600));
}

TEST_F(MoveObsControlTest, StartingAgainReplacesTheMoveInsteadOfDoublingIt)
{
    MoveObsControl* obstacle = mover("cycleTwo");
    obstacle->startMove();
    obstacle->startMove();
    wait(0.5f);
    EXPECT_TRUE(near(obstacle->getPosition(), {670, 200}, 2)) << obstacle->getPosition();
}

TEST_F(MoveObsControlTest, ResetPutsItBackAndTheNextTestSeesTheJump)
{
    MoveObsControl* obstacle = mover("cycleTwo");
    obstacle->startMove();
    wait(0.5f);
    const Vec2 halfway = obstacle->getPosition();
    obstacle->recardLastPos(halfway);
    obstacle->stopTheMoveAndReInit();
    EXPECT_EQ(obstacle->getPosition(), Vec2(620, 200));
    EXPECT_EQ(obstacle->getPointIndex(), 0);
    EXPECT_EQ(obstacle->getMoveInDis(nullptr), Vec2(620, 200) - halfway);
    wait(1);
    EXPECT_EQ(obstacle->getPosition(), Vec2(620, 200));
    obstacle->startMove();
    wait(0.5f);
    EXPECT_TRUE(near(obstacle->getPosition(), halfway, 2));
}

TEST_F(MoveObsControlTest, TheEndOfAOncePathAndAResetStopEveryActionOfTheNode)
{
    // What a class built on the mover runs on the same node, here a slow fade, ends with the path and with a reset.
    MoveObsControl* obstacle = mover("onceThree");
    obstacle->runAction(engine::fadeTo(20, 0));
    obstacle->startMove();
    wait(4);
    ASSERT_EQ(obstacle->getPosition(), Vec2(820, 600));
    EXPECT_EQ(obstacle->getNumberOfRunningActions(), 0u) << "the end of the path left the fade running";
    obstacle->runAction(engine::fadeTo(20, 0));
    obstacle->startMove();
    obstacle->stopTheMoveAndReInit();
    EXPECT_EQ(obstacle->getNumberOfRunningActions(), 0u) << "the reset left the fade running";
    const uint8_t still = obstacle->getOpacity();
    wait(1);
    EXPECT_EQ(obstacle->getOpacity(), still);
}

TEST_F(MoveObsControlTest, ACopyStartsWhereItsTemplateIsAndRunsItsPath)
{
    MoveObsControl* source = mover("onceThree");
    source->startMove();
    wait(0.5f);
    MoveObsControl* shot = MoveObsControl::createInst();
    shot->cloneWithObs(source);
    layer->addChild(shot);
    EXPECT_EQ(shot->getPosition(), source->getPosition());
    EXPECT_EQ(shot->getStartPos(), source->getPosition());
    EXPECT_EQ(shot->getPoints(), source->getPoints());
    EXPECT_EQ(shot->getMoveInDis(nullptr), Vec2(0, 0));
    ASSERT_NE(shot->getRectImage(), nullptr);
    EXPECT_TRUE(shot->getRectImage()->isVisible());
    int ends = 0;
    shot->setSignalMoveEndCall([&] { ++ends; });
    shot->startMove();
    wait(3.5f);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(shot->getPosition(), Vec2(820, 600));
}

TEST_F(MoveObsControlTest, ASpeedOrPathThatCannotRunIsLoggedAndLeavesItStanding)
{
    for (const char* name : {"standing", "trailingBar", "halfItem", "wordItem", "oneWayOnePoint"}) {
        SCOPED_TRACE(name);
        play.expectLog(name);
        MoveObsControl* obstacle = mover(name);
        const Vec2 start = obstacle->getPosition();
        obstacle->startMove();
        wait(1);
        EXPECT_EQ(obstacle->getPosition(), start);
        EXPECT_EQ(obstacle->getNumberOfRunningActions(), 0u);
        EXPECT_TRUE(play.logged(std::string("\"") + name + "\""));
    }
    // No move was given a time that is not a number.
    EXPECT_FALSE(play.logged("Action duration"));
}

} // namespace
