#pragma once

#include "AdventureHands.h"
#include "FingerCircles.h"
#include "Shots.h"

#include "Entity/EntityMgr.h"
#include "Entity/Player.h"
#include "GUI/Puzzle/Mechanisms/LayoutParts.h"
#include "GUI/Puzzle/Obstacles/HintBalloon.h"
#include "GUI/Puzzle/PuzzleObses4/CoveredCrankInLevel4.h"
#include "GUI/Puzzle/PuzzleObses4/HazardsInLevel4.h"
#include "GUI/Puzzle/PuzzleObses4/HookLiftInLevel4.h"
#include "GUI/Puzzle/PuzzleObses4/MovingIslandInLevel4.h"
#include "GUI/Puzzle/PuzzleObses4/PictureFrameInLevel4.h"
#include "GUI/Puzzle/PuzzleObses4/PillarBridgeInLevel4.h"
#include "GUI/Puzzle/PuzzleObses4/RingPictureInLevel4.h"
#include "GUI/Puzzle/PuzzleObses4/RisingStonesInLevel4.h"
#include "GUI/Puzzle/PuzzleObses4/StonePillarsInLevel4.h"
#include "GUI/Puzzle/PuzzleObses4/TurningGroundInLevel4.h"
#include "GUI/Puzzle/PuzzleObses4/TurntableIslandInLevel4.h"
#include "GUI/Puzzle/PuzzleObses4/WindmillInLevel4.h"
#include "GUI/Puzzle/PuzzleTipLayer.h"
#include "GUI/UIManager.h"
#include "Ui/Button.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace puzzletest {

// Level 4 from her start to the result form, by keys and touches only, along its one map. The ruins: the
// spikes (walked into once, and revived at her start with them armed again), the block and the floating
// island, the cracked pillar whose round pillar rolls into a bridge, the toppled pillar and the covered crank
// that raises her to the terrace. Below it: the stone spikes, the island that drifts over the wide pit, the
// hook that sends the lift up (dropped short once, so that it slides home), the picture frame (let go half way
// once) whose slider opens the door, and the lever that turns the slab over. The upper court: the hint of the
// stone steps when she holds a hint item, the two steps that raise each other and the button that sends them
// down, the turntable whose rings raise the islands over the chasm, the windmill that brings the plank down,
// and the altar. The stage must be open and handed over.
class Level4Walkthrough : public AdventureHands {
public:
    using AdventureHands::AdventureHands;

    void run()
    {
        play.step(10);
        ASSERT_TRUE(form()->isWinTouchEnabled());
        EXPECT_EQ(form()->getLevelPart(), 1) << "the level is one map";
        ASSERT_NO_FATAL_FAILURE(ruins());
        ASSERT_NO_FATAL_FAILURE(belowTheTerrace());
        ASSERT_NO_FATAL_FAILURE(upperCourt());
    }

private:
    // From her start up to the high terrace.
    void ruins()
    {
        shot("level4_start");
        // Walking into the spikes kills her once; revived at her start, they kill again, so she jumps them.
        // That takes a revive at hand, a new player's free one or one bought: a player without one (later in
        // the campaign) goes straight over the spikes rather than into the shop.
        auto* spikes = trigger<DiCiInLevel4ObsControl>("diCi1");
        ASSERT_TRUE(spikes);
        if (reviveAtHand()) {
            play.pressKey(engine::KeyCode::D);
            ASSERT_TRUE(play.waitUntil([&] { return dead(); }, kFramesPerSecond * 4, "onto the spikes"));
            play.releaseKey(engine::KeyCode::D);
            EXPECT_FALSE(spikes->getCanCol());
            ASSERT_NO_FATAL_FAILURE(revive());
            EXPECT_LT(at().x, 600) << "back at her start";
            EXPECT_TRUE(spikes->getCanCol()) << "armed again";
        }

        // Over the spikes, up the block, onto the floating island and down to the hall.
        ASSERT_TRUE(runAndJump(560, 800)) << "over the spikes";
        ASSERT_TRUE(runAndJump(900, 1010)) << "up onto the block";
        ASSERT_TRUE(runAndJump(1040, 1190)) << "onto the island";
        shot("level4_island");
        ASSERT_TRUE(runAndJump(1250, 1420)) << "down to the hall";

        // The cracked pillar stops her; once she has reached it, a tap breaks it and the round pillar rolls
        // into the pit as a bridge.
        auto* pillar = solid<PoSuiShiZhuInLevel4ObsControl>("poSuiShiZhu1");
        auto* roller = solid<RollShiZhuInLevel4ObsControl>("rollShiZhu1");
        ASSERT_TRUE(pillar && roller);
        ASSERT_TRUE(walkRightTo(1650, kFramesPerSecond * 4));
        pushRight();
        EXPECT_LT(at().x, 1760) << "the pillar stands in her way";
        EXPECT_TRUE(play.isOnScreen(pillar));
        shot("level4_pillar");
        play.tapAt(play.centreOf(pillar));
        ASSERT_TRUE(pillar->isBroken());
        ASSERT_TRUE(play.waitUntil([&] { return roller->getState() == RollShiZhuInLevel4ObsControl::State::Landed; },
            kFramesPerSecond * 2, "the pillar rolls"));
        shot("level4_rolled");
        ASSERT_TRUE(walkRightTo(2200, kFramesPerSecond * 4)) << "over the rolled pillar";
        EXPECT_TRUE(standing());

        // The standing pillar by the gap topples into a bridge at a tap.
        auto* bridge = solid<ShiZhuBridgeInLevel4ObsControl>("shiZhuBridge1");
        ASSERT_TRUE(bridge);
        EXPECT_TRUE(play.isOnScreen(bridge));
        shot("level4_bridge");
        play.tapAt(play.centreOf(bridge));
        ASSERT_TRUE(play.waitUntil([&] { return bridge->isLaid(); }, kFramesPerSecond, "the bridge lies"));
        ASSERT_TRUE(runAndJump(2300, 2400)) << "up onto the bridge";
        ASSERT_TRUE(walkRightTo(2700, kFramesPerSecond * 4)) << "across, and on to the crank's platform";
        ASSERT_TRUE(runAndJump(2710, 2790)) << "onto the step beside it";
        ASSERT_TRUE(walkRightTo(2960, kFramesPerSecond * 2)) << "down onto the platform";

        // The lid comes off at a tap; anticlockwise turns of the crank raise her to the terrace.
        auto* crank = trigger<XuanZhuanJiGuanInLevel4ObsControl>("crank1");
        ASSERT_TRUE(crank);
        EXPECT_TRUE(play.isOnScreen(crank));
        shot("level4_crank");
        const engine::Vec2 hub = onScreen(crank->getHub());
        play.tapAt(hub + engine::Vec2(26, 26));
        ASSERT_TRUE(play.waitUntil([&] { return crank->getState() == XuanZhuanJiGuanInLevel4ObsControl::State::Shown; },
            kFramesPerSecond, "the crank shows"));
        turnAbout(hub, 50, 0, 6 * 360);
        EXPECT_EQ(crank->getState(), XuanZhuanJiGuanInLevel4ObsControl::State::Locked);
        EXPECT_NEAR(at().y, 540, 1) << "she rode the platform up";
        shot("level4_raised");
    }

    // Along the terrace and down to the way below it, up to the second terrace and through the slab.
    void belowTheTerrace()
    {
        ASSERT_TRUE(trigger<UpStoneCiInLevel4ObsControl>("stoneCi1"));
        ASSERT_TRUE(walkRightTo(4360, kFramesPerSecond * 10)) << "along the terrace and off its end";
        EXPECT_NEAR(at().y, 360, 1) << "down on the way below";
        EXPECT_TRUE(standing());
        shot("level4_below");
        ASSERT_TRUE(runAndJump(4600, 4800)) << "over the stone spikes";

        // Stepping towards the pit sends the island over it; she drops onto it and rides it across.
        auto* island = solid<AutoIslandInLevel4ObsControl>("island2");
        ASSERT_TRUE(island);
        ASSERT_TRUE(walkRightTo(5010, kFramesPerSecond * 3));
        ASSERT_TRUE(play.waitUntil([&] { return heroine()->getIsOnRoad() && runner()->getRideObstacle() == island; },
            kFramesPerSecond, "on the island"));
        shot("level4_drift");
        ASSERT_TRUE(play.waitUntil([&] { return island->getPosition() == island->getPoints().back(); },
            kFramesPerSecond * 4, "across the pit"));
        ASSERT_TRUE(walkRightTo(5940, kFramesPerSecond * 4));

        // Over the step onto the lift; the hook dragged into its socket sends the lift up to the terrace.
        ASSERT_TRUE(runAndJump(5950, 6040)) << "onto the step";
        // From the step the terrace lies beyond a running jump: she comes down on the lift, still at the bottom.
        ASSERT_TRUE(hop(engine::KeyCode::D));
        EXPECT_LT(at().y, 400);
        EXPECT_GT(at().x, 6130) << "on the lift";
        auto* hook = trigger<GouTouInLevel4ObsControl>("hook1");
        auto* socket = trigger<GouTouInLevel4ObsControl>("hookSocket1");
        auto* lift = solid<GouTouLiftInLevel4ObsControl>("lift1");
        ASSERT_TRUE(hook && socket && lift);
        // The camera holds the hook and its socket in view while she stands on the lift.
        play.step(kFramesPerSecond);
        EXPECT_TRUE(play.isOnScreen(hook) && play.isOnScreen(socket));
        shot("level4_hook");
        // A drop short of the socket: the hook slides home.
        play.dragFrom(play.centreOf(hook), {40, 0}, 10);
        ASSERT_TRUE(play.waitUntil([&] { return hook->isTouchEnabled(); }, kFramesPerSecond, "the hook back"));
        EXPECT_EQ(hook->getPosition(), hook->getHome());
        play.dragFrom(play.centreOf(hook), hook->getSlot() - hook->getPosition(), 20);
        ASSERT_TRUE(hook->isPlaced());
        ASSERT_TRUE(play.waitUntil(
            [&] { return lift->getPosition() == lift->getPoints().back(); }, kFramesPerSecond * 5, "the lift up"));
        EXPECT_NEAR(at().y, 560, 1) << "she rode it up";
        ASSERT_TRUE(walkRightTo(6780, kFramesPerSecond * 4));

        // The door stays shut until the frame hangs straight and its slider is pushed up.
        auto* frame = trigger<HuaKuangInLevel4ObsControl>("frame1");
        auto* door = solid<HuaKuangDoorInLevel4ObsControl>("door1");
        ASSERT_TRUE(frame && door);
        pushRight();
        EXPECT_LT(at().x, 6920) << "the door stands in her way";
        EXPECT_TRUE(play.isOnScreen(frame->getFramePicture()));
        shot("level4_frame");
        const engine::Vec2 pin = onScreen(frame->getFramePicture()->getParent());
        // Let go half way, and the frame swings back to its 45 degrees.
        turnAbout(pin, 50, 0, 20);
        play.step(kFramesPerSecond);
        EXPECT_FLOAT_EQ(frame->getFramePicture()->getRotation(), 45);
        turnAbout(pin, 50, 0, 45);
        ASSERT_TRUE(play.waitUntil([&] { return frame->getStage() == HuaKuangInLevel4ObsControl::STAGE_SLIDER; },
            kFramesPerSecond, "the slider shows"));
        shot("level4_slider");
        play.dragFrom(onScreen(frame->getSlider()) + engine::Vec2(15, 15), {0, 60}, 10);
        ASSERT_TRUE(frame->isOpened());
        ASSERT_TRUE(play.waitUntil(
            [&] { return door->getPosition() == door->getPoints().back(); }, kFramesPerSecond * 3, "the door up"));
        ASSERT_TRUE(walkRightTo(7160, kFramesPerSecond * 4));

        // The slab blocks her until the lever at its foot has spun.
        auto* lever = solid<ChangDiMianSwitchInLevel4ObsControl>("lever1");
        ASSERT_TRUE(lever);
        pushRight();
        EXPECT_LT(at().x, 7260) << "the slab stands in her way";
        EXPECT_TRUE(play.isOnScreen(lever));
        shot("level4_lever");
        play.tapAt(play.centreOf(lever->getImageNode()));
        ASSERT_TRUE(lever->hasSpun());
        ASSERT_TRUE(play.waitUntil([&] { return !lever->getCanCol(); }, kFramesPerSecond * 2, "the spin ends"));
        shot("level4_slab");
    }

    // Off the second terrace to the trench, up the stones, over the chasm and the last gap, to the altar.
    void upperCourt()
    {
        auto* left = solid<UpDownShiTaiInLevel4ObsControl>("stoneL");
        auto* right = solid<UpDownShiTaiInLevel4ObsControl>("stoneR");
        auto* button = trigger<upDownShiTaiControlInLevel4ObsControl>("shiTaiButton1");
        auto* balloon = trigger<TipShowObsControl>("tipBalloon3");
        ASSERT_TRUE(left && right && button && balloon);
        auto top = [](UpDownShiTaiInLevel4ObsControl* stone) { return stone->getPositionY() + 20; };

        // The balloon by the trench offers the steps' hint, for a hint item she has.
        ASSERT_TRUE(walkRightTo(9080, kFramesPerSecond * 10)) << "off the terrace and on to the trench";
        EXPECT_NEAR(at().y, 360, 1);
        ASSERT_TRUE(play.waitUntil([&] { return balloon->isTouchEnabled(); }, kFramesPerSecond * 2, "the balloon"));
        Player* player = EntityMgr::instance()->pPlayer();
        if (const int hints = player->getGameTips(); hints > 0) {
            // Two balloons stand along the map: this one's picture is tapped.
            play.tap(childByPath(balloon->getImageNode(), "qiqiuScroll/qiqiuNode/qiqiuImag"));
            auto* tips = UIManager::instance()->findForm<PuzzleTipLayer>(WINDOW_ID_PUZZLE_TIP);
            ASSERT_TRUE(tips);
            EXPECT_EQ(tips->getTipId(), 4003);
            EXPECT_EQ(tips->getTipPages().size(), 2u);
            play.tap(tips->getTipBtn());
            EXPECT_TRUE(tips->isTipShown());
            EXPECT_EQ(player->getGameTips(), hints - 1) << "it cost her a hint item";
            play.step(kFramesPerSecond);
            shot("level4_hint");
            play.tap("exitBtn");
            EXPECT_FALSE(form()->isPaused());
        }

        // Down onto the left step: the right one climbs while she stands there, and the button sends it back.
        ASSERT_TRUE(walkRightTo(9360, kFramesPerSecond * 4));
        ASSERT_TRUE(play.waitUntil([&] { return heroine()->getIsOnRoad(); }, kFramesPerSecond, "on the step"));
        ASSERT_TRUE(play.waitUntil([&] { return top(right) > 380; }, kFramesPerSecond * 2, "the right step climbs"));
        EXPECT_TRUE(play.isOnScreen(button->getButton()));
        shot("level4_stones");
        play.tapAt(play.centreOf(button->getButton()));
        EXPECT_TRUE(right->isFalling());
        ASSERT_TRUE(play.waitUntil([&] { return !right->isFalling(); }, kFramesPerSecond * 2, "back down"));

        // Leapfrogging: each step climbs while she stands on the other, and she hops across when it is a
        // jump above her.
        ASSERT_TRUE(play.waitUntil([&] { return top(right) >= top(left) + 95; }, kFramesPerSecond * 3, "right up"));
        ASSERT_TRUE(hop(engine::KeyCode::D));
        ASSERT_TRUE(play.waitUntil([&] { return top(left) >= top(right) + 95; }, kFramesPerSecond * 3, "left up"));
        ASSERT_TRUE(hop(engine::KeyCode::A));
        ASSERT_TRUE(play.waitUntil([&] { return top(right) >= 590; }, kFramesPerSecond * 4, "right to the top"));
        ASSERT_TRUE(hop(engine::KeyCode::D));
        ASSERT_TRUE(runAndJump(9620, 9740)) << "onto the court";
        EXPECT_NEAR(at().y, 560, 1);

        // The turntable's rings turned upright raise the islands over the chasm while the ground shakes.
        ASSERT_TRUE(walkRightTo(10380, kFramesPerSecond * 4));
        auto* turntable = trigger<ZhuanPanPinTuGameInLevel4ObsControl>("zhuanPan1");
        auto* first = solid<ZhanPanIslandInLevel4ObsControl>("zhanPanIsland1");
        auto* second = solid<ZhanPanIslandInLevel4ObsControl>("zhanPanIsland2");
        ASSERT_TRUE(turntable && first && second);
        ASSERT_TRUE(play.isOnScreen(turntable->getRing(3)));
        shot("level4_turntable");
        const engine::Vec2 centre = onScreen(turntable->getRingCentre());
        for (int ring : {2, 3}) {
            const float radius = ring == 2 ? 100 : 170;
            for (int attempt = 0; attempt < 3 && std::abs(turntable->getRing(ring)->getRotation()) > 2; ++attempt)
                turnAbout(centre, radius, 90, turntable->getRing(ring)->getRotation());
            EXPECT_NEAR(turntable->getRing(ring)->getRotation(), 0, 2) << ring;
        }
        ASSERT_TRUE(play.waitUntil([&] { return turntable->isSolved(); }, kFramesPerSecond, "solved"));
        ASSERT_TRUE(play.waitUntil([&] { return runner()->getIsShaking(); }, kFramesPerSecond, "the shake"));
        ASSERT_TRUE(play.waitUntil([&] { return !runner()->getIsShaking(); }, kFramesPerSecond * 4, "the islands up"));
        shot("level4_islands");
        EXPECT_TRUE(form()->isWinTouchEnabled());
        ASSERT_TRUE(runAndJump(10390, 10520)) << "onto the first island";
        ASSERT_TRUE(runAndJump(10640, 10790)) << "onto the second";
        ASSERT_TRUE(runAndJump(10900, 11040)) << "over to the far side";
        ASSERT_TRUE(runAndJump(11120, 11320)) << "over the stone spikes";

        // A quarter turn of the windmill's wheel, clockwise, brings the steep plank down to a gentle slope.
        auto* plank = solid<FengLunInLevel4ObsControl>("fengLunBan4");
        auto* wheel = solid<FengLunInLevel4ObsControl>("fengLun4");
        ASSERT_TRUE(plank && wheel);
        ASSERT_TRUE(walkRightTo(11490, kFramesPerSecond * 2));
        EXPECT_FLOAT_EQ(plank->getRotation(), -20);
        EXPECT_TRUE(play.isOnScreen(wheel) && play.isOnScreen(plank));
        shot("level4_windmill");
        play.dragFrom(play.centreOf(wheel) + engine::Vec2(60, 60), {0, -120}, 20);
        EXPECT_NEAR(plank->getRotation(), 4.5f, 0.5f);
        shot("level4_plank");

        // Across the plank to the altar, which ends the level; her three stars lay on her way.
        play.pressKey(engine::KeyCode::D);
        ASSERT_TRUE(play.waitUntil([&] { return resultShown(); }, kFramesPerSecond * 15, "the result form"));
        play.releaseKey(engine::KeyCode::D);
        EXPECT_EQ(starsTaken(), 3);
    }

    engine::Vec2 onScreen(engine::Node* node) const { return node->convertToWorldSpace({0, 0}); }

    // Holds D for a second against what stands in her way.
    void pushRight()
    {
        play.pressKey(engine::KeyCode::D);
        play.step(kFramesPerSecond);
        play.releaseKey(engine::KeyCode::D);
    }
};

} // namespace puzzletest
