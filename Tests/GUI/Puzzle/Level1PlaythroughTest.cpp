// Level 1 played by keys and touches only. As a player who has had the tutorial plays the meadow: the jump over
// the first pit, the tablet toppled into a bridge, the tree felled across the next gap and the cloud barrier
// that closes behind her. And on a fresh save, the whole level in one run, every step of the tutorial on the
// way: the meadow, the swing, the windmill and the rockfall, the lamps that drop the rock into the last gap, and
// the altar that passes the stage.

#include "Level1Walkthrough.h"
#include "PuzzleStageSupport.h"

#include "GUI/Puzzle/PuzzleObses1/FallRockObsInLevel1.h"
#include "GUI/Puzzle/PuzzleObses1/FengLunObsInLevel1.h"
#include "GUI/Puzzle/PuzzleObses1/ShiBeiObsInLevel1.h"
#include "GUI/Puzzle/PuzzleObses1/StopYunRoadInLevel1.h"
#include "GUI/Puzzle/PuzzleObses1/SwingObsInLevel1.h"
#include "GUI/Puzzle/PuzzleObses1/TreeBridgeObsInLevel1.h"

using namespace puzzletest;

namespace {

class Level1PlaythroughTest : public PuzzleStageTest {
protected:
    void SetUp() override
    {
        PuzzleStageTest::SetUp();
        for (const char* key : {"PuzzleHavePassGuideLevel_1", "haveShowHeiBianInPuzzleLevel1",
                 "haveShowUpBtnGuideInPuzzleLevel1", "haveGuideEndInPuzzleLevel1",
                 ShiBeiObsInLevel1Control::kTutorialFlag, TreeBridgeObsInLevel1Control::kTutorialFlag,
                 SwingObsInLevel1Control::kTutorialFlag, FengLunObsInLevel1Control::kTutorialFlag,
                 "haveGuideGunShiInPuzzleLevel1", ControlFallRockInLevel1ObsControl::kTutorialFlag})
            store().setBoolForKey(key, true);
    }
    void tapOn(const char* solid) { play.tapAt(play.centreOf(runner()->getObsInColArr(solid))); }
    bool standing() const { return hands.standing(); }
};

TEST_F(Level1PlaythroughTest, TheMeadowIsPlayedFromHerStartPastTheCloudBarrier)
{
    openStage(LEVEL_ID_1, 1);
    play.step(10);
    ASSERT_TRUE(form()->isWinTouchEnabled());

    // Over the first pit with a running jump.
    play.pressKey(engine::KeyCode::D);
    ASSERT_TRUE(play.waitUntil([&] { return at().x > 700; }, kFramesPerSecond * 4, "up to the pit"));
    play.pressKey(engine::KeyCode::W);
    play.releaseKey(engine::KeyCode::W);
    ASSERT_TRUE(play.waitUntil([&] { return at().x > 1000; }, kFramesPerSecond * 3, "over the pit"));
    EXPECT_TRUE(standing());

    // The tablet stops her until a tap lays it across the gap.
    play.step(kFramesPerSecond * 2);
    EXPECT_LT(at().x, 1400) << "the standing tablet blocks her";
    play.releaseKey(engine::KeyCode::D);
    tapOn("shibei1");
    auto* tablet = hands.solid<ShiBeiObsInLevel1Control>("shibei1");
    ASSERT_TRUE(tablet);
    ASSERT_TRUE(play.waitUntil([&] { return tablet->isLying(); }, kFramesPerSecond * 2, "the tablet lies"));
    ASSERT_TRUE(walkRightTo(1900, kFramesPerSecond * 4)) << "across the tablet";
    EXPECT_TRUE(standing());

    // Three taps fell the tree into a plank over the next gap.
    auto* tree = hands.solid<TreeBridgeObsInLevel1Control>("verBridgeObs1");
    ASSERT_TRUE(tree);
    for (int tap = 0; tap < 3; ++tap) {
        tapOn("verBridgeObs1");
        play.step(15);
    }
    ASSERT_TRUE(play.waitUntil([&] { return tree->hasFallen(); }, kFramesPerSecond, "the tree lies"));
    ASSERT_TRUE(walkRightTo(2620, kFramesPerSecond * 5)) << "over the plank, through the barrier, onto its switch";
    EXPECT_TRUE(standing());
    auto* barrier = hands.solid<StopYunRoadObsInLevel1Control>("cloudBarrier1");
    ASSERT_TRUE(barrier);
    EXPECT_TRUE(barrier->getCanCol()) << "the barrier closes behind her";
    EXPECT_TRUE(runner()->parallaxOn);

    // The fields go on from the meadow in the same map, with no altar in between.
    ASSERT_TRUE(walkRightTo(3900, kFramesPerSecond * 6)) << "on to the swing";
    EXPECT_TRUE(standing());
    EXPECT_EQ(form()->getLevelPart(), 1);
    EXPECT_TRUE(form()->isWinTouchEnabled());
    EXPECT_FALSE(UIManager::instance()->findForm(WINDOW_ID_RESULT));
    EXPECT_EQ(EntityMgr::instance()->pPlayer()->getCurrProp(), 1) << "the meadow's star";
}

// However far the wheel is turned either way, its plank stops where she walks onto it and across the gap.
TEST_F(Level1PlaythroughTest, TheWindmillsPlankIsWalkedAcrossAtEitherEndOfItsWheelsRange)
{
    openStage(LEVEL_ID_1, 1);
    auto* wheel = hands.solid<FengLunObsInLevel1Control>("fengLun2");
    auto* plank = hands.solid<FengLunObsInLevel1Control>("fengLunBan1");
    ASSERT_TRUE(wheel && plank);
    for (float turns : {3.f, -3.f}) {
        SCOPED_TRACE(turns);
        // Set down on the meadow before the windmill, with the camera free to follow her.
        heroine()->setPosition({4650, 360});
        runner()->setSaveNode(runner()->getCheckPointTag(), at(), runner()->getMapSize().width - at().x);
        play.step(kFramesPerSecond * 4);
        hands.turnAbout(play.centreOf(wheel), 60, 0, turns * 360, 6);
        play.step(10);
        EXPECT_FLOAT_EQ(std::abs(plank->getRotation()), std::abs(wheel->getRotateNum()) * 0.05f);
        EXPECT_GT(std::abs(plank->getRotation()), 4) << "turned to the end of its range";
        ASSERT_TRUE(walkRightTo(5400, kFramesPerSecond * 5)) << "over the plank";
        EXPECT_TRUE(standing());
    }
}

// A fresh save meets every step of the tutorial in their order along the one map, and dies once on the way.
class Level1FreshSaveTest : public PuzzleStageTest { };

TEST_F(Level1FreshSaveTest, EveryStepIsTaughtInOrderAlongTheOneMapToTheResultWithOneRevive)
{
    openStage(LEVEL_ID_1, 1);
    Level1Walkthrough(play).run();
}

} // namespace
