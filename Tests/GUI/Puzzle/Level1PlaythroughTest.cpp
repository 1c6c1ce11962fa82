// Level 1 played by keys and touches only. As a player who has had the tutorial plays the meadow: the jump over
// the first pit, the tablet toppled into a bridge, the tree felled across the next gap and the cloud barrier
// that closes behind her. And on a fresh save, the whole level in one run, every step of the tutorial on the
// way: the meadow, the swing, the windmill and the rockfall, the lamps that drop the rock into the last gap, and
// the altar that passes the stage.

#include "PuzzleStageSupport.h"

#include "Data/ConfigDataCenter.h"
#include "GUI/Controls/TouchTiShiControl.h"
#include "GUI/Puzzle/Obstacles/HintBalloon.h"
#include "GUI/Puzzle/PuzzleObses1/FallRockObsInLevel1.h"
#include "GUI/Puzzle/PuzzleObses1/FengLunObsInLevel1.h"
#include "GUI/Puzzle/PuzzleObses1/LampPanelInLevel1.h"
#include "GUI/Puzzle/PuzzleObses1/RunRockInLevel1.h"
#include "GUI/Puzzle/PuzzleObses1/ShiBeiObsInLevel1.h"
#include "GUI/Puzzle/PuzzleObses1/StopYunRoadInLevel1.h"
#include "GUI/Puzzle/PuzzleObses1/SwingObsInLevel1.h"
#include "GUI/Puzzle/PuzzleObses1/TreeBridgeObsInLevel1.h"
#include "GUI/Puzzle/PuzzleTipLayer.h"
#include "Ui/Button.h"
#include "Ui/ImageView.h"

#include <cstdlib>

using namespace puzzletest;

namespace {

// Saves a screenshot into the folder named by QUILLMAR_SHOTS, when it is set.
void shoot(driver::GameDriver& play, const std::string& name)
{
    if (const char* folder = std::getenv("QUILLMAR_SHOTS")) {
        EXPECT_TRUE(play.screenshot(std::string(folder) + "/" + name + ".png"));
    }
}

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
    bool standing() const { return heroine()->getRoleState() == PUZZLE_ROLE_PLAYING; }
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
    auto* tablet = dynamic_cast<ShiBeiObsInLevel1Control*>(runner()->getObsInColArr("shibei1"));
    ASSERT_TRUE(tablet);
    ASSERT_TRUE(play.waitUntil([&] { return tablet->isLying(); }, kFramesPerSecond * 2, "the tablet lies"));
    ASSERT_TRUE(walkRightTo(1900, kFramesPerSecond * 4)) << "across the tablet";
    EXPECT_TRUE(standing());

    // Three taps fell the tree into a plank over the next gap.
    auto* tree = dynamic_cast<TreeBridgeObsInLevel1Control*>(runner()->getObsInColArr("verBridgeObs1"));
    ASSERT_TRUE(tree);
    for (int tap = 0; tap < 3; ++tap) {
        tapOn("verBridgeObs1");
        play.step(15);
    }
    ASSERT_TRUE(play.waitUntil([&] { return tree->hasFallen(); }, kFramesPerSecond, "the tree lies"));
    ASSERT_TRUE(walkRightTo(2620, kFramesPerSecond * 5)) << "over the plank, through the barrier, onto its switch";
    EXPECT_TRUE(standing());
    auto* barrier = dynamic_cast<StopYunRoadObsInLevel1Control*>(runner()->getObsInColArr("cloudBarrier1"));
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

// The step that warns of the rockfall, which teaches no touch.
constexpr int kRollingRockStep = 9;
// The tutorial's last step, at the altar's guide.
constexpr int kAltarStep = 11;

// A fresh save meets every step of the tutorial in their order along the one map, and dies once on the way.
class Level1FreshSaveTest : public PuzzleStageTest {
protected:
    void holdRight(int frames) { play.holdAt(play.centreOf(form()->getArrowPicture(false, false)), frames); }
    void tapOn(const char* solid) { play.tapAt(play.centreOf(runner()->getObsInColArr(solid))); }
    // The talk of a step, then input back.
    void talkThrough(int step)
    {
        ASSERT_TRUE(play.waitUntil([&] { return runner()->guideStep == step; }, kFramesPerSecond * 4, "the step"))
            << step;
        ASSERT_TRUE(tapThroughDialogue()) << step;
        ASSERT_TRUE(play.waitUntil([&] { return form()->isWinTouchEnabled(); }, kFramesPerSecond * 2, "input"));
    }
    // Holds D until she reaches the guide of a step, whose talk is then tapped through.
    void walkToStep(int step)
    {
        play.pressKey(engine::KeyCode::D);
        bool reached = play.waitUntil([&] { return runner()->guideStep == step; }, kFramesPerSecond * 6, "a guide");
        play.releaseKey(engine::KeyCode::D);
        ASSERT_TRUE(reached) << step;
        talkThrough(step);
    }
    engine::Node* reviveButton()
    {
        for (const char* name : {"reviveBtn", "reviveBtn_InAd"})
            if (engine::Node* button = play.find(name); button && play.isOnScreen(button))
                return button;
        return nullptr;
    }
    void fellTree()
    {
        for (int tap = 0; tap < 3; ++tap) {
            tapOn("verBridgeObs1");
            play.step(15);
        }
    }
    int props() const { return EntityMgr::instance()->pPlayer()->getCurrProp(); }
};

TEST_F(Level1FreshSaveTest, EveryStepIsTaughtInOrderAlongTheOneMapToTheResultWithOneRevive)
{
    openStage(LEVEL_ID_1, 1);
    // The letterbox, the right arrow, the up button and the guided jump, as the tutorial plays them.
    talkThrough(2);
    ASSERT_TRUE(play.waitUntil([&] { return runner()->blackEdge.get() == nullptr; }, kFramesPerSecond, "bars out"));
    TouchTiShiControl* arrowHint = runner()->touchHint.get();
    ASSERT_TRUE(arrowHint);
    engine::Node* textBox = arrowHint->getTextBox()->getChildByName("Panel_1");
    ASSERT_TRUE(textBox);
    EXPECT_GE(textBox->convertToWorldSpace({0, 0}).x, 0) << "the arrow's hint is read whole by the screen's edge";
    holdRight(5);
    holdRight(kFramesPerSecond * 2);
    talkThrough(3);
    play.tap(form()->getUpBtn());
    ASSERT_TRUE(play.waitUntil([&] { return form()->isWinTouchEnabled(); }, kFramesPerSecond * 3, "landed"));

    // The tablet is taught at its guide, and the tap that topples it ends the step.
    auto* tablet = dynamic_cast<ShiBeiObsInLevel1Control*>(runner()->getObsInColArr("shibei1"));
    ASSERT_TRUE(tablet);
    EXPECT_FALSE(tablet->isTouchEnabled());
    holdRight(kFramesPerSecond * 2);
    talkThrough(ShiBeiObsInLevel1Control::kTutorialStep);
    EXPECT_TRUE(tablet->isTouchEnabled());
    ASSERT_TRUE(runner()->touchHint.get());
    TouchTiShiControl* hand = runner()->touchHint.get();
    EXPECT_LT(hand->getParent()->convertToWorldSpace(hand->getPosition()).distance(play.centreOf(tablet)), 1)
        << "the hand points at the tablet";
    shoot(play, "level1_tablet");
    tapOn("shibei1");
    EXPECT_EQ(runner()->guideStep, 0);
    ASSERT_TRUE(play.waitUntil([&] { return tablet->isLying(); }, kFramesPerSecond * 2, "the tablet lies"));

    // The tree is taught at its guide; walking on before felling it drops her into the gap.
    holdRight(kFramesPerSecond * 2);
    talkThrough(TreeBridgeObsInLevel1Control::kTutorialStep);
    shoot(play, "level1_tree");
    play.pressKey(engine::KeyCode::D);
    ASSERT_TRUE(play.waitUntil(
        [&] { return heroine()->getRoleState() == PUZZLE_ROLE_DEAD; }, kFramesPerSecond * 4, "into the gap"));
    play.releaseKey(engine::KeyCode::D);
    ASSERT_TRUE(play.waitUntil([&] { return reviveButton() != nullptr; }, kFramesPerSecond * 5, "the revive dialog"));
    play.step(kFramesPerSecond / 2);
    play.tap(reviveButton());
    ASSERT_TRUE(play.waitUntil(
        [&] { return heroine()->getRoleState() == PUZZLE_ROLE_PLAYING; }, kFramesPerSecond * 8, "revived"));
    EXPECT_NEAR(at().x, 1720, 1) << "back at the save point before the tree";
    EXPECT_TRUE(tablet->isLying()) << "the toppled tablet stays down";
    ASSERT_TRUE(play.waitUntil([&] { return form()->isWinTouchEnabled(); }, kFramesPerSecond, "input back"));

    auto* tree = dynamic_cast<TreeBridgeObsInLevel1Control*>(runner()->getObsInColArr("verBridgeObs1"));
    ASSERT_TRUE(tree);
    fellTree();
    ASSERT_TRUE(play.waitUntil([&] { return tree->hasFallen(); }, kFramesPerSecond, "the tree lies"));
    EXPECT_EQ(runner()->guideStep, 0);

    // Past the barrier the meadow runs on into the windmill fields, where the swing is taught.
    ASSERT_TRUE(walkRightTo(3000, kFramesPerSecond * 6)) << "over the tree and past the barrier";
    shoot(play, "level1_fields");
    EXPECT_EQ(props(), 1) << "the meadow's star";
    walkToStep(SwingObsInLevel1Control::kTutorialStep);
    auto* swing = dynamic_cast<SwingObsInLevel1Control*>(runner()->getObsInColArr("touchMoveObs1"));
    ASSERT_TRUE(swing);
    ASSERT_TRUE(walkRightTo(4244, kFramesPerSecond * 3));
    play.step(20);
    shoot(play, "level1_swing");
    play.dragFrom(play.centreOf(swing), {300, 0}, 90);
    play.step(10);
    EXPECT_EQ(runner()->guideStep, 0);
    EXPECT_GT(at().x, 4464) << "she rode the seat";

    walkToStep(FengLunObsInLevel1Control::kTutorialStep);
    auto* plank = dynamic_cast<FengLunObsInLevel1Control*>(runner()->getObsInColArr("fengLunBan1"));
    ASSERT_TRUE(plank);
    EXPECT_FLOAT_EQ(plank->getRotation(), -20);
    shoot(play, "level1_windmill");
    const engine::Vec2 hub = play.centreOf(runner()->getObsInColArr("fengLun2"));
    play.dragFrom(hub + engine::Vec2(60, 60), {0, -120}, 20);
    EXPECT_NEAR(plank->getRotation(), 4.5f, 0.5f) << "a quarter turn brings the steep plank to a gentle slope";

    // The rocks roll past her into the far pit, which a running jump clears.
    walkToStep(kRollingRockStep);
    ASSERT_TRUE(walkRightTo(5594, kFramesPerSecond * 4));
    auto* rock = dynamic_cast<RunRockObsInLevel1Control*>(runner()->getObsInPickArr("gunShi2"));
    ASSERT_TRUE(rock);
    ASSERT_TRUE(play.waitUntil([&] { return !rock->getHaveMoveFinished(); }, kFramesPerSecond * 2, "rocks roll"));
    shoot(play, "level1_rocks");
    ASSERT_TRUE(play.waitUntil([&] { return rock->getHaveMoveFinished(); }, kFramesPerSecond * 5, "rocks rest"));
    EXPECT_EQ(heroine()->getRoleState(), PUZZLE_ROLE_PLAYING) << "they rolled past her";
    play.pressKey(engine::KeyCode::D);
    ASSERT_TRUE(play.waitUntil([&] { return at().x > 6144; }, kFramesPerSecond * 4, "up to the pit"));
    play.pressKey(engine::KeyCode::W);
    play.releaseKey(engine::KeyCode::W);
    ASSERT_TRUE(play.waitUntil([&] { return at().x > 6400; }, kFramesPerSecond * 3, "over the pit"));
    play.releaseKey(engine::KeyCode::D);
    EXPECT_EQ(props(), 2) << "the rocks' star";

    // The lamp meadow: untaught, the panel takes no tap; then the free hint beside it, and the lamps.
    ASSERT_TRUE(walkRightTo(7900, kFramesPerSecond * 8)) << "on to the lamps";
    play.step(kFramesPerSecond);
    auto* panel = dynamic_cast<ControlFallRockInLevel1ObsControl*>(runner()->getObsInPickArr("controlLuoShiObs1"));
    ASSERT_TRUE(panel);
    ASSERT_TRUE(play.isOnScreen(panel));
    play.tapAt(play.centreOf(panel->getLamp(1)));
    EXPECT_FALSE(panel->isLit(1)) << "untaught, the panel takes no tap";
    walkToStep(ControlFallRockInLevel1ObsControl::kTutorialStep);
    EXPECT_TRUE(runner()->touchHint.get());
    auto* balloon = dynamic_cast<TipShowObsControl*>(runner()->getObsInPickArr("tipBalloon1"));
    ASSERT_TRUE(balloon);
    ASSERT_TRUE(play.waitUntil([&] { return balloon->isTouchEnabled(); }, kFramesPerSecond * 2, "the balloon"));
    shoot(play, "level1_lamps");
    play.tap(play.find("qiqiuImag"));
    auto* tips = UIManager::instance()->findForm<PuzzleTipLayer>(WINDOW_ID_PUZZLE_TIP);
    ASSERT_TRUE(tips);
    EXPECT_EQ(tips->getTipId(), TipShowObsControl::kFirstTipId);
    play.tap(tips->getTipBtn());
    EXPECT_TRUE(tips->isTipShown()) << "the first hint is free";
    play.tap("exitBtn");
    EXPECT_FALSE(form()->isPaused());

    play.tapAt(play.centreOf(panel->getLamp(1)));
    EXPECT_TRUE(panel->isLit(1));
    EXPECT_EQ(runner()->guideStep, 0) << "the first lamp ends the step";
    EXPECT_FALSE(runner()->touchHint.get());
    for (int lamp : {3, 4, 6, 7, 8, 9})
        play.tapAt(play.centreOf(panel->getLamp(lamp)));
    EXPECT_TRUE(panel->isSolved());
    play.step(kFramesPerSecond * 3);

    // Over the rock, past the fragment, to the altar's guide, whose talk ends the tutorial.
    play.pressKey(engine::KeyCode::D);
    ASSERT_TRUE(
        play.waitUntil([&] { return runner()->guideStep == kAltarStep; }, kFramesPerSecond * 8, "the altar's guide"));
    play.releaseKey(engine::KeyCode::D);
    shoot(play, "level1_altar");
    ASSERT_TRUE(tapThroughDialogue());
    ASSERT_TRUE(play.waitUntil([] { return UIManager::instance()->findForm(WINDOW_ID_RESULT) != nullptr; },
        kFramesPerSecond * 15, "the result form"));

    Player* player = EntityMgr::instance()->pPlayer();
    EXPECT_TRUE(player->getbGameWin());
    EXPECT_EQ(form()->getLevelPart(), 1) << "the level is one map";
    EXPECT_TRUE(player->getCurrChip()) << "the fragment fell in her way";
    EXPECT_EQ(player->getCurrProp(), ConfigDataCenter::instance()->pass().integer(LEVEL_ID_1, "puzzleNum"))
        << "every star of the stage, as many as the pass table counts";
    EXPECT_TRUE(store().getBoolForKey("PuzzleHavePassGuideLevel_1", false));
    EXPECT_TRUE(store().getBoolForKey("haveGuideEndInPuzzleLevel1", false));
}

} // namespace
