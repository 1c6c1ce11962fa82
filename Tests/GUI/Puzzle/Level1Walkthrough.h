#pragma once

#include "AdventureHands.h"
#include "FingerCircles.h"
#include "Shots.h"

#include "Data/ConfigDataCenter.h"
#include "Entity/EntityMgr.h"
#include "Entity/Player.h"
#include "GUI/Controls/TouchTiShiControl.h"
#include "GUI/Puzzle/Obstacles/HintBalloon.h"
#include "GUI/Puzzle/PuzzleObses1/FallRockObsInLevel1.h"
#include "GUI/Puzzle/PuzzleObses1/FengLunObsInLevel1.h"
#include "GUI/Puzzle/PuzzleObses1/LampPanelInLevel1.h"
#include "GUI/Puzzle/PuzzleObses1/RunRockInLevel1.h"
#include "GUI/Puzzle/PuzzleObses1/ShiBeiObsInLevel1.h"
#include "GUI/Puzzle/PuzzleObses1/SwingObsInLevel1.h"
#include "GUI/Puzzle/PuzzleObses1/TreeBridgeObsInLevel1.h"
#include "GUI/Puzzle/PuzzleTipLayer.h"
#include "Io/UserDefault.h"
#include "Render/Sprite.h"
#include "Ui/Button.h"
#include "Ui/ImageView.h"

#include <gtest/gtest.h>

namespace puzzletest {

// Level 1 on a fresh save, from her start to the result form, by keys and touches only: every step of the
// tutorial in its order along the one map (the letterbox, the arrows, the jump, the tablet, the tree, the
// swing, the windmill, the rockfall, the lamps and the altar), each answered as soon as its prompt shows, by
// doing what the prompt says; and one walk back into the first pit once the arrows are hers, and its revive.
// The stage must be open and handed over to the player.
class Level1Walkthrough : public AdventureHands {
public:
    // The step that warns of the rockfall, which teaches no touch.
    static constexpr int kRollingRockStep = 9;
    // The tutorial's last step, at the altar's guide.
    static constexpr int kAltarStep = 11;

    using AdventureHands::AdventureHands;

    void run()
    {
        // The letterbox, the right arrow, the up button and the guided jump, as the tutorial plays them.
        ASSERT_NO_FATAL_FAILURE(talkThrough(2));
        ASSERT_TRUE(play.waitUntil([&] { return runner()->blackEdge.get() == nullptr; }, kFramesPerSecond, "bars out"));
        TouchTiShiControl* arrowHint = runner()->touchHint.get();
        ASSERT_TRUE(arrowHint);
        engine::Node* textBox = arrowHint->getTextBox()->getChildByName("Panel_1");
        ASSERT_TRUE(textBox);
        EXPECT_GE(textBox->convertToWorldSpace({0, 0}).x, 0) << "the arrow's hint is read whole by the screen's edge";
        holdRight(5);
        holdRight(kFramesPerSecond * 2);
        ASSERT_NO_FATAL_FAILURE(talkThrough(3));
        play.tap(form()->getUpBtn());
        ASSERT_TRUE(play.waitUntil([&] { return form()->isWinTouchEnabled(); }, kFramesPerSecond * 3, "landed"));

        // With both arrows given back and no prompt waiting, she tries the left one and walks back into the pit;
        // revived at her start, she jumps it herself.
        play.holdAt(play.centreOf(form()->getArrowPicture(true, false)), kFramesPerSecond);
        ASSERT_TRUE(play.waitUntil(
            [&] { return heroine()->getRoleState() == PUZZLE_ROLE_DEAD; }, kFramesPerSecond * 3, "into the pit"))
            << at().x << "," << at().y;
        ASSERT_TRUE(
            play.waitUntil([&] { return reviveButton() != nullptr; }, kFramesPerSecond * 5, "the revive dialog"));
        play.step(kFramesPerSecond / 2);
        play.tap(reviveButton());
        ASSERT_TRUE(play.waitUntil(
            [&] { return heroine()->getRoleState() == PUZZLE_ROLE_PLAYING; }, kFramesPerSecond * 8, "revived"));
        EXPECT_NEAR(at().x, 100, 1) << "back at her start, short of every save point";
        ASSERT_TRUE(play.waitUntil([&] { return form()->isWinTouchEnabled(); }, kFramesPerSecond, "input back"));
        EXPECT_TRUE(form()->getUpBtn()->isVisible()) << "what the tutorial gave stays given";
        play.pressKey(engine::KeyCode::D);
        ASSERT_TRUE(play.waitUntil([&] { return at().x > 720; }, kFramesPerSecond * 4, "up to the pit"));
        play.pressKey(engine::KeyCode::W);
        play.releaseKey(engine::KeyCode::W);
        ASSERT_TRUE(play.waitUntil([&] { return at().x > 960; }, kFramesPerSecond * 3, "over the pit"));
        play.releaseKey(engine::KeyCode::D);
        EXPECT_EQ(heroine()->getRoleState(), PUZZLE_ROLE_PLAYING);
        EXPECT_TRUE(form()->isWinTouchEnabled()) << "the steps she passed again are not met again";
        EXPECT_TRUE(runner()->getDialogueManager()->getLines().empty());

        // The tablet is taught at its guide, and the tap that topples it ends the step.
        auto* tablet = solid<ShiBeiObsInLevel1Control>("shibei1");
        ASSERT_TRUE(tablet);
        EXPECT_FALSE(tablet->isTouchEnabled());
        holdRight(kFramesPerSecond * 2);
        ASSERT_NO_FATAL_FAILURE(talkThrough(ShiBeiObsInLevel1Control::kTutorialStep));
        EXPECT_TRUE(tablet->isTouchEnabled());
        ASSERT_TRUE(runner()->touchHint.get());
        TouchTiShiControl* hand = runner()->touchHint.get();
        EXPECT_TRUE(onScreen(tablet).containsPoint(hand->getParent()->convertToWorldSpace(hand->getPosition())))
            << "the hand points at the tablet";
        shoot("level1_tablet");
        tapOn("shibei1");
        EXPECT_EQ(runner()->guideStep, 0);
        ASSERT_TRUE(play.waitUntil([&] { return tablet->isLying(); }, kFramesPerSecond * 2, "the tablet lies"));

        // The tree is taught at its guide, and felled at once by the three taps its talk asks for.
        holdRight(kFramesPerSecond * 2);
        ASSERT_NO_FATAL_FAILURE(talkThrough(TreeBridgeObsInLevel1Control::kTutorialStep));
        shoot("level1_tree");
        auto* tree = solid<TreeBridgeObsInLevel1Control>("verBridgeObs1");
        ASSERT_TRUE(tree);
        fellTree();
        ASSERT_TRUE(play.waitUntil([&] { return tree->hasFallen(); }, kFramesPerSecond, "the tree lies"));
        EXPECT_EQ(runner()->guideStep, 0);

        // Past the barrier the meadow runs on into the windmill fields, where the swing is taught: she walks
        // onto its seat and stops, and the seat, dragged right along its rope as the hint shows, carries her over.
        ASSERT_TRUE(walkRightTo(3000, kFramesPerSecond * 6)) << "over the tree and past the barrier";
        shoot("level1_fields");
        EXPECT_EQ(props(), 1) << "the meadow's star";
        ASSERT_NO_FATAL_FAILURE(walkToStep(SwingObsInLevel1Control::kTutorialStep));
        auto* swing = solid<SwingObsInLevel1Control>("touchMoveObs1");
        ASSERT_TRUE(swing);
        TouchTiShiControl* swipe = runner()->touchHint.get();
        ASSERT_TRUE(swipe && swipe->getArrow());
        const engine::Rect arrow = onScreen(swipe->getArrow());
        EXPECT_GT(arrow.size.width, arrow.size.height * 2) << "the swipe lies along the rope";
        EXPECT_GT(arrow.getMidX(), swipe->convertToWorldSpace({0, 0}).x) << "and points to the far bank";
        ASSERT_TRUE(walkRightTo(4244, kFramesPerSecond * 3));
        shoot("level1_swing");
        play.dragFrom(play.centreOf(swing), {300, 0}, 90);
        play.step(10);
        EXPECT_EQ(runner()->guideStep, 0);
        EXPECT_GT(at().x, 4464) << "she rode the seat";

        // The windmill: a circle drawn on the wheel, as its hint draws it, brings the plank down to walk on.
        ASSERT_NO_FATAL_FAILURE(walkToStep(FengLunObsInLevel1Control::kTutorialStep));
        auto* plank = solid<FengLunObsInLevel1Control>("fengLunBan1");
        ASSERT_TRUE(plank);
        EXPECT_FLOAT_EQ(plank->getRotation(), -20);
        shoot("level1_windmill");
        const engine::Vec2 hub = play.centreOf(runner()->getObsInColArr("fengLun2"));
        std::vector<engine::Vec2> circle;
        for (int degrees = 0; degrees <= 360; degrees += 10)
            circle.push_back(circles::around(hub, 60, degrees));
        play.stroke(circle);
        EXPECT_LE(std::abs(plank->getRotation()), 10) << "the circle brings the steep plank near level";
        EXPECT_EQ(runner()->guideStep, 0);

        // The rocks roll past her into the far pit; once they rest she jumps it, as she was told.
        ASSERT_NO_FATAL_FAILURE(walkToStep(kRollingRockStep));
        auto* rock = trigger<RunRockObsInLevel1Control>("gunShi2");
        ASSERT_TRUE(rock);
        ASSERT_NO_FATAL_FAILURE(letTheRocksRollPast(rock));
        shoot("level1_rocks");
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
        auto* panel = trigger<ControlFallRockInLevel1ObsControl>("controlLuoShiObs1");
        ASSERT_TRUE(panel);
        ASSERT_TRUE(play.isOnScreen(panel));
        play.tapAt(play.centreOf(panel->getLamp(1)));
        EXPECT_FALSE(panel->isLit(1)) << "untaught, the panel takes no tap";
        ASSERT_NO_FATAL_FAILURE(walkToStep(ControlFallRockInLevel1ObsControl::kTutorialStep));
        EXPECT_TRUE(runner()->touchHint.get());
        auto* balloon = trigger<TipShowObsControl>("tipBalloon1");
        ASSERT_TRUE(balloon);
        ASSERT_TRUE(play.waitUntil([&] { return balloon->isTouchEnabled(); }, kFramesPerSecond * 2, "the balloon"));
        shoot("level1_lamps");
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
        ASSERT_TRUE(play.waitUntil(
            [&] { return runner()->guideStep == kAltarStep; }, kFramesPerSecond * 8, "the altar's guide"));
        play.releaseKey(engine::KeyCode::D);
        shoot("level1_altar");
        ASSERT_TRUE(tapThroughDialogue());
        ASSERT_TRUE(play.waitUntil([] { return UIManager::instance()->findForm(WINDOW_ID_RESULT) != nullptr; },
            kFramesPerSecond * 15, "the result form"));

        Player* player = EntityMgr::instance()->pPlayer();
        EXPECT_TRUE(player->getbGameWin());
        EXPECT_EQ(form()->getLevelPart(), 1) << "the level is one map";
        EXPECT_TRUE(player->getCurrChip()) << "the fragment fell in her way";
        EXPECT_EQ(player->getCurrProp(), ConfigDataCenter::instance()->pass().integer(LEVEL_ID_1, "puzzleNum"))
            << "every star of the stage, as many as the pass table counts";
        EXPECT_TRUE(engine::UserDefault::instance().getBoolForKey("PuzzleHavePassGuideLevel_1", false));
        EXPECT_TRUE(engine::UserDefault::instance().getBoolForKey("haveGuideEndInPuzzleLevel1", false));
    }

private:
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
        ASSERT_NO_FATAL_FAILURE(talkThrough(step));
    }
    // Walks her past the rocks' switch and waits while they roll by into the pit and come to rest.
    void letTheRocksRollPast(RunRockObsInLevel1Control* rock)
    {
        ASSERT_TRUE(walkRightTo(5594, kFramesPerSecond * 4));
        ASSERT_TRUE(play.waitUntil([&] { return !rock->getHaveMoveFinished(); }, kFramesPerSecond * 2, "rocks roll"));
        ASSERT_TRUE(play.waitUntil([&] { return rock->getHaveMoveFinished(); }, kFramesPerSecond * 5, "rocks rest"));
        EXPECT_EQ(heroine()->getRoleState(), PUZZLE_ROLE_PLAYING) << "they rolled past her";
    }
    static engine::Rect onScreen(const engine::Node* node)
    {
        const engine::Size size = node->getContentSize();
        const engine::Vec2 a = node->convertToWorldSpace({0, 0});
        const engine::Vec2 b = node->convertToWorldSpace({size.width, size.height});
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    }
    void fellTree()
    {
        for (int tap = 0; tap < 3; ++tap) {
            tapOn("verBridgeObs1");
            play.step(15);
        }
    }
    int props() const { return EntityMgr::instance()->pPlayer()->getCurrProp(); }

    void shoot(const std::string& name) { shots::save(AdventureHands::play, name); }
};

} // namespace puzzletest
