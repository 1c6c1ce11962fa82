#pragma once

#include "AdventureHands.h"
#include "Shots.h"

#include "GUI/Puzzle/Mechanisms/LayoutParts.h"
#include "GUI/Puzzle/Obstacles/SavePoint.h"
#include "GUI/Puzzle/PuzzleObses11/BigOctopusInLevel11.h"
#include "GUI/Puzzle/PuzzleObses11/CloudsPuzzleInLevel11.h"
#include "GUI/Puzzle/PuzzleObses11/CrocodilesInLevel11.h"
#include "GUI/Puzzle/PuzzleObses11/DragonInLevel11.h"
#include "GUI/Puzzle/PuzzleObses11/FireFruitInLevel11.h"
#include "GUI/Puzzle/PuzzleObses11/FireJetOrderInLevel11.h"
#include "GUI/Puzzle/PuzzleObses11/FireRockInLevel11.h"
#include "GUI/Puzzle/PuzzleObses11/FireWheelInLevel11.h"
#include "GUI/Puzzle/PuzzleObses11/FloatingIslandInLevel11.h"
#include "GUI/Puzzle/PuzzleObses11/FourBatsInLevel11.h"
#include "GUI/Puzzle/PuzzleObses11/LavaInLevel11.h"
#include "GUI/Puzzle/PuzzleObses11/StatueInLevel11.h"
#include "GUI/Puzzle/PuzzleObses11/TailBridgeInLevel11.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>

namespace puzzletest {

// Game level 11 from her start to the result form, by keys and touches only. The volcano: the lava drops
// (stood under once, and revived at her start), the two fire jets, the lava fish over the lake, the roof rock
// turned twice, the fruit rock turned three times so that the crocodile eats the fruit and carries her, the
// spiked crocodile, the fire wheel, the floating islands, the statue and its totem pole, the covered jets in
// their order, the bats and the octopus, the pond and its tail bridge, the dragon and its ground, the fire and
// ice clouds and their lava road, and the altar.
class Level11Walkthrough : public AdventureHands {
public:
    // The height of the way, all through the level.
    static constexpr float kGround = 360;

    using AdventureHands::AdventureHands;

    void run()
    {
        play.step(10);
        ASSERT_TRUE(form()->isWinTouchEnabled());
        ASSERT_NO_FATAL_FAILURE(dropsAndJets());
        ASSERT_NO_FATAL_FAILURE(fishAndRoofRock());
        ASSERT_NO_FATAL_FAILURE(fruitAndCrocodiles());
        ASSERT_NO_FATAL_FAILURE(wheelAndIslands());
        ASSERT_NO_FATAL_FAILURE(statue());
        ASSERT_NO_FATAL_FAILURE(jetOrder());
        ASSERT_NO_FATAL_FAILURE(batsAndOctopus());
        ASSERT_NO_FATAL_FAILURE(pond());
        ASSERT_NO_FATAL_FAILURE(dragon());
        ASSERT_NO_FATAL_FAILURE(clouds());
        ASSERT_NO_FATAL_FAILURE(altar());
    }

private:
    // Under the drops while they are up, and past the jets while their fire is drawn back; stood under a drop
    // once, she dies and is revived at her start.
    void dropsAndJets()
    {
        shot("level11_start");
        auto* drop1 = trigger<YanJiangInLevel11ObsControl>("drop1");
        auto* drop2 = trigger<YanJiangInLevel11ObsControl>("drop2");
        ASSERT_TRUE(drop1 && drop2);
        if (reviveAtHand()) {
            ASSERT_TRUE(walkRightTo(drop1->getPositionX() - 10, kFramesPerSecond * 3)) << where();
            ASSERT_TRUE(play.waitUntil([&] { return falling(drop1); }, kFramesPerSecond * 4, "a drop"));
            shot("level11_drops");
            ASSERT_TRUE(play.waitUntil([&] { return dead(); }, kFramesPerSecond * 3, "the drop on her"));
            ASSERT_NO_FATAL_FAILURE(revive());
            EXPECT_LT(at().x, 300) << "back at her start";
            EXPECT_TRUE(drop1->getCanCol()) << "armed again";
        }
        ASSERT_TRUE(walkRightTo(drop1->getPositionX() - 80, kFramesPerSecond * 3)) << where();
        // The two fall together; just after they burst she has the time of a drop to pass under both.
        ASSERT_TRUE(play.waitUntil([&] { return falling(drop1); }, kFramesPerSecond * 4, "the drops fall"));
        ASSERT_TRUE(play.waitUntil([&] { return !falling(drop1); }, kFramesPerSecond * 2, "the drops burst"));
        ASSERT_TRUE(walkRightTo(drop2->getPositionX() + 90, kFramesPerSecond * 2)) << where();
        EXPECT_TRUE(standing()) << where();

        for (const char* name : {"floorJet1", "ledgeJet1"}) {
            auto* jet = trigger<UpDownPenHuoInLevel11ObsControl>(name);
            ASSERT_TRUE(jet) << name;
            ASSERT_TRUE(walkRightTo(jet->getPositionX() - 140, kFramesPerSecond * 3)) << where();
            ASSERT_TRUE(play.waitUntil([&] { return burns(jet); }, kFramesPerSecond * 8, "the fire out")) << name;
            shot(std::string("level11_") + name);
            ASSERT_TRUE(play.waitUntil([&] { return !burns(jet); }, kFramesPerSecond * 6, "the fire back")) << name;
            play.step(10);
            ASSERT_TRUE(walkRightTo(jet->getPositionX() + 100, kFramesPerSecond * 2)) << where();
            EXPECT_TRUE(standing()) << name << where();
        }
    }

    // On the fish's back over the lake, and past the roof rock once two taps have turned its fire up.
    void fishAndRoofRock()
    {
        auto* fish = solid<YanJiangYuInLevel11ObsControl>("fish1");
        ASSERT_TRUE(fish);
        ASSERT_TRUE(walkRightTo(1850, kFramesPerSecond * 3)) << where();
        ASSERT_TRUE(play.waitUntil([&] { return fish->getPositionX() > 2100; }, kFramesPerSecond * 8, "off it goes"));
        ASSERT_TRUE(play.waitUntil([&] { return fish->getPositionX() < 1985; }, kFramesPerSecond * 8, "the fish back"));
        shot("level11_fish");
        ASSERT_TRUE(walkRightTo(fish->getPositionX(), kFramesPerSecond)) << "onto the fish" << where();
        ASSERT_TRUE(play.waitUntil([&] { return fish->getPositionX() > 2400; }, kFramesPerSecond * 8, "across"));
        ASSERT_TRUE(landed()) << "carried on its back" << where();
        ASSERT_TRUE(walkRightTo(2620, kFramesPerSecond * 2)) << "off at the far shore" << where();

        auto* rock = solid<DuoMianPenHuoYanInLevel11ObsControl>("roofRock1");
        auto* fire = trigger<HuoYanPengZhuangInLevel11ObsControl>("roofFire1");
        ASSERT_TRUE(rock && fire);
        ASSERT_TRUE(walkRightTo(2900, kFramesPerSecond * 2)) << where();
        EXPECT_TRUE(fire->isArmed()) << "the fire burns down onto the way";
        EXPECT_TRUE(play.isOnScreen(rock->getRing()));
        shot("level11_roofrock");
        for (int tap = 0; tap < 2; ++tap) {
            ASSERT_TRUE(play.waitUntil([&] { return rock->isTouchEnabled(); }, kFramesPerSecond * 2, "the rock"));
            play.tapAt(play.centreOf(rock->getRing()));
            play.step();
        }
        ASSERT_TRUE(play.waitUntil([&] { return !fire->isArmed(); }, kFramesPerSecond * 2, "the fire turned up"));
        shot("level11_roofrock_turned");
        ASSERT_TRUE(walkRightTo(3300, kFramesPerSecond * 2)) << "under the rock" << where();
        EXPECT_TRUE(standing()) << where();
    }

    // The fruit rock turned three times: the fruit falls, the crocodile eats it and carries her over its pit
    // with its spikes down; the spiked crocodile does the same over the next.
    void fruitAndCrocodiles()
    {
        auto* rock = trigger<DianJiGuoShiPenHuoShiInLevel11ObsControl>("fruitRock1");
        auto* fire = trigger<HuoYanPengZhuangInLevel11ObsControl>("fruitFire1");
        auto* fruit = solid<HuoYanGuoShiInLevel11ObsControl>("fruit1");
        auto* croc = solid<HuoYanGuoShiEYuInLevel11ObsControl>("fruitCroc1");
        ASSERT_TRUE(rock && fire && fruit && croc);
        ASSERT_TRUE(walkRightTo(3520, kFramesPerSecond * 2)) << where();
        EXPECT_TRUE(fire->isArmed());
        EXPECT_TRUE(play.isOnScreen(rock->getNozzle()) && play.isOnScreen(fruit->getFruit()));
        shot("level11_fruitrock");
        for (int tap = 0; tap < DianJiGuoShiPenHuoShiInLevel11ObsControl::kLastTurn; ++tap) {
            ASSERT_TRUE(play.waitUntil([&] { return rock->isTouchEnabled(); }, kFramesPerSecond * 2, "the rock"));
            play.tapAt(play.centreOf(rock->getNozzle()));
            play.step();
        }
        ASSERT_TRUE(play.waitUntil([&] { return croc->hasEaten(); }, kFramesPerSecond * 8, "the fruit eaten"));
        EXPECT_FALSE(fire->isArmed());
        shot("level11_fruitcroc");
        ASSERT_NO_FATAL_FAILURE(crossOnCrocodile(croc, 4180));

        auto* spiked = solid<CiEYuInLevel11ObsControl>("spikeCroc1");
        ASSERT_TRUE(spiked);
        ASSERT_NO_FATAL_FAILURE(crossOnCrocodile(spiked, 4900));
    }
    // Taps the crocodile's mouth from the shore before it and walks over its back while the spikes are down.
    void crossOnCrocodile(SpikedCrocodileObsControl* croc, float farShore)
    {
        const float shore = croc->getPositionX() - croc->getCollisionSize().width / 2 - 40;
        ASSERT_TRUE(walkRightTo(shore, kFramesPerSecond * 3)) << where();
        ASSERT_TRUE(play.waitUntil([&] { return croc->isTouchEnabled(); }, kFramesPerSecond * 3, "the mouth"));
        EXPECT_TRUE(play.isOnScreen(croc->getMouth()));
        play.tapAt(play.centreOf(croc->getMouth()));
        ASSERT_TRUE(play.waitUntil([&] { return croc->areSpikesDown(); }, kFramesPerSecond * 3, "the spikes down"));
        shot("level11_" + croc->getName());
        ASSERT_TRUE(walkRightTo(farShore, kFramesPerSecond * 3)) << "over its back" << where();
        EXPECT_TRUE(standing()) << where();
    }

    // Under the wheel while its spokes are up, and over the lava pit on the floating islands.
    void wheelAndIslands()
    {
        auto* wheel = solid<HuoYanZhuanLunInLevel11ObsControl>("wheel1");
        ASSERT_TRUE(wheel);
        ASSERT_TRUE(walkRightTo(wheel->getPositionX() - 260, kFramesPerSecond * 3)) << where();
        shot("level11_wheel");
        const float turned = wheel->getBody()->getRotation();
        play.step();
        const float perFrame = wheel->getBody()->getRotation() - turned;
        ASSERT_NE(perFrame, 0) << "the wheel turns";
        ASSERT_TRUE(
            play.waitUntil([&] { return wayUnderWheelClear(wheel, perFrame); }, kFramesPerSecond * 12, "a gap"));
        ASSERT_TRUE(walkRightTo(5440, kFramesPerSecond * 3)) << "under the wheel" << where();
        EXPECT_TRUE(standing()) << where();

        auto* island1 = solid<FuKongDaoInLevel11ObsControl>("island1");
        auto* island2 = solid<FuKongDaoInLevel11ObsControl>("island2");
        ASSERT_TRUE(island1 && island2);
        ASSERT_TRUE(walkRightTo(5470, kFramesPerSecond)) << where();
        ASSERT_TRUE(jumpTo(island1->getPositionX() - 20)) << "onto the first island" << where();
        shot("level11_islands");
        ASSERT_TRUE(jumpTo(island2->getPositionX() - 20)) << "onto the second" << where();
        auto* farSave = trigger<SaveNodeObsControl>("save7");
        ASSERT_TRUE(farSave);
        play.step(kFramesPerSecond / 2);
        EXPECT_TRUE(play.isOnScreen(farSave)) << "from the second island she sees where she lands" << where();
        ASSERT_TRUE(jumpTo(6140)) << "onto the far shore" << where();
        EXPECT_TRUE(standing()) << where();
    }

    // The statue's pieces dragged into place, its limbs turned through the three poses of the carving, and the
    // three runes dragged onto the pole's picture; the pole goes down into the ground.
    void statue()
    {
        using Statue = ShenXiangJiGuanInLevel11ObsControl;
        auto* statue = trigger<Statue>("statue1");
        auto* pole = solid<TuTengZhuInLevel11ObsControl>("totem1");
        ASSERT_TRUE(statue && pole);
        ASSERT_TRUE(walkRightTo(6280, kFramesPerSecond * 2)) << "under the hint balloon" << where();
        ASSERT_NO_FATAL_FAILURE(readHintWithAnItem("tipBalloon1", 11001, "level11_hint"));
        ASSERT_TRUE(walkRightTo(6960, kFramesPerSecond * 3)) << "between the statue and the pole's picture" << where();
        for (int piece = 1; piece <= Statue::kPieces; ++piece)
            EXPECT_TRUE(play.isOnScreen(statue->getPart(piece))) << "piece " << piece;
        shot("level11_statue");
        for (int piece = 1; piece <= Statue::kPieces; ++piece) {
            ASSERT_TRUE(play.waitUntil([&] { return statue->isTouchEnabled(); }, kFramesPerSecond, "the statue"));
            ASSERT_NO_FATAL_FAILURE(dragOnto(statue->getPart(piece), statue->getPlace(piece), 20));
            play.step(10);
        }
        ASSERT_TRUE(play.waitUntil(
            [&] { return statue->getPhase() == Statue::Phase::Limbs; }, kFramesPerSecond, "the statue whole"));
        shot("level11_statue_whole");
        // The carving's three poses, reached limb by limb: rune 2's, then rune 1's, then rune 3's.
        for (int limb : {1, 2, 4, 1, 4, 3}) {
            ASSERT_TRUE(play.waitUntil([&] { return statue->isTouchEnabled(); }, kFramesPerSecond, "the limbs"));
            play.tapAt(pointOnlyIn(statue, limb));
            play.step(3);
        }
        ASSERT_TRUE(play.waitUntil(
            [&] { return statue->getPhase() == Statue::Phase::AllPoses; }, kFramesPerSecond, "the three runes"));
        shot("level11_statue_runes");
        for (int rune = 1; rune <= Statue::kRunes; ++rune) {
            ASSERT_TRUE(play.waitUntil([&] { return statue->isTouchEnabled(); }, kFramesPerSecond, "a rune"));
            ASSERT_NO_FATAL_FAILURE(dragOnto(statue->getRune(rune), statue->getTarget(rune), 20));
            play.step(10);
        }
        ASSERT_TRUE(play.waitUntil(
            [&] { return statue->getPhase() == Statue::Phase::Passed; }, kFramesPerSecond, "the runes placed"));
        const float poleStart = pole->getPositionY();
        ASSERT_TRUE(play.waitUntil(
            [&] { return pole->getPositionY() < poleStart - 300; }, kFramesPerSecond * 6, "the pole gone down"));
        ASSERT_TRUE(play.waitUntil([&] { return form()->isWinTouchEnabled(); }, kFramesPerSecond * 2, "her controls"));
        shot("level11_totem");
        ASSERT_TRUE(walkRightTo(7480, kFramesPerSecond * 3)) << "over the sunk pole" << where();
    }

    // The covered jets tapped in the order their buttons' pips give, and crossed on their lowered covers.
    void jetOrder()
    {
        ASSERT_TRUE(walkRightTo(7540, kFramesPerSecond)) << where();
        using Order = PenHuoJiGuanKongZhiQiInLevel11ObsControl;
        std::array<PenHuoJiGuanInLevel11ObsControl*, Order::kJets> jets{};
        for (int k = 1; k <= Order::kJets; ++k) {
            jets[k - 1] = solid<PenHuoJiGuanInLevel11ObsControl>(("penhuohuozhuObj" + std::to_string(k)).c_str());
            ASSERT_TRUE(jets[k - 1]) << k;
            EXPECT_TRUE(play.isOnScreen(jets[k - 1]->getTapPicture())) << k;
        }
        shot("level11_jets");
        // The pips give each jet's turn; the jet of number n is named for n + 1.
        for (int number : Order::kOrder) {
            const int k = number + 1;
            PenHuoJiGuanInLevel11ObsControl* jet = jets[k - 1];
            ASSERT_TRUE(play.waitUntil([&] { return jet->isTouchEnabled(); }, kFramesPerSecond * 2, "the jet"));
            play.tapAt(play.centreOf(jet->getTapPicture()));
            ASSERT_TRUE(play.waitUntil([&] { return jet->isCoverDown(); }, kFramesPerSecond * 3, "its cover down"))
                << "jet " << k;
        }
        shot("level11_jets_covered");
        ASSERT_TRUE(walkRightTo(8100, kFramesPerSecond * 4)) << "over the covers" << where();
        EXPECT_TRUE(standing()) << where();
    }

    // The bats tapped in the order that drops the octopus's eye, the ball dragged to its socket, and the bat
    // that comes to sit on it tapped: the octopus sinks out of the way.
    void batsAndOctopus()
    {
        auto* bats = trigger<BianFuJiGuanInLevel11ObsControl>("bats1");
        auto* octopus = solid<DaZhangYuInLevel11ObsControl>("octopus1");
        ASSERT_TRUE(bats && octopus);
        ASSERT_TRUE(walkRightTo(8720, kFramesPerSecond * 3)) << "past the bats' board" << where();
        for (int bat = 1; bat <= BianFuJiGuanInLevel11ObsControl::kBats; ++bat)
            EXPECT_TRUE(play.isOnScreen(bats->bat(bat).body)) << "bat " << bat;
        EXPECT_TRUE(play.isOnScreen(octopus->getBody()));
        shot("level11_bats");
        for (int bat : BianFuJiGuanInLevel11ObsControl::kOrders[BianFuJiGuanInLevel11ObsControl::kEyeBall - 1]) {
            ASSERT_TRUE(play.waitUntil([&] { return bats->isTouchEnabled(); }, kFramesPerSecond * 2, "the bats"));
            play.tapAt(play.centreOf(bats->bat(bat).body));
            play.step();
        }
        engine::Node* ball = bats->bat(BianFuJiGuanInLevel11ObsControl::kEyeBall).fallingBall;
        ASSERT_TRUE(play.waitUntil([&] { return bats->homeOf(ball).has_value(); }, kFramesPerSecond * 4, "the ball"));
        shot("level11_ball");
        const engine::Rect socket = octopus->getYanJingRect();
        const engine::Vec2 from = play.centreOf(ball);
        play.dragFrom(from, engine::Vec2{socket.getMidX(), socket.getMidY()} - from, 30);
        ASSERT_TRUE(
            play.waitUntil([&] { return bats->getDragState() == BianFuJiGuanInLevel11ObsControl::DragState::Solved; },
                kFramesPerSecond, "the eye given back"));
        ASSERT_TRUE(play.waitUntil(
            [&] { return play.isOnScreen(octopus->getBatTapPicture()); }, kFramesPerSecond * 6, "the bat on its head"));
        play.step(kFramesPerSecond);
        shot("level11_octopus_bat");
        play.tapAt(play.centreOf(octopus->getBatTapPicture()));
        ASSERT_TRUE(play.waitUntil([&] { return octopus->isSinking(); }, kFramesPerSecond * 3, "it sinks"));
        ASSERT_TRUE(play.waitUntil(
            [&] { return octopus->getPositionY() < kGround - 300; }, kFramesPerSecond * 6, "the octopus down"));
        shot("level11_octopus_gone");
        ASSERT_TRUE(walkRightTo(9300, kFramesPerSecond * 3)) << "over it" << where();
    }

    // The pond: a cloud tapped, the egg's top tapped, the flower dragged onto its ring; the tail bridge sets off.
    void pond()
    {
        auto* pond = trigger<WeiBaQiaoJiGuanInLevel11ObsControl>("pond1");
        auto* bridge = solid<WeiBaQiaoInLevel11ObsControl>("tailBridge1");
        ASSERT_TRUE(pond && bridge);
        ASSERT_TRUE(walkRightTo(9700, kFramesPerSecond * 2)) << where();
        shot("level11_pond");
        play.tapAt(play.centreOf(pond->getLeftCloud()));
        ASSERT_TRUE(play.waitUntil([&] { return pond->isIn<WeiBaQiaoJiGuanInLevel11ObsControl::EggUp>(); },
            kFramesPerSecond * 10, "the egg raised"));
        shot("level11_pond_egg");
        play.tapAt(play.centreOf(pond->getEggTop()));
        ASSERT_TRUE(play.waitUntil([&] { return pond->isIn<WeiBaQiaoJiGuanInLevel11ObsControl::FlowerGrown>(); },
            kFramesPerSecond * 2, "the flower"));
        ASSERT_NO_FATAL_FAILURE(dragOnto(pond->getFlower(), pond->getFlowerTarget(), 30));
        ASSERT_TRUE(play.waitUntil([&] { return pond->isIn<WeiBaQiaoJiGuanInLevel11ObsControl::Placed>(); },
            kFramesPerSecond, "the flower placed"));
        // Started, it goes to and fro over the gap; she boards it at the near shore and leaves it at the far one.
        const float nearEnd = bridge->getPositionX();
        ASSERT_TRUE(play.waitUntil(
            [&] { return bridge->getPositionX() > nearEnd + 150; }, kFramesPerSecond * 6, "the bridge off"));
        shot("level11_bridge");
        ASSERT_TRUE(walkRightTo(nearEnd - 130, kFramesPerSecond * 3)) << where();
        ASSERT_TRUE(play.waitUntil(
            [&] { return bridge->getPositionX() < nearEnd + 5; }, kFramesPerSecond * 6, "the bridge back"));
        ASSERT_TRUE(walkRightTo(nearEnd, kFramesPerSecond)) << "onto the bridge" << where();
        ASSERT_TRUE(
            play.waitUntil([&] { return bridge->getPositionX() > nearEnd + 195; }, kFramesPerSecond * 6, "across"));
        ASSERT_TRUE(landed()) << "carried over the gap" << where();
        ASSERT_TRUE(walkRightTo(10450, kFramesPerSecond * 2)) << "off at the far shore" << where();
        EXPECT_TRUE(standing()) << where();
    }

    // The dragon: a cloud, the crocodile's jaw, the middle cloud, the leaves in the column's order and the
    // burning fruit; the dragon's fire makes the ground over the pit hold.
    void dragon()
    {
        auto* dragon = trigger<LongJiGuanInLevel11ObsControl>("dragon1");
        auto* ground = solid<HuoLongLuDiInLevel11ObsControl>("dragonGround1");
        ASSERT_TRUE(dragon && ground);
        ASSERT_TRUE(walkRightTo(10800, kFramesPerSecond * 2)) << where();
        shot("level11_dragon");
        play.tapAt(play.centreOf(dragon->getLeftCloud()));
        ASSERT_TRUE(play.waitUntil(
            [&] { return dragon->isIn<LongJiGuanInLevel11ObsControl::Jaw>() && dragon->isTouchEnabled(); },
            kFramesPerSecond * 8, "the water raised"));
        play.tapAt(play.centreOf(dragon->getJaw()));
        ASSERT_TRUE(play.waitUntil(
            [&] { return dragon->isIn<LongJiGuanInLevel11ObsControl::MiddleCloud>() && dragon->isTouchEnabled(); },
            kFramesPerSecond * 4, "the mouth open"));
        shot("level11_dragon_column");
        play.tapAt(play.centreOf(dragon->getMiddleCloud()));
        ASSERT_TRUE(play.waitUntil(
            [&] { return dragon->isIn<LongJiGuanInLevel11ObsControl::Leaves>() && dragon->isTouchEnabled(); },
            kFramesPerSecond * 5, "the tree"));
        // The tree grows for a second; then she taps its leaves.
        play.step(kFramesPerSecond * 3 / 2);
        shot("level11_dragon_tree");
        for (int leaf : LongJiGuanInLevel11ObsControl::kOrder) {
            play.tapAt(play.centreOf(dragon->getLeaf(leaf)));
            play.step(3);
        }
        ASSERT_TRUE(play.waitUntil([&] { return dragon->isIn<LongJiGuanInLevel11ObsControl::Fruit>(); },
            kFramesPerSecond, "the burning fruit"));
        play.step(20);
        shot("level11_dragon_fruit");
        play.tapAt(play.centreOf(dragon->getFirePicture()));
        ASSERT_TRUE(play.waitUntil([&] { return ground->isSolidAfterFire(); }, kFramesPerSecond * 10, "the fire"));
        shot("level11_dragon_fire");
        ASSERT_TRUE(walkRightTo(11560, kFramesPerSecond * 3)) << "over the dragon's ground" << where();
        EXPECT_TRUE(standing()) << where();
    }

    // The clouds: the first rain opens the flower, whose fruit grows the fruits fed to the tree in the board's
    // two orders; the fire cloud brings the lava road up and the ice cloud freezes it.
    void clouds()
    {
        using Clouds = YaoRenMingJiGuanInLevel11ObsControl;
        auto* clouds = trigger<Clouds>("clouds1");
        auto* road = solid<YanJiangLuDiInLevel11ObsControl>("lavaRoad1");
        ASSERT_TRUE(clouds && road);
        ASSERT_TRUE(walkRightTo(12230, kFramesPerSecond * 3)) << "between the flower and the tree" << where();
        shot("level11_clouds");
        play.tapAt(play.centreOf(clouds->node("YunZuoImage")));
        ASSERT_TRUE(play.waitUntil(
            [&] { return clouds->getFlowerFruit()->isVisible(); }, kFramesPerSecond * 8, "the flower's fruit"));
        shot("level11_clouds_flower");
        auto feed = [&](int fruit) {
            ASSERT_TRUE(play.waitUntil([&] { return clouds->isTouchEnabled(); }, kFramesPerSecond * 2, "the flower"));
            ASSERT_NO_FATAL_FAILURE(dragOnto(clouds->getFlowerFruit(), clouds->getFruit(fruit), 20));
            ASSERT_TRUE(play.waitUntil([&] { return clouds->isGrown(fruit) && clouds->isTouchEnabled(); },
                kFramesPerSecond * 3, "a fruit grown"))
                << fruit;
            ASSERT_NO_FATAL_FAILURE(dragOnto(clouds->getFruit(fruit), clouds->getDropZone(), 20));
            ASSERT_TRUE(play.waitUntil([&] { return !clouds->isGrown(fruit); }, kFramesPerSecond, "fed")) << fruit;
            play.step(kFramesPerSecond);
        };
        for (int index : Clouds::kFireOrder)
            ASSERT_NO_FATAL_FAILURE(feed(index + 1));
        ASSERT_TRUE(clouds->feeding() && clouds->feeding()->fireDone);
        shot("level11_clouds_fire");
        for (int index : Clouds::kIceOrder)
            ASSERT_NO_FATAL_FAILURE(feed(index + 1));
        ASSERT_TRUE(
            play.waitUntil([&] { return clouds->isIn<Clouds::FireCloudCalled>(); }, kFramesPerSecond, "both orders"));
        play.step(kFramesPerSecond);
        shot("level11_clouds_summoned");
        play.tapAt(play.centreOf(clouds->node("ChuXianHuoYunImage")));
        ASSERT_TRUE(play.waitUntil([&] { return clouds->isIn<Clouds::IceCloudCalled>() && clouds->isTouchEnabled(); },
            kFramesPerSecond * 6, "the road"));
        shot("level11_road");
        play.tapAt(play.centreOf(clouds->node("ChuXianBingYunImage")));
        ASSERT_TRUE(play.waitUntil([&] { return road->isFrozen(); }, kFramesPerSecond * 6, "the road frozen"));
        ASSERT_TRUE(play.waitUntil([&] { return road->getPositionY() >= 249; }, kFramesPerSecond * 6, "in place"));
        shot("level11_road_frozen");
        ASSERT_TRUE(walkRightTo(12850, kFramesPerSecond * 3)) << "over the frozen road" << where();
        EXPECT_TRUE(standing()) << where();
    }

    void altar()
    {
        ASSERT_TRUE(walkRightTo(13120, kFramesPerSecond * 3)) << "to the guide" << where();
        shot("level11_altar");
        ASSERT_TRUE(play.waitUntil([&] { return resultShown(); }, kFramesPerSecond * 15, "the result form"));
        EXPECT_EQ(starsTaken(), 3) << "every prop lies on her way";
    }

    // Whether the drop is on its way down, where it kills.
    static bool falling(YanJiangInLevel11ObsControl* drop) { return drop->isFalling(); }
    // Whether the jet's fire reaches the way over it.
    bool burns(UpDownPenHuoInLevel11ObsControl* jet) const
    {
        const engine::Rect fire = jet->getCollisionRectByPosition(jet->getNowPos());
        const engine::Rect way(jet->getPositionX() - 60, kGround, 120, 150);
        return fire.size.width > 0 && fire.size.height > 0 && fire.intersectsRect(way);
    }
    // Whether the wheel's boxes stay clear of the way under it long enough to walk through.
    bool wayUnderWheelClear(HuoYanZhuanLunInLevel11ObsControl* wheel, float turnPerFrame) const
    {
        engine::Node* body = wheel->getBody();
        const engine::Node* holder = body->getParent();
        const engine::Node* herSpace = heroine()->getParent();
        const engine::Size her = heroine()->getCollisionSize();
        const engine::Vec2 anchor{body->getContentSize().width / 2, body->getContentSize().height / 2};
        const float walkPerFrame = 300.f / kFramesPerSecond;
        const engine::Vec2 start = at();
        const float end = wheel->getPositionX() + 220;
        // Her four test points, frame by frame along the walk, against the boxes where the turn will have
        // carried them; each box a little larger, for the frames she takes to start.
        for (int frame = 0; start.x + walkPerFrame * frame < end; ++frame) {
            const engine::Vec2 feet{start.x + walkPerFrame * frame, start.y};
            const float degrees = body->getRotation() + turnPerFrame * (frame + 2);
            const float radians = degrees * 3.14159265f / 180;
            for (const engine::Vec2& offset : {engine::Vec2{0, 0}, engine::Vec2{0, her.height},
                     engine::Vec2{-her.width / 2, her.height / 2}, engine::Vec2{her.width / 2, her.height / 2}}) {
                const engine::Vec2 p
                    = holder->convertToNodeSpace(herSpace->convertToWorldSpace(feet + offset)) - body->getPosition();
                // A clockwise turn by the angle, undone.
                const engine::Vec2 q{p.x * std::cos(radians) - p.y * std::sin(radians) + anchor.x,
                    p.x * std::sin(radians) + p.y * std::cos(radians) + anchor.y};
                for (int k = 1; k <= HuoYanZhuanLunInLevel11ObsControl::kBoxes; ++k) {
                    const engine::Node* box = wheel->getBox(k);
                    engine::Rect r = box->getBoundingBox();
                    r.origin -= engine::Vec2{8, 8};
                    r.size = engine::Size{r.size.width + 16, r.size.height + 16};
                    if (r.containsPoint(q))
                        return false;
                }
            }
        }
        return true;
    }

    // Drags a node's picture onto another's place on the screen.
    void dragOnto(engine::Node* node, engine::Node* onto, int frames)
    {
        const engine::Vec2 from = play.centreOf(node);
        const engine::Vec2 to = play.centreOf(onto);
        play.dragFrom(from, to - from, frames);
    }
    // A point on the screen inside the limb's box and in no other limb's.
    engine::Vec2 pointOnlyIn(ShenXiangJiGuanInLevel11ObsControl* statue, int limb) const
    {
        using Statue = ShenXiangJiGuanInLevel11ObsControl;
        engine::Node* node = statue->getPart(Statue::kFirstLimb + limb - 1);
        const engine::Rect box = node->getBoundingBox();
        for (float fy = 0.5f; fy > 0.05f; fy -= 0.1f)
            for (float fx : {0.5f, 0.3f, 0.7f}) {
                const engine::Vec2 p{box.getMinX() + box.size.width * fx, box.getMinY() + box.size.height * fy};
                bool alone = true;
                for (int other = 1; other <= Statue::kLimbs; ++other)
                    if (other != limb
                        && statue->getPart(Statue::kFirstLimb + other - 1)->getBoundingBox().containsPoint(p))
                        alone = false;
                if (alone)
                    return node->getParent()->convertToWorldSpace(p);
            }
        ADD_FAILURE() << "limb " << limb << " lies under another everywhere";
        return node->getParent()->convertToWorldSpace({box.getMidX(), box.getMidY()});
    }
};

} // namespace puzzletest
