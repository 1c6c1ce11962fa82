#pragma once

#include "AdventureHands.h"
#include "BallBoardMoves.h"
#include "FingerCircles.h"
#include "Shots.h"

#include "Entity/EntityMgr.h"
#include "Entity/Player.h"
#include "GUI/Puzzle/Mechanisms/LayoutParts.h"
#include "GUI/Puzzle/Obstacles/HintBalloon.h"
#include "GUI/Puzzle/PuzzleObses6/BallSlideInLevel6.h"
#include "GUI/Puzzle/PuzzleObses6/BranchAndPillarInLevel6.h"
#include "GUI/Puzzle/PuzzleObses6/CraneInLevel6.h"
#include "GUI/Puzzle/PuzzleObses6/GeyserInLevel6.h"
#include "GUI/Puzzle/PuzzleObses6/HornsAndBoatInLevel6.h"
#include "GUI/Puzzle/PuzzleObses6/IceBeamInLevel6.h"
#include "GUI/Puzzle/PuzzleObses6/IceBlockInLevel6.h"
#include "GUI/Puzzle/PuzzleObses6/PictureGameLevel6.h"
#include "GUI/Puzzle/PuzzleObses6/PlainPlatformsInLevel6.h"
#include "GUI/Puzzle/PuzzleObses6/RuneBalloonInLevel6.h"
#include "GUI/Puzzle/PuzzleObses6/SinkingIceInLevel6.h"
#include "GUI/Puzzle/PuzzleObses6/SliderAndLiftInLevel6.h"
#include "GUI/Puzzle/PuzzleObses6/SnowCrankInLevel6.h"
#include "GUI/Puzzle/PuzzleObses6/SnowmanInLevel6.h"
#include "GUI/Puzzle/PuzzleObses6/WoodenBridgeInLevel6.h"
#include "GUI/Puzzle/PuzzleTipLayer.h"
#include "GUI/UIManager.h"
#include "Ui/Button.h"
#include "Ui/ImageView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <queue>
#include <string>
#include <vector>

namespace puzzletest {

// Game level 6 (the ring's fifth level) from her start to the result form, by keys and touches only, along
// its one map. The snowfield: the geyser (walked into once while it blows, and revived at her start), the
// snow roads, the branch and the ice pillar at the terrace's foot, the tap pillar and the ball board whose
// pillar fills the pit (its hint read for the item she holds). The ice works: the beam, the snow crank and
// its platform, the crane. The frozen lake: the horns and their boat, the plank, the snowman and its door.
// The glacier: the rune balloon, the slider and the lift, the ice block and its picture board, the snow
// bridge, the drifting island, the sinking floe and the altar. The stage must be open and handed over.
class Level6Walkthrough : public AdventureHands {
public:
    using AdventureHands::AdventureHands;

    void run()
    {
        play.step(10);
        ASSERT_TRUE(form()->isWinTouchEnabled());
        EXPECT_EQ(form()->getLevelPart(), 1) << "the level is one map";
        ASSERT_NO_FATAL_FAILURE(snowfield());
        ASSERT_NO_FATAL_FAILURE(iceWorks());
        ASSERT_NO_FATAL_FAILURE(frozenLake());
        ASSERT_NO_FATAL_FAILURE(glacier());
    }

private:
    // From her start to the far side of the pit on the terrace.
    void snowfield()
    {
        shot("level6_start");
        auto* geyser = trigger<SiWangPenQuanInLevel6ObsControl>("geyser1");
        ASSERT_TRUE(geyser);
        const float base = geyser->getPositionY();
        auto blowing = [&] { return geyser->isDeadly() && geyser->getNowPos().y > base - 50; };
        auto sunk = [&] { return geyser->isDeadly() && geyser->getNowPos().y < base - 300; };
        ASSERT_TRUE(walkRightTo(440, kFramesPerSecond * 3)) << where();
        // A jump into the blown column kills her; revived at her start, she waits for it to sink.
        if (reviveAtHand()) {
            ASSERT_TRUE(play.waitUntil(blowing, kFramesPerSecond * 6, "the geyser blows"));
            shot("level6_geyser");
            ASSERT_TRUE(runAndJumpOrDie(460));
            ASSERT_TRUE(play.waitUntil([&] { return dead(); }, kFramesPerSecond * 2, "into the gas"));
            ASSERT_NO_FATAL_FAILURE(revive());
            EXPECT_LT(at().x, 300) << "back at her start";
            EXPECT_TRUE(geyser->getCanCol()) << "armed again";
            ASSERT_TRUE(walkRightTo(440, kFramesPerSecond * 3)) << where();
        }
        // Just as the column has sunk, she has the longest time before the next.
        ASSERT_TRUE(play.waitUntil(blowing, kFramesPerSecond * 8, "the geyser blows"));
        ASSERT_TRUE(play.waitUntil(sunk, kFramesPerSecond * 3, "the column sinks"));
        ASSERT_TRUE(runAndJump(470, 700)) << "over the mouth while the gas is down" << where();

        // The snow roads bear her over the pit, at half her pace.
        ASSERT_TRUE(walkRightTo(1100, kFramesPerSecond * 3)) << where();
        const float before = at().x;
        play.pressKey(engine::KeyCode::D);
        play.step(kFramesPerSecond / 2);
        play.releaseKey(engine::KeyCode::D);
        EXPECT_LT(at().x - before, 300 * 0.5f * 0.75f) << "slowed on the snow";
        shot("level6_roads");
        ASSERT_TRUE(walkRightTo(1500, kFramesPerSecond * 6)) << "across the roads" << where();
        EXPECT_NEAR(at().y, 360, 1);

        // The ice pillar at the terrace's foot is out of her reach until the branch lies as a step.
        auto* branch = solid<TouchDownShuZhiTreeInLevel6ObsControl>("branch1");
        ASSERT_TRUE(branch);
        ASSERT_TRUE(walkRightTo(2030, kFramesPerSecond * 4)) << where();
        EXPECT_TRUE(play.isOnScreen(branch->getBranch()));
        shot("level6_branch");
        play.tapAt(play.centreOf(branch->getBranch()));
        ASSERT_TRUE(play.waitUntil([&] { return branch->getCanCol(); }, kFramesPerSecond * 2, "the branch lies"));
        ASSERT_TRUE(runAndJump(2060, 2140)) << "onto the branch" << where();
        ASSERT_TRUE(runAndJump(2250, 2420)) << "onto the ice pillar" << where();
        ASSERT_TRUE(walkRightTo(2560, kFramesPerSecond * 3)) << "onto the terrace" << where();
        EXPECT_NEAR(at().y, 540, 1);

        // The board's hint, for a hint item she has.
        ASSERT_NO_FATAL_FAILURE(readHintWithAnItem("tipBalloon1", 6001, "level6_hint"));

        // One pillar falls into the pit at a tap, the other when the ball board is solved; she hops across.
        auto* tapPillar = solid<TouchDownIceZhuInLevel6ObsControl>("tapPillar1");
        auto* dropPillar = solid<GameDownIceInLevel6ObsControl>("dropPillar1");
        auto* board = trigger<ControlDownIceGameInLevel6ObsControl>("board1");
        ASSERT_TRUE(tapPillar && dropPillar && board);
        ASSERT_TRUE(walkRightTo(2960, kFramesPerSecond * 3)) << where();
        EXPECT_TRUE(play.isOnScreen(tapPillar) && play.isOnScreen(board->getImageNode()));
        shot("level6_pillars");
        play.tapAt(play.centreOf(tapPillar));
        ASSERT_TRUE(play.waitUntil([&] { return tapPillar->getPositionY() == 340; }, kFramesPerSecond * 2, "down"));
        ASSERT_NO_FATAL_FAILURE(solveBallBoard(board));
        ASSERT_TRUE(play.waitUntil([&] { return board->isSolved(); }, kFramesPerSecond, "the board solved"));
        ASSERT_TRUE(play.waitUntil([&] { return dropPillar->getCanCol(); }, kFramesPerSecond * 2, "it landed"));
        shot("level6_board");
        ASSERT_TRUE(walkRightTo(2985, kFramesPerSecond)) << where();
        ASSERT_TRUE(jumpTo(3160)) << "onto the first pillar" << where();
        ASSERT_TRUE(jumpTo(3330)) << "onto the second" << where();
        ASSERT_TRUE(hop(engine::KeyCode::D)) << "over to the far side" << where();
        EXPECT_GT(at().x, 3500);
        EXPECT_NEAR(at().y, 540, 1);
    }

    // The beam over the next pit, the snow crank's platform and the crane over the chasm.
    void iceWorks()
    {
        auto* beam = solid<TouchMoveIceInLevel6ObsControl>("beam1");
        ASSERT_TRUE(beam);
        ASSERT_TRUE(walkRightTo(3860, kFramesPerSecond * 3)) << where();
        EXPECT_TRUE(play.isOnScreen(beam));
        shot("level6_beam");
        const engine::Vec2 grip = beam->convertToWorldSpace({100, 15});
        play.dragFrom(grip, {150, 40}, 30);
        ASSERT_TRUE(play.waitUntil([&] { return beam->getCanCol(); }, kFramesPerSecond * 2, "the beam settles"));
        EXPECT_FLOAT_EQ(beam->getPositionX(), 4150);
        ASSERT_TRUE(walkRightTo(3880, kFramesPerSecond)) << where();
        ASSERT_TRUE(jumpTo(4090)) << "onto the beam" << where();
        ASSERT_TRUE(walkRightTo(4225, kFramesPerSecond * 2)) << where();
        ASSERT_TRUE(hop(engine::KeyCode::D)) << "off it to the far side" << where();
        EXPECT_GT(at().x, 4400);

        // Down off the terrace; the snow crank's turns raise the platform she stands on to the upper terrace.
        auto* crank = trigger<XueDuiJiGuanInLevel6ObsControl>("snowCrank1");
        auto* platform = solid<XueDuiJiGuanIceTaiInLevel6ObsControl>("iceTai1");
        ASSERT_TRUE(crank && platform);
        ASSERT_TRUE(walkRightTo(5090, kFramesPerSecond * 4)) << where();
        ASSERT_TRUE(jumpTo(5230)) << "up onto the platform" << where();
        ASSERT_TRUE(play.waitUntil([&] { return runner()->getRideObstacle() == platform; }, kFramesPerSecond, "on it"));
        const engine::Vec2 hub = crank->getImageNode()->convertToWorldSpace({0, 100});
        EXPECT_TRUE(play.isOnScreen(crank->getImageNode()));
        shot("level6_snowpile");
        play.tapAt(hub + engine::Vec2(0, -30));
        ASSERT_TRUE(play.waitUntil([&] { return crank->getState() == XueDuiJiGuanInLevel6ObsControl::State::Usable; },
            kFramesPerSecond, "the snow blown away"));
        shot("level6_snowcrank");
        for (int round = 0; round < 8 && crank->getState() != XueDuiJiGuanInLevel6ObsControl::State::Finished; ++round)
            turnAbout(hub, 60, 0, 360, 8);
        EXPECT_EQ(crank->getState(), XueDuiJiGuanInLevel6ObsControl::State::Finished);
        EXPECT_NEAR(at().y, 540, 1) << "she rode it up";
        ASSERT_TRUE(walkRightTo(6060, kFramesPerSecond * 5)) << "along the upper terrace" << where();

        // The gear dragged into its seat frees the lever; pulled round, it sends the platform over the chasm.
        auto* crane = solid<HengMuJiQiInLevel6ObsControl>("crane1");
        ASSERT_TRUE(crane);
        ASSERT_TRUE(walkRightTo(6180, kFramesPerSecond)) << "onto the hanging platform" << where();
        ASSERT_TRUE(play.waitUntil([&] { return runner()->getRideObstacle() == crane; }, kFramesPerSecond, "on it"));
        EXPECT_TRUE(play.isOnScreen(crane->getGear()) && play.isOnScreen(crane->getLever()));
        shot("level6_crane");
        play.dragFrom(crane->getGear()->convertToWorldSpace({20, 20}),
            HengMuJiQiInLevel6ObsControl::kGearSeat - crane->getGear()->getPosition(), 20);
        ASSERT_TRUE(play.waitUntil([&] { return crane->getState() == HengMuJiQiInLevel6ObsControl::GEAR_SEATED; },
            kFramesPerSecond, "the gear seated"));
        const engine::Vec2 pivot = crane->getLever()->getParent()->convertToWorldSpace({0, 0});
        turnAbout(pivot, 50, 60, 70, 2);
        EXPECT_EQ(crane->getState(), HengMuJiQiInLevel6ObsControl::LEVER_PULLED);
        ASSERT_TRUE(play.waitUntil([&] { return crane->getNowPos().x > 6595; }, kFramesPerSecond * 6, "carried over"));
        play.step(kFramesPerSecond / 2);
        shot("level6_craned");
        ASSERT_TRUE(walkRightTo(6760, kFramesPerSecond * 3)) << "onto the far side" << where();
        EXPECT_NEAR(at().y, 540, 1);
    }

    // The horns and their boat, the plank, and the snowman's door.
    void frozenLake()
    {
        auto* horns = trigger<CallChuanJiGuanInLevel6ObsControl>("horns1");
        auto* boat = solid<ZhaoHuanChuanInLevel6ObsControl>("boat1");
        ASSERT_TRUE(horns && boat);
        ASSERT_TRUE(walkRightTo(7200, kFramesPerSecond * 3)) << where();
        EXPECT_TRUE(play.isOnScreen(horns->getHorn(1)) && play.isOnScreen(horns->getHorn(4)));
        shot("level6_horns");
        // Yellow, red, blue and green, as the stone above them shows.
        for (int horn = 1; horn <= 4; ++horn) {
            play.tapAt(play.centreOf(horns->getHorn(horn)));
            play.step(kFramesPerSecond * 2 / 3);
        }
        EXPECT_EQ(horns->getProgress(), 4);
        ASSERT_TRUE(play.waitUntil([&] { return boat->getState() == ZhaoHuanChuanInLevel6ObsControl::WAITING_FAR; },
            kFramesPerSecond * 4, "the boat comes over"));
        shot("level6_boat");
        ASSERT_TRUE(walkRightTo(7480, kFramesPerSecond * 2)) << "aboard" << where();
        ASSERT_TRUE(play.waitUntil([&] { return boat->getState() == ZhaoHuanChuanInLevel6ObsControl::AT_REST; },
            kFramesPerSecond * 4, "carried home"));
        ASSERT_TRUE(walkRightTo(8400, kFramesPerSecond * 3)) << "ashore" << where();
        EXPECT_NEAR(at().y, 540, 1);

        // On the snow she is too slow to jump the gap; the plank felled by three taps bridges it.
        auto* plank = solid<MuQiaoJiGuanInLevel6ObsControl>("plank1");
        ASSERT_TRUE(plank);
        ASSERT_TRUE(walkRightTo(8860, kFramesPerSecond * 5)) << where();
        EXPECT_TRUE(play.isOnScreen(plank));
        shot("level6_plank");
        for (int tap = 0; tap < 3; ++tap) {
            ASSERT_TRUE(play.waitUntil([&] { return plank->isTouchEnabled(); }, kFramesPerSecond, "still"));
            play.tapAt(play.centreOf(plank->getImageNode()->getChildren().front()));
        }
        ASSERT_TRUE(play.waitUntil([&] { return plank->getCanCol(); }, kFramesPerSecond * 2, "fallen"));
        ASSERT_TRUE(hop(engine::KeyCode::D)) << "up onto the plank" << where();
        ASSERT_TRUE(walkRightTo(9140, kFramesPerSecond * 3)) << "across it" << where();
        ASSERT_TRUE(play.waitUntil([&] { return landed(); }, kFramesPerSecond, "down off it"));
        EXPECT_NEAR(at().y, 540, 1);

        // The snowman's head and hands, each set on its spot on the body, open the door.
        auto* snowman = trigger<XueRenGameInLevel6ObsControl>("snowman1");
        auto* door = solid<XueRenGameDoorInLevel6ObsControl>("snowDoor1");
        ASSERT_TRUE(snowman && door);
        ASSERT_TRUE(walkRightTo(9300, kFramesPerSecond * 2)) << where();
        EXPECT_TRUE(play.isOnScreen(door));
        shot("level6_snowman");
        for (int piece = 1; piece <= 3; ++piece) {
            engine::Node* node = snowman->getPiece(piece);
            const engine::Vec2 from = node->convertToWorldSpace({0, 10});
            const engine::Vec2 to = node->getParent()->convertToWorldSpace(snowman->getTarget(piece));
            play.dragFrom(from, to - node->convertToWorldSpace({0, 0}), 30);
            play.step(kFramesPerSecond / 4);
            EXPECT_TRUE(snowman->isPlaced(piece)) << piece;
        }
        ASSERT_TRUE(snowman->panduanIsPassGame());
        ASSERT_TRUE(play.waitUntil(
            [&] { return door->getState() == SlidingGateObsControl::State::Open; }, kFramesPerSecond * 3, "open"));
        shot("level6_door");
        ASSERT_TRUE(walkRightTo(10200, kFramesPerSecond * 4)) << "through the door and down to the glacier" << where();
        ASSERT_TRUE(play.waitUntil([&] { return landed(); }, kFramesPerSecond, "down on the glacier"));
        EXPECT_NEAR(at().y, 360, 1);
    }

    // The rune balloon, the slider and the lift, the ice block, the snow bridge, the island, the floe.
    void glacier()
    {
        auto* balloon = solid<QingQiQiuInLevel6ObsControl>("balloon1");
        ASSERT_TRUE(balloon);
        EXPECT_TRUE(play.isOnScreen(balloon->getIcon(1)));
        shot("level6_balloon");
        // The pennant reads 2, 1, 3.
        const int answer[] = {2, 1, 3};
        for (int icon = 1; icon <= 3; ++icon)
            for (int tap = 0; tap < 3 && balloon->getRune(icon) != answer[icon - 1]; ++tap)
                play.tapAt(play.centreOf(balloon->getIcon(icon)));
        ASSERT_TRUE(play.waitUntil([&] { return balloon->getState() == QingQiQiuInLevel6ObsControl::State::Dropped; },
            kFramesPerSecond * 2, "the basket let down"));
        ASSERT_TRUE(jumpTo(10400)) << "into the basket" << where();
        ASSERT_TRUE(
            play.waitUntil([&] { return runner()->getRideObstacle() == balloon; }, kFramesPerSecond, "in the basket"));
        shot("level6_basket");
        for (int pull = 0; pull < 12 && balloon->getPositionX() < 11159; ++pull) {
            play.dragFrom(play.centreOf(balloon->getBasket()), {120, 0}, 30);
            play.step(kFramesPerSecond / 2);
        }
        EXPECT_NEAR(balloon->getPositionX(), 11160, 1) << "at the end of its path";
        ASSERT_TRUE(walkRightTo(11300, kFramesPerSecond * 3)) << "out onto the far side" << where();
        EXPECT_NEAR(at().y, 360, 1);

        // The lift turns back at the slider's slab until its box has run the track.
        auto* lift = solid<MoveLiftInLevel6ObsControl>("lift1");
        auto* slider = trigger<HuaKuaiJiGuanInLevel6ObsControl>("slider1");
        ASSERT_TRUE(lift && slider);
        ASSERT_TRUE(walkRightTo(11500, kFramesPerSecond * 2)) << where();
        EXPECT_TRUE(play.isOnScreen(slider->getBlock()));
        shot("level6_slider");
        std::vector<engine::Vec2> track{slider->getBlock()->convertToWorldSpace({15, 15})};
        for (int step = 0; step < 16; ++step)
            track.push_back(track.back() + engine::Vec2(0, -10));
        for (int step = 0; step < 10; ++step)
            track.push_back(track.back() + engine::Vec2(10, 0));
        play.stroke(track);
        ASSERT_TRUE(slider->isSolved());
        ASSERT_TRUE(play.waitUntil(
            [&] { return slider->getPositionY() == slider->getOutY(); }, kFramesPerSecond * 3, "the slab sinks"));
        ASSERT_TRUE(walkRightTo(11680, kFramesPerSecond * 2)) << "onto the lift" << where();
        ASSERT_TRUE(play.waitUntil([&] { return lift->getNowPos().x > 12320; }, kFramesPerSecond * 3, "over"));
        shot("level6_lift");
        ASSERT_TRUE(walkRightTo(12500, kFramesPerSecond)) << "off before it turns home" << where();
        EXPECT_NEAR(at().y, 360, 1);

        // The ice block, once its pictures match their clues, falls into the pit and is dragged where she can
        // hop across.
        auto* block = solid<DownTouchMoveIceInLevel6ObsControl>("iceBlock1");
        ASSERT_TRUE(block);
        ASSERT_TRUE(walkRightTo(12730, kFramesPerSecond * 2)) << where();
        EXPECT_TRUE(play.isOnScreen(block));
        shot("level6_iceblock");
        play.tapAt(play.centreOf(block));
        CorrectImagGameLevel6Class* board = nullptr;
        ASSERT_TRUE(play.waitUntil([&] { return (board = pictureBoard()) != nullptr; }, kFramesPerSecond, "board"));
        play.step(kFramesPerSecond / 2);
        shot("level6_pictures");
        for (int picture = 1; picture <= 3; ++picture)
            for (int tap = 0; tap < 3 && board->getPictureState(picture) != picture; ++tap)
                play.tapAt(play.centreOf(board->getPicture(picture)));
        ASSERT_TRUE(
            play.waitUntil([&] { return block->getState() == DownTouchMoveIceInLevel6ObsControl::State::Draggable; },
                kFramesPerSecond * 3, "the block fallen"));
        play.dragFrom(play.centreOf(block), {160, 0}, 40);
        ASSERT_TRUE(play.waitUntil(
            [&] { return std::abs(block->getPositionX() - 13020) < 1; }, kFramesPerSecond * 2, "dragged over"));
        shot("level6_icebridge");
        ASSERT_TRUE(walkRightTo(12795, kFramesPerSecond)) << where();
        ASSERT_TRUE(jumpTo(13020)) << "onto the block" << where();
        ASSERT_TRUE(walkRightTo(13060, kFramesPerSecond)) << where();
        ASSERT_TRUE(hop(engine::KeyCode::D)) << "to the far side" << where();
        EXPECT_GT(at().x, 13280);

        // The snow bridge sets off when she lands on it, and carries her over.
        auto* sled = solid<XueQiaoInLevel6ObsControl>("sled1");
        ASSERT_TRUE(sled);
        ASSERT_TRUE(walkRightTo(13680, kFramesPerSecond * 3)) << "onto the snow bridge" << where();
        ASSERT_TRUE(play.waitUntil([&] { return sled->hasStarted(); }, kFramesPerSecond, "it sets off"));
        shot("level6_sled");
        ASSERT_TRUE(play.waitUntil([&] { return sled->getPositionX() == 14200; }, kFramesPerSecond * 5, "across"));
        ASSERT_TRUE(walkRightTo(14600, kFramesPerSecond * 2)) << where();

        // The island drifts to and fro over the next pit; she rides it.
        auto* island = solid<AutoIslandInLevel6ObsControl>("island1");
        ASSERT_TRUE(island);
        ASSERT_TRUE(walkRightTo(14690, kFramesPerSecond)) << where();
        ASSERT_TRUE(play.waitUntil([&] { return island->getPositionX() < 14885; }, kFramesPerSecond * 8, "near"));
        ASSERT_TRUE(jumpTo(14880)) << "onto the island" << where();
        shot("level6_island");
        ASSERT_TRUE(play.waitUntil([&] { return island->getPositionX() > 15175; }, kFramesPerSecond * 6, "far"));
        ASSERT_TRUE(walkRightTo(island->getPositionX() + 50, kFramesPerSecond)) << where();
        ASSERT_TRUE(hop(engine::KeyCode::D)) << "off to the far side" << where();
        EXPECT_GT(at().x, 15400);

        // The floe sinks under her: straight on and off.
        auto* floe = solid<CaiChenIceInLevel6ObsControl>("floe1");
        ASSERT_TRUE(floe);
        ASSERT_TRUE(walkRightTo(15600, kFramesPerSecond * 2)) << where();
        shot("level6_floe");
        ASSERT_TRUE(runAndJump(15680, 15850)) << "onto the floe" << where();
        ASSERT_TRUE(hop(engine::KeyCode::D)) << "off it" << where();
        EXPECT_GT(at().x, 16100);

        // The altar ends the level; her three stars lay on her way.
        play.pressKey(engine::KeyCode::D);
        ASSERT_TRUE(play.waitUntil([&] { return resultShown(); }, kFramesPerSecond * 15, "the result form"));
        play.releaseKey(engine::KeyCode::D);
        EXPECT_EQ(starsTaken(), 3);
    }

    // Taps balls into the gap until the ring alternates, along the shortest way from what the board shows.
    void solveBallBoard(ControlDownIceGameInLevel6ObsControl* board)
    {
        std::array<int, 9> start{};
        for (const auto& cell : board->getCells())
            start[cell.index - 1] = cell.state;
        for (int cell : ballboard::moves(start)) {
            engine::Node* ball = nullptr;
            for (const auto& placed : board->getBalls())
                if (placed.index == cell)
                    ball = placed.imag;
            ASSERT_TRUE(ball) << "a ball on cell " << cell;
            ASSERT_TRUE(play.waitUntil([&] { return board->isTouchEnabled(); }, kFramesPerSecond, "the board idle"));
            play.tapAt(play.centreOf(ball));
        }
    }
    CorrectImagGameLevel6Class* pictureBoard() const
    {
        for (engine::Node* child : form()->getUiLayer2()->getChildren())
            if (auto* found = dynamic_cast<CorrectImagGameLevel6Class*>(child))
                return found;
        return nullptr;
    }

    // A running jump from past x that may end in her death; true once she has jumped.
    bool runAndJumpOrDie(float x)
    {
        play.pressKey(engine::KeyCode::D);
        const bool ok = play.waitUntil([&] { return at().x >= x; }, kFramesPerSecond * 3, "up to the jump");
        play.pressKey(engine::KeyCode::W);
        play.releaseKey(engine::KeyCode::W);
        play.step(5);
        play.waitUntil([&] { return dead() || landed(); }, kFramesPerSecond * 2, "down again");
        play.releaseKey(engine::KeyCode::D);
        return ok;
    }
};

} // namespace puzzletest
