#pragma once

#include "AdventureHands.h"
#include "Shots.h"

#include "GUI/Puzzle/PuzzleObses9/ArrowTowerInLevel9.h"
#include "GUI/Puzzle/PuzzleObses9/BananaSeeSawsInLevel9.h"
#include "GUI/Puzzle/PuzzleObses9/BeehiveOrderInLevel9.h"
#include "GUI/Puzzle/PuzzleObses9/FaceTilesInLevel9.h"
#include "GUI/Puzzle/PuzzleObses9/FruitAndFishInLevel9.h"
#include "GUI/Puzzle/PuzzleObses9/GorillaInLevel9.h"
#include "GUI/Puzzle/PuzzleObses9/SeedAltarInLevel9.h"
#include "GUI/Puzzle/PuzzleObses9/StatueShrineInLevel9.h"
#include "GUI/Puzzle/PuzzleObses9/SwampHazardsInLevel9.h"
#include "Ui/ImageView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace puzzletest {

// Game level 9 from her start to the result form, by keys and touches only: the poison pool on the path
// (walked into once while it puffs, and revived at her start), the swamp crossed on the three balance bananas,
// the log and the beak banana, under the beehive while its body rests, the gorilla lulled to sleep by its first
// bird, the flower whose hives are tapped in the order its stone shows (its hint read for the item she holds),
// the seed altar whose two blooms carry her over the water, the big fish that the fallen fruit calls over the
// river with her on its back, the arrow tower walked past between two shots, the mask whose face tiles let its
// banana down as a bridge, the statue shrine whose lever brings the island down over the last water,
// and the altar. The stage must be open and handed over.
class Level9Walkthrough : public AdventureHands {
public:
    using AdventureHands::AdventureHands;

    void run()
    {
        play.step(10);
        ASSERT_TRUE(form()->isWinTouchEnabled());
        ASSERT_EQ(form()->getLevelPart(), 1) << "the level is one part";
        ASSERT_NO_FATAL_FAILURE(poisonPool());
        ASSERT_NO_FATAL_FAILURE(swampCrossing());
        ASSERT_NO_FATAL_FAILURE(gorilla());
        ASSERT_NO_FATAL_FAILURE(beehiveFlower());
        ASSERT_NO_FATAL_FAILURE(seedAltar());
        ASSERT_NO_FATAL_FAILURE(river());
        ASSERT_NO_FATAL_FAILURE(arrowTower());
        ASSERT_NO_FATAL_FAILURE(mask());
        ASSERT_NO_FATAL_FAILURE(shrine());
        ASSERT_NO_FATAL_FAILURE(toTheAltar());
    }

private:
    // Past the pool between two puffs of its gas.
    void poisonPool()
    {
        shot("level9_start");
        auto* pool = solid<DuzhaozeInLevel9ObsControl>("swamp1");
        ASSERT_TRUE(pool);
        // Over the ground while it puffs, sunk under it between puffs.
        auto puffed = [&] { return pool->gasBox().getMaxY() > 380; };
        auto sunk = [&] { return pool->gasBox().getMaxY() < 340; };
        ASSERT_TRUE(walkRightTo(420, kFramesPerSecond * 2)) << where();
        // Walked into the gas while it puffs, she dies; revived at her start, she waits for it to sink.
        if (reviveAtHand()) {
            ASSERT_TRUE(play.waitUntil(puffed, kFramesPerSecond * 5, "a puff"));
            play.step(20);
            shot("level9_pool");
            play.pressKey(engine::KeyCode::D);
            play.waitUntil([&] { return dead(); }, kFramesPerSecond * 2, "into the gas");
            play.releaseKey(engine::KeyCode::D);
            ASSERT_TRUE(dead()) << where();
            ASSERT_NO_FATAL_FAILURE(revive());
            EXPECT_LT(at().x, 300) << "back at her start";
            EXPECT_TRUE(pool->getCanCol()) << "armed again";
            ASSERT_TRUE(walkRightTo(420, kFramesPerSecond * 2)) << where();
        }
        ASSERT_TRUE(play.waitUntil(puffed, kFramesPerSecond * 5, "a puff"));
        ASSERT_TRUE(play.waitUntil(sunk, kFramesPerSecond * 3, "the gas sunk"));
        ASSERT_TRUE(walkRightTo(900, kFramesPerSecond * 2)) << "past the pool between two puffs" << where();
        EXPECT_TRUE(standing()) << where();
    }

    // Over the swamp from banana to banana, the log and the beak banana, under the beehive while it rests.
    void swampCrossing()
    {
        auto* first = solid<PinghengxiangjiaoInLevel9ObsControl>("balance1");
        auto* hive = trigger<FengChaoInLevel9ObsControl>("hive1");
        ASSERT_TRUE(first && hive);
        ASSERT_TRUE(walkRightTo(1060, kFramesPerSecond * 2)) << where();
        EXPECT_TRUE(play.isOnScreen(first->getBoard())) << "the first banana in sight";
        shot("level9_swamp");
        ASSERT_TRUE(walkRightTo(1320, kFramesPerSecond * 2)) << "along the first banana" << where();
        play.step(30);
        EXPECT_GT(first->getBoard()->getRotation(), 10) << "tilted towards her";
        EXPECT_TRUE(standing()) << where();
        shot("level9_banana");

        // Onto the second banana just as the body has come back into the hive, and off it before it drops again.
        ASSERT_TRUE(play.waitUntil([&] { return hive->getState() == FengChaoInLevel9ObsControl::State::Bursting; },
            kFramesPerSecond * 6, "the body burst"));
        shot("level9_beehive");
        ASSERT_TRUE(play.waitUntil([&] { return hive->getState() == FengChaoInLevel9ObsControl::State::Resting; },
            kFramesPerSecond, "the body back in the hive"));
        ASSERT_TRUE(leap(engine::KeyCode::D)) << "onto the second banana" << where();
        EXPECT_GT(at().x, 1440);
        ASSERT_TRUE(walkRightTo(1660, kFramesPerSecond)) << "under the hive" << where();
        ASSERT_TRUE(leap(engine::KeyCode::D)) << "onto the third banana" << where();
        EXPECT_GT(at().x, 1780);
        EXPECT_NE(hive->getState(), FengChaoInLevel9ObsControl::State::Releasing) << "passed while it rests";

        auto* log = solid<PiaofuwuInLevel9ObsControl>("log1");
        auto* beak = solid<YingZuiXiangJiaoInLevel9ObsControl>("beak1");
        ASSERT_TRUE(log && beak);
        ASSERT_TRUE(walkRightTo(2000, kFramesPerSecond)) << where();
        ASSERT_TRUE(leap(engine::KeyCode::D)) << "onto the log" << where();
        EXPECT_GT(at().x, 2120);
        ASSERT_TRUE(walkRightTo(2290, kFramesPerSecond)) << where();
        EXPECT_LT(log->getPositionY(), log->getStartY()) << "sinking under her";
        shot("level9_log");
        ASSERT_TRUE(leap(engine::KeyCode::D)) << "onto the beak banana" << where();
        EXPECT_GT(at().x, 2420);
        ASSERT_TRUE(walkRightTo(2630, kFramesPerSecond)) << where();
        shot("level9_beak");
        ASSERT_TRUE(leap(engine::KeyCode::D)) << "onto the far shore" << where();
        EXPECT_GT(at().x, 2760);
        ASSERT_TRUE(walkRightTo(3100, kFramesPerSecond * 2)) << where();
        EXPECT_TRUE(standing()) << where();
    }

    // Thrown back once, she lulls the gorilla to sleep with its first bird's song and walks past it.
    void gorilla()
    {
        using Gorilla = DaXingXingInLevel9ObsControl;
        auto* guard = trigger<Gorilla>("gorilla1");
        ASSERT_TRUE(guard);
        play.pressKey(engine::KeyCode::D);
        const bool struck = play.waitUntil([&] { return guard->isStriking(); }, kFramesPerSecond * 2, "a strike");
        play.releaseKey(engine::KeyCode::D);
        ASSERT_TRUE(struck) << where();
        ASSERT_TRUE(play.waitUntil(
            [&] { return !guard->isStriking() && form()->isWinTouchEnabled(); }, kFramesPerSecond * 2, "thrown back"));
        EXPECT_LT(at().x, 3300) << "the gorilla bars the way";
        for (int bird = 1; bird <= Gorilla::kBirds; ++bird)
            EXPECT_TRUE(play.isOnScreen(guard->getBirdPicture(bird))) << "bird " << bird;
        shot("level9_gorilla");
        for (int song = 0; song < Gorilla::kSongsToSleep; ++song) {
            ASSERT_TRUE(play.waitUntil([&] { return guard->getState() == Gorilla::State::Awake; }, kFramesPerSecond * 3,
                "the gorilla listening"));
            play.tapAt(play.centreOf(guard->getBirdPicture(Gorilla::kRightBird)));
            EXPECT_EQ(guard->getState(), Gorilla::State::Singing);
        }
        ASSERT_TRUE(play.waitUntil(
            [&] { return guard->getState() == Gorilla::State::Asleep; }, kFramesPerSecond * 3, "the gorilla asleep"));
        play.step(kFramesPerSecond / 2);
        shot("level9_gorilla_asleep");
        ASSERT_TRUE(walkRightTo(3800, kFramesPerSecond * 3)) << "past the sleeping gorilla" << where();
        EXPECT_TRUE(standing()) << where();
    }

    // The hives tapped three, one, two raise the flower's petal, the stepping stone over the water.
    void beehiveFlower()
    {
        using Flower = MifenghuabanInLevel9ObsControl;
        auto* flower = solid<Flower>("flower1");
        ASSERT_TRUE(flower);
        ASSERT_NO_FATAL_FAILURE(readHintWithAnItem("tipBalloon1", 9001, "level9_hint"));
        ASSERT_TRUE(walkRightTo(3990, kFramesPerSecond)) << "to the water's edge" << where();
        for (int tag = 1; tag <= Flower::kHives; ++tag)
            EXPECT_TRUE(play.isOnScreen(flower->getHive(tag))) << "hive " << tag;
        shot("level9_flower");
        for (int tag : Flower::kOrder) {
            ASSERT_TRUE(play.waitUntil([&] { return flower->isTouchEnabled(); }, kFramesPerSecond * 2, "the hives"));
            play.tapAt(play.centreOf(flower->getHive(tag)));
            EXPECT_TRUE(flower->isSent(tag)) << "hive " << tag;
        }
        ASSERT_TRUE(play.waitUntil(
            [&] { return flower->getState() == Flower::State::Platform; }, kFramesPerSecond * 5, "the petal risen"));
        ASSERT_TRUE(play.waitUntil([&] { return form()->isWinTouchEnabled(); }, kFramesPerSecond, "her controls"));
        shot("level9_petal");
        ASSERT_TRUE(jumpTo(4160)) << "onto the petal" << where();
        ASSERT_TRUE(hop(engine::KeyCode::D)) << "onto the far shore" << where();
        EXPECT_GT(at().x, 4400);
        EXPECT_TRUE(standing()) << where();
    }

    // Both plants grown into bloom; their blooms together carry her over the water.
    void seedAltar()
    {
        using Altar = ZhongzijitanInLevel9ObsControl;
        auto* altar = solid<Altar>("seedAltar1");
        ASSERT_TRUE(altar);
        // Near enough the edge for the jump to clear the blooms' side, far enough to rise over it first.
        ASSERT_TRUE(walkRightTo(4870, kFramesPerSecond * 2)) << "to the water's edge" << where();
        EXPECT_FALSE(altar->getCanCol()) << "nothing to stand on yet";
        for (Altar::Side side : {Altar::Side::Left, Altar::Side::Right})
            for (Altar::Button button : {Altar::Button::Seed, Altar::Button::Sprout, Altar::Button::Bloom})
                EXPECT_TRUE(play.isOnScreen(altar->getButton(side, button)));
        shot("level9_seedaltar");
        for (Altar::Side side : {Altar::Side::Left, Altar::Side::Right}) {
            play.tapAt(play.centreOf(altar->getButton(side, Altar::Button::Sprout)));
            EXPECT_EQ(altar->getStage(side), 1);
            play.step(40);
            play.tapAt(play.centreOf(altar->getButton(side, Altar::Button::Bloom)));
            ASSERT_TRUE(play.waitUntil([&] { return altar->isBloomed(side); }, kFramesPerSecond * 2, "a bloom"));
        }
        shot("level9_blooms");
        ASSERT_TRUE(jumpTo(5060)) << "onto the blooms" << where();
        ASSERT_TRUE(walkRightTo(5280, kFramesPerSecond)) << where();
        ASSERT_TRUE(hop(engine::KeyCode::D)) << "onto the far shore" << where();
        EXPECT_GT(at().x, 5460);
        EXPECT_TRUE(standing()) << where();
    }

    // On the big fish's back, the fruit tapped down into the water; the fish swims over to eat it and carries
    // her across the river.
    void river()
    {
        auto* fish = solid<BigFishInLevel9ObsControl>("fish1");
        auto* fruit = trigger<ShuiGuoInLevel9ObsControl>("fruit1");
        ASSERT_TRUE(fish && fruit);
        ASSERT_TRUE(walkRightTo(5800, kFramesPerSecond * 2)) << "onto the fish's back" << where();
        ASSERT_TRUE(play.waitUntil([&] { return landed(); }, kFramesPerSecond, "standing on the fish"));
        EXPECT_GT(at().y, 340) << "on its back, not in the water" << where();
        EXPECT_TRUE(play.isOnScreen(fruit->getFruit())) << "the fruit in sight";
        shot("level9_river");
        play.tapAt(play.centreOf(fruit->getFruit()));
        ASSERT_TRUE(play.waitUntil([&] { return fish->isSwimming(); }, kFramesPerSecond * 3, "the fish called"));
        play.step(kFramesPerSecond);
        shot("level9_fish");
        ASSERT_TRUE(play.waitUntil([&] { return !fish->isSwimming(); }, kFramesPerSecond * 8, "the fish there"));
        EXPECT_EQ(fruit->getState(), ShuiGuoInLevel9ObsControl::State::Eaten);
        EXPECT_GT(at().x, 6300) << "carried over the river" << where();
        ASSERT_TRUE(walkRightTo(6700, kFramesPerSecond * 2)) << "onto the far bank" << where();
        EXPECT_TRUE(standing()) << where();
    }

    // Where the tower's shells burst she waits for one, then walks past the tower before the next.
    void arrowTower()
    {
        auto* tower = trigger<JianTaInLevel9ObsControl>("tower1");
        ASSERT_TRUE(tower);
        ASSERT_TRUE(walkRightTo(6790, kFramesPerSecond)) << where();
        const int shots = tower->getShotCount();
        ASSERT_TRUE(play.waitUntil([&] { return tower->getShotCount() > shots; }, kFramesPerSecond * 7, "a shot"));
        play.step(kFramesPerSecond / 2);
        shot("level9_tower");
        ASSERT_TRUE(play.waitUntil([&] { return copiesGone("arrow1_"); }, kFramesPerSecond * 3, "the shell burst"));
        ASSERT_TRUE(walkRightTo(7680, kFramesPerSecond * 4)) << "past the tower between two shots" << where();
        EXPECT_TRUE(standing()) << where();
    }

    // The face tiles set as the faces over the mask's brow; its banana comes down as the bridge over the water.
    void mask()
    {
        using Tiles = XiaoLianJiGuanInLevel9ObsControl;
        auto* tiles = trigger<Tiles>("tiles1");
        auto* mask = solid<MainJuXiangJiaoJiGuanInLevel9ObsControl>("mask1");
        ASSERT_TRUE(tiles && mask);
        ASSERT_TRUE(walkRightTo(7900, kFramesPerSecond)) << where();
        for (int tile = 1; tile <= Tiles::kTiles; ++tile)
            EXPECT_TRUE(play.isOnScreen(tiles->getTile(tile))) << "tile " << tile;
        EXPECT_TRUE(play.isOnScreen(mask));
        EXPECT_FALSE(mask->getCanCol()) << "no step yet";
        shot("level9_mask");
        for (int tile = 1; tile <= Tiles::kTiles; ++tile) {
            if (tiles->getState(tile) == Tiles::kGoal[tile - 1])
                continue;
            ASSERT_TRUE(play.waitUntil([&] { return tiles->isTouchEnabled(); }, kFramesPerSecond, "the tiles"));
            play.tapAt(play.centreOf(tiles->getTile(tile)));
            EXPECT_EQ(tiles->getState(tile), Tiles::kGoal[tile - 1]) << "tile " << tile;
        }
        EXPECT_TRUE(tiles->isSolved());
        // The banana at rest under the mask's chin.
        ASSERT_TRUE(play.waitUntil(
            [&] { return std::abs(mask->getNowPos().y - 240) < 0.5f; }, kFramesPerSecond * 3, "the banana down"));
        play.step(10);
        shot("level9_banana_bridge");
        ASSERT_TRUE(walkRightTo(8330, kFramesPerSecond * 2)) << "down onto the banana and along it" << where();
        EXPECT_GT(at().y, 279) << "on the banana" << where();
        ASSERT_TRUE(hop(engine::KeyCode::D)) << "up onto the far bank" << where();
        EXPECT_GT(at().x, 8420);
        EXPECT_TRUE(standing()) << where();
    }

    // The leaf aside, the loose ball in its place, the balls in the tablet's order, the crystal in its stand and
    // the lever down, which brings the island down over the water.
    void shrine()
    {
        using Shrine = ShenXiangJiGuanInLevel9ObsControl;
        auto* shrine = trigger<Shrine>("shrine1");
        auto* island = solid<PiaoFuIslandInLevel9ObsControl>("island1");
        ASSERT_TRUE(shrine && island);
        // Left of the tablet, so as not to stand in front of it, the leaf and every ball in sight.
        ASSERT_TRUE(walkRightTo(8950, kFramesPerSecond * 2)) << "to the shrine" << where();
        // The missing slot's ball is hidden until the loose one comes.
        for (int slot = 1; slot <= Shrine::kSlots; ++slot)
            EXPECT_EQ(play.isOnScreen(shrine->getSlotBall(slot)), slot != Shrine::kMissingSlot) << "slot " << slot;
        EXPECT_TRUE(play.isOnScreen(shrine->getLeaf()));
        shot("level9_shrine");

        // The leaf swept aside to the left, the finger going round its pivot, past its end.
        turnAbout(worldOf(shrine->getLeafNode()), 120, -90, -36);
        ASSERT_TRUE(play.waitUntil(
            [&] { return shrine->getStep() == Shrine::STEP_LOOSE_BALL; }, kFramesPerSecond, "the leaf aside"));
        EXPECT_TRUE(play.isOnScreen(shrine->getLooseBall()));
        shot("level9_leaf");
        ASSERT_NO_FATAL_FAILURE(dragOnto(shrine->getLooseBall(), shrine->getSlotBall(Shrine::kMissingSlot),
            [&] { return shrine->getStep() == Shrine::STEP_SWAP; }));

        // Each slot in turn given the ball the tablet shows there, by a swap with the ball that has it.
        for (int slot = 1; slot <= Shrine::kSlots; ++slot) {
            if (shrine->getSlotBall(slot)->getTag() == Shrine::kGoalKinds[slot - 1])
                continue;
            int from = slot + 1;
            while (from <= Shrine::kSlots && shrine->getSlotBall(from)->getTag() != Shrine::kGoalKinds[slot - 1])
                ++from;
            ASSERT_LE(from, Shrine::kSlots);
            ASSERT_NO_FATAL_FAILURE(dragOnto(shrine->getSlotBall(from), shrine->getSlotBall(slot),
                [&] { return shrine->isTouchEnabled() || shrine->getStep() != Shrine::STEP_SWAP; }));
        }
        ASSERT_TRUE(play.waitUntil(
            [&] { return shrine->getStep() == Shrine::STEP_CRYSTAL; }, kFramesPerSecond * 2, "the crystal shown"));
        // Nearer the water, the crystal, its stand, the lever and the island in sight.
        ASSERT_TRUE(walkRightTo(9400, kFramesPerSecond * 2)) << where();
        for (const engine::Node* part : {shrine->getCrystal(), shrine->getStandCrystal(), shrine->getLever()})
            EXPECT_TRUE(play.isOnScreen(part)) << part->getName();
        shot("level9_crystal");
        ASSERT_NO_FATAL_FAILURE(dragOnto(
            shrine->getCrystal(), shrine->getStandCrystal(), [&] { return shrine->getStep() == Shrine::STEP_LEVER; }));

        // The lever pulled down its whole stroke.
        const engine::Vec2 grip = play.centreOf(shrine->getLever()) + engine::Vec2{0, 20};
        std::vector<engine::Vec2> pull;
        for (float down = 0; down <= Shrine::kLeverStroke + 10; down += 4)
            pull.push_back(grip - engine::Vec2{0, down});
        play.stroke(pull);
        ASSERT_TRUE(
            play.waitUntil([&] { return shrine->getStep() == Shrine::STEP_DONE; }, kFramesPerSecond, "the lever down"));
        EXPECT_NEAR(island->getPositionY(), island->getLoweredY(), 0.01) << "the island down";
        play.step(10);
        shot("level9_island");
        ASSERT_TRUE(walkRightTo(9830, kFramesPerSecond * 2)) << where();
        ASSERT_TRUE(hop(engine::KeyCode::D)) << "onto the island" << where();
        EXPECT_GT(at().x, 9950);
        ASSERT_TRUE(walkRightTo(10230, kFramesPerSecond)) << where();
        ASSERT_TRUE(hop(engine::KeyCode::D)) << "onto the far bank" << where();
        EXPECT_GT(at().x, 10350);
        EXPECT_TRUE(standing()) << where();
    }
    // Drags a piece onto a target's place, then waits for the puzzle to take it.
    template <class Taken> void dragOnto(const engine::Node* piece, const engine::Node* target, Taken taken)
    {
        const engine::Vec2 from = worldOf(piece);
        play.dragFrom(from, worldOf(target) - from, 20);
        // The puzzle takes its touch away at the drop until the pieces are where they go.
        play.step(2);
        ASSERT_TRUE(play.waitUntil(taken, kFramesPerSecond * 2, "the piece taken"));
        play.step(5);
    }

    void toTheAltar()
    {
        ASSERT_TRUE(walkRightTo(10850, kFramesPerSecond * 3)) << "to the guide" << where();
        shot("level9_altar");
        ASSERT_TRUE(play.waitUntil([&] { return resultShown(); }, kFramesPerSecond * 15, "the result form"));
        EXPECT_EQ(starsTaken(), 3) << "every prop lies on her way";
    }
};

} // namespace puzzletest
