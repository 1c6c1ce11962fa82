#pragma once

#include "AdventureHands.h"
#include "Shots.h"

#include "GUI/Puzzle/PuzzleObses9/BananaSeeSawsInLevel9.h"
#include "GUI/Puzzle/PuzzleObses9/BeehiveOrderInLevel9.h"
#include "GUI/Puzzle/PuzzleObses9/GorillaInLevel9.h"
#include "GUI/Puzzle/PuzzleObses9/SeedAltarInLevel9.h"
#include "GUI/Puzzle/PuzzleObses9/SwampHazardsInLevel9.h"

#include <gtest/gtest.h>

#include <string>

namespace puzzletest {

// Game level 9 from her start to the result form, by keys and touches only: the poison pool on the path
// (walked into once while it puffs, and revived at her start), the swamp crossed on the three balance bananas,
// the log and the beak banana, under the beehive while its body rests, the gorilla lulled to sleep by its first
// bird, the flower whose hives are tapped in the order its stone shows (its hint read for the item she holds),
// the seed altar whose two blooms carry her over the last water, and the altar. The stage must be open and
// handed over.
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

    void toTheAltar()
    {
        ASSERT_TRUE(walkRightTo(5950, kFramesPerSecond * 3)) << "to the guide" << where();
        shot("level9_altar");
        ASSERT_TRUE(play.waitUntil([&] { return resultShown(); }, kFramesPerSecond * 15, "the result form"));
        EXPECT_EQ(starsTaken(), 3) << "every prop lies on her way";
    }

    // Where she is and how she stands, for a failure's message.
    std::string where() const
    {
        return " (at " + std::to_string(at().x) + ", " + std::to_string(at().y) + ", state "
            + std::to_string(heroine()->getRoleState()) + ")";
    }

    void shot(const char* name) { shots::save(play, name); }
};

} // namespace puzzletest
