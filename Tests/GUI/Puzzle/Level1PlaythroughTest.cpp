// Level 1 played by keys and touches only. As a player who has had the tutorial plays each part: the jump
// over the first pit, the tablet toppled into a bridge, the tree felled across the next gap, the cloud
// barrier that closes behind her and the altar that takes her on; the swing, the windmill and the rockfall;
// the lamps that drop the rock into the last gap. And on a fresh save, the whole tutorial in one run.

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
    bool standing() const { return heroine()->getRoleState() == PUZZLE_ROLE_PLAYING; }
};

TEST_F(Level1PlaythroughTest, TheFirstPartIsPlayedFromHerStartToTheSecond)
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

    // On to the altar, which takes her on to the second part.
    play.pressKey(engine::KeyCode::D);
    ASSERT_TRUE(play.waitUntil(
        [&] { return form() && form()->getLevelPart() == 2; }, kFramesPerSecond * 15, "the second part"));
    play.releaseKey(engine::KeyCode::D);
    EXPECT_FALSE(UIManager::instance()->findForm(WINDOW_ID_RESULT));
    EXPECT_EQ(EntityMgr::instance()->pPlayer()->getCurrLevelPart(), 2);
    EXPECT_EQ(EntityMgr::instance()->pPlayer()->getCurrProp(), 1) << "the meadow's star goes with her";
}

TEST_F(Level1PlaythroughTest, TheThirdPartsLampsDropTheRockThatBridgesTheGap)
{
    openStage(LEVEL_ID_1, 3);
    play.step(10);
    ASSERT_TRUE(walkRightTo(860, kFramesPerSecond * 4));
    auto* panel = dynamic_cast<ControlFallRockInLevel1ObsControl*>(runner()->getObsInPickArr("controlLuoShiObs1"));
    auto* rock = dynamic_cast<FallRockObsInLevel1Control*>(runner()->getObsInColArr("luoShi1"));
    ASSERT_TRUE(panel && rock);
    for (int lamp : {1, 3, 4, 6, 7, 8, 9}) {
        play.tapAt(play.centreOf(panel->getLamp(lamp)));
        EXPECT_TRUE(panel->isLit(lamp)) << lamp;
    }
    EXPECT_TRUE(panel->isSolved());
    play.step(kFramesPerSecond * 3);
    EXPECT_FALSE(rock->isFalling());
    // Over the rock, past the fragment, on to the altar.
    play.pressKey(engine::KeyCode::D);
    ASSERT_TRUE(play.waitUntil([] { return UIManager::instance()->findForm(WINDOW_ID_RESULT) != nullptr; },
        kFramesPerSecond * 15, "the result form"));
    play.releaseKey(engine::KeyCode::D);
    EXPECT_TRUE(EntityMgr::instance()->pPlayer()->getCurrChip()) << "the fragment fell in her way";
}

TEST_F(Level1PlaythroughTest, TheSecondPartRidesTheSwingCrossesThePlankAndLetsTheRocksRollPastToTheThird)
{
    openStage(LEVEL_ID_1, 2);
    play.step(10);
    auto* swing = dynamic_cast<SwingObsInLevel1Control*>(runner()->getObsInColArr("touchMoveObs1"));
    ASSERT_TRUE(swing);

    // Onto the seat, then pushed across the gap with her on it.
    ASSERT_TRUE(walkRightTo(660, kFramesPerSecond * 3));
    play.step(20);
    EXPECT_TRUE(standing());
    const engine::Vec2 seat = play.centreOf(swing);
    play.dragFrom(seat, {300, 0}, 90);
    play.step(10);
    EXPECT_GT(swing->getPosition().x, 900);
    EXPECT_GT(at().x, 880) << "she rode the seat";
    EXPECT_TRUE(standing());
    ASSERT_TRUE(walkRightTo(1250, kFramesPerSecond * 3));

    // A quarter turn of the wheel, clockwise, brings the steep plank down to a gentle slope.
    auto* plank = dynamic_cast<FengLunObsInLevel1Control*>(runner()->getObsInColArr("fengLunBan1"));
    ASSERT_TRUE(plank);
    EXPECT_FLOAT_EQ(plank->getRotation(), -20);
    const engine::Vec2 hub = play.centreOf(runner()->getObsInColArr("fengLun2"));
    play.dragFrom(hub + engine::Vec2(60, 60), {0, -120}, 20);
    EXPECT_NEAR(plank->getRotation(), 4.5f, 0.5f);

    // Over the plank, and onto the rockfall's switch past its save point.
    ASSERT_TRUE(walkRightTo(2010, kFramesPerSecond * 4));
    auto* rock = dynamic_cast<RunRockObsInLevel1Control*>(runner()->getObsInPickArr("gunShi2"));
    ASSERT_TRUE(rock);
    ASSERT_TRUE(play.waitUntil([&] { return !rock->getHaveMoveFinished(); }, kFramesPerSecond * 2, "rocks roll"));
    ASSERT_TRUE(play.waitUntil([&] { return rock->getHaveMoveFinished(); }, kFramesPerSecond * 5, "rocks rest"));
    EXPECT_TRUE(standing()) << "they rolled past her";

    // A running jump over the pit the rocks fell into, and on to the altar.
    play.pressKey(engine::KeyCode::D);
    ASSERT_TRUE(play.waitUntil([&] { return at().x > 2560; }, kFramesPerSecond * 4, "up to the pit"));
    play.pressKey(engine::KeyCode::W);
    play.releaseKey(engine::KeyCode::W);
    ASSERT_TRUE(
        play.waitUntil([&] { return form() && form()->getLevelPart() == 3; }, kFramesPerSecond * 15, "the third part"));
    play.releaseKey(engine::KeyCode::D);
}

// The step that warns of the rockfall, which teaches no touch.
constexpr int kRollingRockStep = 9;

// A fresh save meets every step of the tutorial, part after part, and dies once on the way.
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
    // The altar of a part that goes on takes her to a new form on the next part.
    void enterPart(int part)
    {
        ASSERT_TRUE(play.waitUntil([&] { return form() && form()->getLevelPart() == part && form()->hasStarted(); },
            kFramesPerSecond * 10, "the next part"))
            << part;
        play.step();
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
};

TEST_F(Level1FreshSaveTest, EveryStepIsTaughtFromTheFirstPartToTheThirdsResultWithOneRevive)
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
    tapOn("shibei1");
    EXPECT_EQ(runner()->guideStep, 0);
    ASSERT_TRUE(play.waitUntil([&] { return tablet->isLying(); }, kFramesPerSecond * 2, "the tablet lies"));

    // The tree is taught at its guide; walking on before felling it drops her into the gap.
    holdRight(kFramesPerSecond * 2);
    talkThrough(TreeBridgeObsInLevel1Control::kTutorialStep);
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
    play.pressKey(engine::KeyCode::D);
    ASSERT_TRUE(play.waitUntil([&] { return runner()->guideStep == 11; }, kFramesPerSecond * 6, "the altar's guide"));
    play.releaseKey(engine::KeyCode::D);
    ASSERT_TRUE(tapThroughDialogue());

    // The altar takes her on to the swing, the windmill and the rockfall.
    ASSERT_NO_FATAL_FAILURE(enterPart(2));
    EXPECT_EQ(EntityMgr::instance()->pPlayer()->getCurrProp(), 1) << "the meadow's star";
    walkToStep(SwingObsInLevel1Control::kTutorialStep);
    auto* swing = dynamic_cast<SwingObsInLevel1Control*>(runner()->getObsInColArr("touchMoveObs1"));
    ASSERT_TRUE(swing);
    ASSERT_TRUE(walkRightTo(660, kFramesPerSecond * 3));
    play.step(20);
    play.dragFrom(play.centreOf(swing), {300, 0}, 90);
    play.step(10);
    EXPECT_EQ(runner()->guideStep, 0);
    EXPECT_GT(at().x, 880) << "she rode the seat";

    walkToStep(FengLunObsInLevel1Control::kTutorialStep);
    auto* plank = dynamic_cast<FengLunObsInLevel1Control*>(runner()->getObsInColArr("fengLunBan1"));
    ASSERT_TRUE(plank);
    const engine::Vec2 hub = play.centreOf(runner()->getObsInColArr("fengLun2"));
    play.dragFrom(hub + engine::Vec2(60, 60), {0, -120}, 20);
    EXPECT_NEAR(plank->getRotation(), 4.5f, 0.5f);

    walkToStep(kRollingRockStep);
    ASSERT_TRUE(walkRightTo(2010, kFramesPerSecond * 4));
    auto* rock = dynamic_cast<RunRockObsInLevel1Control*>(runner()->getObsInPickArr("gunShi2"));
    ASSERT_TRUE(rock);
    ASSERT_TRUE(play.waitUntil([&] { return !rock->getHaveMoveFinished(); }, kFramesPerSecond * 2, "rocks roll"));
    ASSERT_TRUE(play.waitUntil([&] { return rock->getHaveMoveFinished(); }, kFramesPerSecond * 5, "rocks rest"));
    play.pressKey(engine::KeyCode::D);
    ASSERT_TRUE(play.waitUntil([&] { return at().x > 2560; }, kFramesPerSecond * 4, "up to the pit"));
    play.pressKey(engine::KeyCode::W);
    play.releaseKey(engine::KeyCode::W);
    ASSERT_TRUE(play.waitUntil([&] { return runner()->guideStep == 11 || form()->getLevelPart() == 3; },
        kFramesPerSecond * 6, "the altar's guide"));
    play.releaseKey(engine::KeyCode::D);

    // The last part: the free hint beside the lamp panel, the lamps, the fragment and the altar.
    ASSERT_NO_FATAL_FAILURE(enterPart(3));
    EXPECT_EQ(EntityMgr::instance()->pPlayer()->getCurrProp(), 2) << "the rocks' star";
    walkToStep(ControlFallRockInLevel1ObsControl::kTutorialStep);
    auto* balloon = dynamic_cast<TipShowObsControl*>(runner()->getObsInPickArr("tipBalloon1"));
    ASSERT_TRUE(balloon);
    ASSERT_TRUE(play.waitUntil([&] { return balloon->isTouchEnabled(); }, kFramesPerSecond * 2, "the balloon"));
    play.tap(play.find("qiqiuImag"));
    auto* tips = UIManager::instance()->findForm<PuzzleTipLayer>(WINDOW_ID_PUZZLE_TIP);
    ASSERT_TRUE(tips);
    EXPECT_EQ(tips->getTipId(), TipShowObsControl::kFirstTipId);
    play.tap(tips->getTipBtn());
    EXPECT_TRUE(tips->isTipShown()) << "the first hint is free";
    play.tap("exitBtn");
    EXPECT_FALSE(form()->isPaused());

    auto* panel = dynamic_cast<ControlFallRockInLevel1ObsControl*>(runner()->getObsInPickArr("controlLuoShiObs1"));
    ASSERT_TRUE(panel);
    for (int lamp : {1, 3, 4, 6, 7, 8, 9})
        play.tapAt(play.centreOf(panel->getLamp(lamp)));
    EXPECT_TRUE(panel->isSolved());
    EXPECT_EQ(runner()->guideStep, 0);
    play.step(kFramesPerSecond * 3);
    play.pressKey(engine::KeyCode::D);
    ASSERT_TRUE(play.waitUntil([] { return UIManager::instance()->findForm(WINDOW_ID_RESULT) != nullptr; },
        kFramesPerSecond * 15, "the result form"));
    play.releaseKey(engine::KeyCode::D);

    Player* player = EntityMgr::instance()->pPlayer();
    EXPECT_TRUE(player->getbGameWin());
    EXPECT_TRUE(player->getCurrChip()) << "the fragment fell in her way";
    EXPECT_EQ(player->getCurrProp(), ConfigDataCenter::instance()->pass().integer(LEVEL_ID_1, "puzzleNum"))
        << "every star of the stage, as many as the pass table counts";
    EXPECT_TRUE(store().getBoolForKey("PuzzleHavePassGuideLevel_1", false));
}

TEST_F(Level1FreshSaveTest, TheLampPanelWaitsForItsTalkAndItsFirstLampEndsTheStep)
{
    // The moves are taught; the level is not yet passed, so its first-play guides still stand.
    for (const char* key : {"haveShowHeiBianInPuzzleLevel1", "haveShowUpBtnGuideInPuzzleLevel1"})
        store().setBoolForKey(key, true);
    openStage(LEVEL_ID_1, 3);
    play.step(10);
    auto* panel = dynamic_cast<ControlFallRockInLevel1ObsControl*>(runner()->getObsInPickArr("controlLuoShiObs1"));
    ASSERT_TRUE(panel);
    play.tapAt(play.centreOf(panel->getLamp(1)));
    EXPECT_FALSE(panel->isLit(1)) << "untaught, the panel takes no tap";
    holdRight(kFramesPerSecond * 3);
    talkThrough(ControlFallRockInLevel1ObsControl::kTutorialStep);
    EXPECT_TRUE(runner()->touchHint.get());
    play.tapAt(play.centreOf(panel->getLamp(1)));
    EXPECT_TRUE(panel->isLit(1));
    EXPECT_EQ(runner()->guideStep, 0);
    EXPECT_FALSE(runner()->touchHint.get());
}

} // namespace
