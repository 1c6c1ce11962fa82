#pragma once

#include "AdventureHands.h"
#include "FingerCircles.h"
#include "Shots.h"

#include "Entity/EntityMgr.h"
#include "Entity/Player.h"
#include "GUI/Puzzle/Mechanisms/LayoutParts.h"
#include "GUI/Puzzle/Obstacles/HintBalloon.h"
#include "GUI/Puzzle/PuzzleObses8/BubblesInLevel8.h"
#include "GUI/Puzzle/PuzzleObses8/CannonInLevel8.h"
#include "GUI/Puzzle/PuzzleObses8/CrabInLevel8.h"
#include "GUI/Puzzle/PuzzleObses8/DraggedSawInLevel8.h"
#include "GUI/Puzzle/PuzzleObses8/LampBulbsInLevel8.h"
#include "GUI/Puzzle/PuzzleObses8/LampPostInLevel8.h"
#include "GUI/Puzzle/PuzzleObses8/LockBoxGameLevel8.h"
#include "GUI/Puzzle/PuzzleObses8/LockBoxInLevel8.h"
#include "GUI/Puzzle/PuzzleObses8/NineGridGameLevel8.h"
#include "GUI/Puzzle/PuzzleObses8/OctopusCageInLevel8.h"
#include "GUI/Puzzle/PuzzleObses8/PartSwitchAndMarkersInLevel8.h"
#include "GUI/Puzzle/PuzzleObses8/RuneShellInLevel8.h"
#include "GUI/Puzzle/PuzzleObses8/SeahorsesInLevel8.h"
#include "GUI/Puzzle/PuzzleObses8/SharkAndClamInLevel8.h"
#include "GUI/Puzzle/PuzzleObses8/StarfishInLevel8.h"
#include "GUI/Puzzle/PuzzleObses8/StoneTabletPulleyInLevel8.h"
#include "GUI/Puzzle/PuzzleObses8/SummonedFishInLevel8.h"
#include "GUI/Puzzle/PuzzleObses8/TorpedoesInLevel8.h"
#include "GUI/Puzzle/PuzzleObses8/TreeHintInLevel8.h"
#include "GUI/Puzzle/PuzzleObses8/TurretInLevel8.h"
#include "GUI/Puzzle/PuzzleTipLayer.h"
#include "GUI/UIManager.h"
#include "Ui/Button.h"
#include "Ui/ImageView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <queue>
#include <string>
#include <unordered_map>
#include <vector>

namespace puzzletest {

// Game level 8 from her start to the result form, by keys and touches only, through both its parts. The sea
// floor: the climbing spider (walked into once while it hangs low, and revived at her start), the bubble base
// hopped between bursts, the lock box whose code the sea trees show (its hint read for the item she holds),
// the turret it raises and the debris its shot clears, and the cannon run past between two shells into the
// cave mouth. The sunken city: the dipping rock over the chasm, the chain saw, the crab, the shark shut in the
// clam, the three saws on their rails, the stone tablet pulley, the torpedoes, the rune shell's door, the
// octopus's nine-grid and its door, the starfish, the flower, the fish and the seaweed, the three bulbs, the
// lamp post with its scale board, the seahorses' gates and the altar. The stage must be open and handed over.
class Level8Walkthrough : public AdventureHands {
public:
    using AdventureHands::AdventureHands;

    void run()
    {
        play.step(10);
        ASSERT_TRUE(form()->isWinTouchEnabled());
        ASSERT_EQ(form()->getLevelPart(), 1) << "every run starts on the sea floor";
        ASSERT_NO_FATAL_FAILURE(spiderAndBubbles());
        ASSERT_NO_FATAL_FAILURE(turret());
        ASSERT_NO_FATAL_FAILURE(cannon());
        ASSERT_NO_FATAL_FAILURE(wayIn());
        ASSERT_NO_FATAL_FAILURE(sharkAndSaws());
        ASSERT_NO_FATAL_FAILURE(tabletAndTorpedoes());
        ASSERT_NO_FATAL_FAILURE(runeDoors());
        ASSERT_NO_FATAL_FAILURE(starfishAndSeaweed());
        ASSERT_NO_FATAL_FAILURE(lampPost());
        ASSERT_NO_FATAL_FAILURE(seahorsesAndAltar());
    }

private:
    // From her start past the spider and over the bubble base.
    void spiderAndBubbles()
    {
        shot("level8_start");
        auto* spider = trigger<SmallSpiderInLevel8ObsControl>("spider1");
        ASSERT_TRUE(spider);
        auto low = [&] { return spider->getPositionY() < 440; };
        auto highAndRising = [&] { return spider->getPositionY() > 560 && spider->getPositionY() < 600; };
        ASSERT_TRUE(walkRightTo(560, kFramesPerSecond * 3)) << where();
        // Walked under it while it hangs low, she dies; revived at her start, she waits for it to climb.
        if (reviveAtHand()) {
            ASSERT_TRUE(play.waitUntil(low, kFramesPerSecond * 6, "the spider drops"));
            shot("level8_spider");
            play.pressKey(engine::KeyCode::D);
            play.waitUntil([&] { return dead(); }, kFramesPerSecond * 2, "into the spider");
            play.releaseKey(engine::KeyCode::D);
            ASSERT_TRUE(dead()) << where();
            ASSERT_NO_FATAL_FAILURE(revive());
            EXPECT_LT(at().x, 300) << "back at her start";
            EXPECT_TRUE(spider->getCanCol()) << "armed again";
            ASSERT_TRUE(walkRightTo(560, kFramesPerSecond * 3)) << where();
        }
        ASSERT_TRUE(play.waitUntil(low, kFramesPerSecond * 6, "the spider drops"));
        ASSERT_TRUE(play.waitUntil(highAndRising, kFramesPerSecond * 6, "the spider climbs"));
        ASSERT_TRUE(walkRightTo(960, kFramesPerSecond * 3)) << "under the spider while it hangs high" << where();
        EXPECT_TRUE(standing());

        // The base is hopped just after a burst, while no bubble is near it.
        auto* base = solid<TuPaoPaoJiZuoInLevel8ObsControl>("bubbleBase1");
        ASSERT_TRUE(base);
        ASSERT_TRUE(walkRightTo(1200, kFramesPerSecond * 2)) << where();
        ASSERT_TRUE(play.waitUntil([&] { return base->getPaoPaoCount() > 1; }, kFramesPerSecond * 10, "a burst"));
        shot("level8_bubbles");
        ASSERT_TRUE(play.waitUntil([&] { return bubblesClear(); }, kFramesPerSecond * 10, "the burst rises away"));
        ASSERT_TRUE(walkRightTo(1225, kFramesPerSecond)) << where();
        ASSERT_TRUE(hop(engine::KeyCode::D)) << "over the base" << where();
        ASSERT_TRUE(walkRightTo(1800, kFramesPerSecond * 3)) << "under the hint balloon" << where();
        EXPECT_TRUE(standing());
    }

    // True while the last burst has ended and its bubbles are out of her way over the base.
    bool bubblesClear() const
    {
        const auto* base = solid<TuPaoPaoJiZuoInLevel8ObsControl>("bubbleBase1");
        if (base->getLeftPaoPaoNum() > 0)
            return false;
        for (const auto& obstacle : runner()->getPickArr())
            if (obstacle->getName().rfind("bubble1_", 0) == 0 && !obstacle->getShouldRemove()
                && obstacle->getNowPos().y < 720)
                return false;
        return true;
    }

    // The lock box, the sea trees that show its code, the turret it raises and the debris its shot clears.
    void turret()
    {
        auto* box = trigger<ShowPaoTaiJiGuanInLevel8ObsControl>("lockBox1");
        auto* trees = trigger<ShowPaoTaiJiGuanTipInLevel8ObsControl>("trees1");
        auto* turret = solid<PaoTaiInLevel8ObsControl>("turret1");
        auto* debris = solid<ZaWuZuDangInLevel8ObsControl>("debris1");
        ASSERT_TRUE(box && trees && turret && debris);

        // The lock's hint, for a hint item she has.
        ASSERT_NO_FATAL_FAILURE(readHintWithAnItem("tipBalloon1", 8001, "level8_hint"));

        // Over the sunk turret's low top, to stand between it and the debris.
        ASSERT_TRUE(walkRightTo(2440, kFramesPerSecond * 4)) << where();
        ASSERT_TRUE(hop(engine::KeyCode::D)) << "over the sunk turret" << where();
        ASSERT_TRUE(walkRightTo(2710, kFramesPerSecond * 2)) << where();
        EXPECT_TRUE(debris->getCanCol()) << "the debris bars the way";
        EXPECT_TRUE(play.isOnScreen(box->getLock()) && play.isOnScreen(trees->getSmallTree()));
        EXPECT_TRUE(play.isOnScreen(debris));
        shot("level8_lockbox");

        // The trees shown their symbols: three shakes of the big one, one of the small one.
        for (int shake = 0; shake < ShowPaoTaiJiGuanTipInLevel8ObsControl::kBigTreeSymbols; ++shake) {
            ASSERT_TRUE(play.waitUntil([&] { return trees->isTouchEnabled(); }, kFramesPerSecond * 2, "the trees"));
            play.tapAt(play.centreOf(trees->getBigTree()));
        }
        ASSERT_TRUE(play.waitUntil([&] { return trees->isTouchEnabled(); }, kFramesPerSecond * 2, "the trees"));
        play.tapAt(play.centreOf(trees->getSmallTree()));
        ASSERT_TRUE(play.waitUntil([&] { return trees->isTouchEnabled(); }, kFramesPerSecond * 2, "the trees"));
        for (int symbol = 1; symbol <= ShowPaoTaiJiGuanTipInLevel8ObsControl::kSymbolCount; ++symbol)
            EXPECT_TRUE(trees->getSymbol(symbol)->isVisible()) << "symbol " << symbol;
        shot("level8_trees");

        // The code read off the trees opens the lid.
        play.tapAt(play.centreOf(box->getLock()));
        LockBoxGameInLevel8Class* lock = nullptr;
        ASSERT_TRUE(play.waitUntil(
            [&] { return (lock = lockPanel()) && lock->isTakingTouches(); }, kFramesPerSecond, "the lock's panel"));
        shot("level8_lock");
        for (int wheel = 1; wheel <= LockBoxGameInLevel8Class::kWheelCount; ++wheel)
            for (int turn = 0; turn < LockBoxGameInLevel8Class::kCode[wheel - 1]; ++turn)
                play.tapAt(play.centreOf(lock->getWheel(wheel)));
        EXPECT_TRUE(lock->getIsSolved());
        ASSERT_TRUE(
            play.waitUntil([&] { return box->getState() == ShowPaoTaiJiGuanInLevel8ObsControl::State::GearLoose; },
                kFramesPerSecond * 3, "the lid open"));
        shot("level8_lid");

        // The gear carried onto its marked seat raises the turret.
        engine::Node* gear = box->getGear();
        const engine::Vec2 seat = gear->getParent()->convertToWorldSpace(ShowPaoTaiJiGuanInLevel8ObsControl::kGearSeat);
        const engine::Vec2 from = gear->getParent()->convertToWorldSpace(gear->getPosition());
        play.dragFrom(play.centreOf(gear), seat - from, 20);
        ASSERT_TRUE(play.waitUntil([&] { return turret->getState() == PaoTaiInLevel8ObsControl::State::Aiming; },
            kFramesPerSecond * 4, "the turret risen"));
        ASSERT_TRUE(play.waitUntil([&] { return form()->isWinTouchEnabled(); }, kFramesPerSecond, "her controls"));
        shot("level8_turret");

        // The barrel dragged up into the cradle's outline fires at the debris.
        engine::Node* barrel = turret->getBarrel();
        const engine::Vec2 aim = barrel->getParent()->convertToWorldSpace(PaoTaiInLevel8ObsControl::kAim);
        const engine::Vec2 barrelAt = barrel->getParent()->convertToWorldSpace(barrel->getPosition());
        play.dragFrom(play.centreOf(turret->getBarrelPicture()), aim - barrelAt, 20);
        ASSERT_TRUE(play.waitUntil([&] { return !debris->getCanCol(); }, kFramesPerSecond * 3, "the debris cleared"));
        shot("level8_debris");
    }

    // Behind a shell along the cannon's line of fire and out of it before the next, into the cave mouth and the
    // second part.
    void cannon()
    {
        auto* cannon = trigger<DaPaoInLevel8ObsControl>("cannon1");
        ASSERT_TRUE(cannon);
        ASSERT_TRUE(walkRightTo(3180, kFramesPerSecond * 3)) << "through the cleared debris" << where();
        const int shots = cannon->getShotCount();
        ASSERT_TRUE(play.waitUntil([&] { return cannon->getShotCount() > shots; }, kFramesPerSecond * 12, "a shell"));
        play.step(6);
        shot("level8_cannon");
        ASSERT_TRUE(walkRightTo(4200, kFramesPerSecond * 4)) << "out of the line of fire" << where();
        EXPECT_TRUE(standing()) << where();
        play.pressKey(engine::KeyCode::D);
        ASSERT_TRUE(play.waitUntil([&] { return form()->getLevelPart() == 2; }, kFramesPerSecond * 6, "into the cave"))
            << where();
        play.releaseKey(engine::KeyCode::D);
        ASSERT_TRUE(play.waitUntil([&] { return runner() && heroine() && standing() && form()->isWinTouchEnabled(); },
            kFramesPerSecond * 6, "the second part"));
        play.step(kFramesPerSecond);
        shot("level8_part2");
    }

    // Over the chasm by the dipping rock, under the chain saw while it is up, and over the crab's claws.
    void wayIn()
    {
        auto* rock = solid<StaticWuTiInLevel8ObsControl>("rock1");
        ASSERT_TRUE(rock);
        ASSERT_TRUE(walkRightTo(460, kFramesPerSecond * 2)) << where();
        ASSERT_TRUE(jumpTo(650)) << "onto the rock" << where();
        shot("level8_rock");
        ASSERT_TRUE(walkRightTo(740, kFramesPerSecond)) << where();
        ASSERT_TRUE(hop(engine::KeyCode::D)) << "off it to the far side" << where();
        EXPECT_GT(at().x, 880);

        auto* saw = trigger<JuChiInLevel8ObsControl>("chainSaw1");
        ASSERT_TRUE(saw);
        ASSERT_TRUE(walkRightTo(1180, kFramesPerSecond * 2)) << where();
        ASSERT_TRUE(play.waitUntil([&] { return saw->getPositionY() < 420; }, kFramesPerSecond * 6, "the saw drops"));
        ASSERT_TRUE(play.waitUntil([&] { return saw->getPositionY() > 560; }, kFramesPerSecond * 6, "the saw rises"));
        shot("level8_chainsaw");
        ASSERT_TRUE(walkRightTo(1440, kFramesPerSecond * 2)) << "under the saw while it is up" << where();
        EXPECT_TRUE(standing());

        // The claws snap in turn, the left one first; the shell between them does her no harm.
        auto* crab = solid<PangXieInLevel8ObsControl>("crab1");
        ASSERT_TRUE(crab);
        using Side = PangXieInLevel8ObsControl::Side;
        shot("level8_crab");
        ASSERT_TRUE(play.waitUntil([&] { return crab->getLastSide() == Side::Left; }, kFramesPerSecond * 6, "a snap"));
        play.step(kFramesPerSecond);
        ASSERT_TRUE(walkRightTo(1540, kFramesPerSecond)) << where();
        ASSERT_TRUE(hop(engine::KeyCode::D)) << "over the left claw onto the shell" << where();
        EXPECT_GT(at().x, 1740);
        ASSERT_TRUE(play.waitUntil([&] { return crab->getLastSide() == Side::Right; }, kFramesPerSecond * 4, "a snap"));
        play.step(kFramesPerSecond);
        ASSERT_TRUE(walkRightTo(1850, kFramesPerSecond)) << where();
        ASSERT_TRUE(hop(engine::KeyCode::D)) << "over the right claw" << where();
        EXPECT_GT(at().x, 2020);
        EXPECT_TRUE(standing()) << where();
    }

    // The shark shut in the clam, and the three saws on their rails dragged out of her way.
    void sharkAndSaws()
    {
        auto* shark = trigger<ShaRenYuInLevel8ObsControl>("shark1");
        auto* clam = solid<StopYuBeiKeInLevel8ObsControl>("clam1");
        ASSERT_TRUE(shark && clam);
        ASSERT_TRUE(walkRightTo(2400, kFramesPerSecond * 3)) << "past the shark's start" << where();
        EXPECT_EQ(shark->getState(), ShaRenYuInLevel8ObsControl::State::Chasing);
        shot("level8_shark");
        // Shut as it swims over the lower shell, the clam catches it.
        const engine::Rect trap = clam->getCollisionRectByPosition(clam->getNowPos());
        ASSERT_TRUE(play.waitUntil(
            [&] {
                const engine::Vec2 fish = shark->getNowPos();
                return fish.x > trap.getMinX() + 20 && fish.x < trap.getMaxX() - 20;
            },
            kFramesPerSecond * 4, "the shark over the clam"));
        play.tapAt(play.centreOf(clam->getUpperShell()));
        ASSERT_TRUE(play.waitUntil([&] { return shark->getState() == ShaRenYuInLevel8ObsControl::State::Dead; },
            kFramesPerSecond, "the shark caught"));
        shot("level8_clam");
        ASSERT_TRUE(play.waitUntil([&] { return clam->isTouchEnabled(); }, kFramesPerSecond, "the clam"));
        play.tapAt(play.centreOf(clam->getUpperShell()));
        ASSERT_TRUE(play.waitUntil([&] { return clam->getState() == StopYuBeiKeInLevel8ObsControl::State::Open; },
            kFramesPerSecond, "the clam open"));
        ASSERT_TRUE(walkRightTo(2440, kFramesPerSecond)) << where();
        ASSERT_TRUE(jumpTo(2720)) << "over the clam" << where();

        // The level saw is dragged to its rail's far end and jumped; the upright one is dragged halfway down its
        // rail, the bent one up its steep end, where her feet and head pass them by.
        auto* levelSaw = solid<XuanZhuanJuChiInLevel8ObsControl>("levelSaw1");
        auto* dropSaw = solid<XuanZhuanJuChiInLevel8ObsControl>("dropSaw1");
        auto* bentSaw = solid<XuanZhuanJuChiInLevel8ObsControl>("bentSaw1");
        ASSERT_TRUE(levelSaw && dropSaw && bentSaw);
        ASSERT_TRUE(walkRightTo(3000, kFramesPerSecond * 2)) << where();
        shot("level8_saws");
        dragSpinner(levelSaw, {50, 23});
        EXPECT_NEAR(levelSaw->getSpinner()->getPositionX(), 50, 4);
        dragSpinner(dropSaw, {0, 92});
        EXPECT_NEAR(dropSaw->getSpinner()->getPositionY(), 92, 4);
        dragSpinner(bentSaw, {-15, 15});
        dragSpinner(bentSaw, {-30, 80});
        EXPECT_NEAR(bentSaw->getSpinner()->getPositionY(), 80, 4);
        shot("level8_saws_dragged");
        ASSERT_TRUE(walkRightTo(3055, kFramesPerSecond)) << "before its socket" << where();
        ASSERT_TRUE(hop(engine::KeyCode::D)) << "over the level saw" << where();
        EXPECT_GT(at().x, 3260);
        ASSERT_TRUE(walkRightTo(4000, kFramesPerSecond * 4)) << "past the other two" << where();
        EXPECT_TRUE(standing()) << where();
    }
    // Drags a saw's blade by its middle to a place on its rail, in its layout's space.
    void dragSpinner(XuanZhuanJuChiInLevel8ObsControl* saw, engine::Vec2 to)
    {
        engine::Node* spinner = saw->getSpinner();
        const engine::Vec2 from = worldOf(spinner);
        play.dragFrom(from, spinner->getParent()->convertToWorldSpace(to) - from, 30);
        play.step();
    }

    // The pulley rigged and turned to lift the tablet, then past the torpedo launcher between two torpedoes.
    void tabletAndTorpedoes()
    {
        auto* pulley = solid<ShiTouJiGuanLunHuaInLevel8ObsControl>("pulley1");
        ASSERT_TRUE(pulley);
        using Step = ShiTouJiGuanLunHuaInLevel8ObsControl::Step;
        ASSERT_TRUE(walkRightTo(4150, kFramesPerSecond * 2)) << where();
        EXPECT_TRUE(play.isOnScreen(pulley->getTablet()) && play.isOnScreen(pulley->getGear()));
        shot("level8_pulley");
        engine::Node* gear = pulley->getGear();
        const engine::Vec2 axle = gear->getParent()->convertToWorldSpace({152, 90});
        play.dragFrom(worldOf(gear), axle - worldOf(gear), 20);
        ASSERT_TRUE(play.waitUntil([&] { return pulley->getStep() == Step::FirstRope && pulley->isTouchEnabled(); },
            kFramesPerSecond, "the gear on its axle"));
        engine::Node* hook = pulley->getHookPoint();
        play.dragFrom(worldOf(pulley->getRopeHead(1)), worldOf(hook) - worldOf(pulley->getRopeHead(1)), 30);
        ASSERT_TRUE(play.waitUntil([&] { return pulley->getStep() == Step::SecondRope; }, kFramesPerSecond, "hooked"));
        play.step(5);
        engine::Node* tabletHook = pulley->getTabletHookPoint();
        play.dragFrom(worldOf(pulley->getRopeHead(2)), worldOf(tabletHook) - worldOf(pulley->getRopeHead(2)), 30);
        ASSERT_TRUE(play.waitUntil([&] { return pulley->getStep() == Step::Turning; }, kFramesPerSecond, "rigged"));
        shot("level8_pulley_rigged");
        const engine::Vec2 hub = worldOf(gear);
        for (int round = 0; round < 12 && pulley->getStep() != Step::Lifted; ++round)
            turnAbout(hub, 70, 0, 360, 8);
        ASSERT_EQ(pulley->getStep(), Step::Lifted);
        shot("level8_tablet");
        ASSERT_TRUE(walkRightTo(5100, kFramesPerSecond * 4)) << "under the tablet" << where();

        auto* launcher = trigger<YuLeiFaSheNodeLevel8ObsControl>("launcher1");
        ASSERT_TRUE(launcher);
        ASSERT_TRUE(walkRightTo(5120, kFramesPerSecond)) << where();
        const int launches = launcher->getLaunchCount();
        ASSERT_TRUE(play.waitUntil([&] { return launcher->getLaunchCount() > launches; }, kFramesPerSecond * 8, "one"));
        shot("level8_torpedo");
        // She sees where each torpedo comes from: the tube it leaves, whose mouth is at its tail.
        ASSERT_TRUE(launcher->getImageNode());
        EXPECT_TRUE(play.isOnScreen(launcher->getImageNode()));
        engine::Node* torpedo = trigger<YuLeiInLevel8ObsControl>("torpedo1")->getImageNode();
        const float tail = torpedo->convertToWorldSpace({torpedo->getContentSize().width, 0}).x;
        EXPECT_NEAR(launcher->getImageNode()->convertToWorldSpace({0, 0}).x, tail, 20);
        ASSERT_TRUE(play.waitUntil([&] { return copiesGone("torpedo1_"); }, kFramesPerSecond * 4, "it bursts"));
        ASSERT_TRUE(walkRightTo(5860, kFramesPerSecond * 4)) << "past the launcher" << where();
        EXPECT_TRUE(standing()) << where();
    }

    // The rune shell's pearl in its slot opens the first door; the nine-grid's gem on its mark the second.
    void runeDoors()
    {
        auto* shell = trigger<FuWenBeiKeInLevel8ObsControl>("runeShell1");
        auto* door1 = solid<FuWenJiGuanInLevel8ObsControl>("runeDoor1");
        ASSERT_TRUE(shell && door1);
        ASSERT_TRUE(walkRightTo(6000, kFramesPerSecond * 2)) << where();
        shot("level8_runeshell");
        play.tapAt(play.centreOf(shell->getShell()));
        ASSERT_TRUE(play.waitUntil([&] { return shell->getState() == FuWenBeiKeInLevel8ObsControl::State::PearlFree; },
            kFramesPerSecond * 2, "the pearl"));
        engine::Node* pearl = shell->getPearl();
        const engine::Vec2 slot = pearl->getParent()->convertToWorldSpace(FuWenBeiKeInLevel8ObsControl::kSlot);
        EXPECT_TRUE(play.isOnScreen(pearl)) << "the pearl";
        EXPECT_GT(slot.x, 0) << "the slot on the screen";
        play.dragFrom(worldOf(pearl), slot - worldOf(pearl), 80);
        ASSERT_TRUE(play.waitUntil([&] { return door1->getState() == SlidingGateObsControl::State::Open; },
            kFramesPerSecond * 2, "the first door open"));
        shot("level8_runedoor");

        auto* cage = trigger<ZhangYuJiGuanInLevel8ObsControl>("cage1");
        auto* door2 = solid<FuWenJiGuanInLevel8ObsControl>("runeDoor2");
        ASSERT_TRUE(cage && door2);
        ASSERT_TRUE(walkRightTo(6600, kFramesPerSecond * 3)) << "through the first door" << where();
        shot("level8_cage");
        play.tapAt(play.centreOf(cage->getOctopus()));
        JiuGongGameInLevel8Class* board = nullptr;
        ASSERT_TRUE(play.waitUntil(
            [&] { return (board = nineGrid()) && board->isTakingTouches(); }, kFramesPerSecond * 4, "the nine-grid"));
        shot("level8_ninegrid");
        for (int cell = 0; cell < JiuGongGameInLevel8Class::kCells && !board->getIsSolved(); ++cell) {
            if (board->pieceIn(cell)->getTag() == cell + 1)
                continue;
            int from = cell + 1;
            while (from < JiuGongGameInLevel8Class::kCells && board->pieceIn(from)->getTag() != cell + 1)
                ++from;
            ASSERT_LT(from, JiuGongGameInLevel8Class::kCells);
            play.tapAt(play.centreOf(board->pieceIn(cell)));
            play.tapAt(play.centreOf(board->pieceIn(from)));
            play.step(2);
        }
        EXPECT_TRUE(board->getIsSolved());
        ASSERT_TRUE(play.waitUntil([&] { return cage->getState() == ZhangYuJiGuanInLevel8ObsControl::State::GemFree; },
            kFramesPerSecond * 3, "the gem"));
        shot("level8_gem");
        engine::Node* gem = cage->getGem();
        const engine::Vec2 mark = gem->getParent()->convertToWorldSpace(cage->getGemTarget());
        play.dragFrom(worldOf(gem), mark - worldOf(gem), 60);
        ASSERT_TRUE(play.waitUntil([&] { return door2->getState() == SlidingGateObsControl::State::Open; },
            kFramesPerSecond * 2, "the second door open"));
        ASSERT_TRUE(walkRightTo(7300, kFramesPerSecond * 4)) << "through the second door" << where();
    }
    JiuGongGameInLevel8Class* nineGrid() const
    {
        for (engine::Node* child : form()->getUiLayer2()->getChildren())
            if (auto* found = dynamic_cast<JiuGongGameInLevel8Class*>(child))
                return found;
        return nullptr;
    }

    // Under the starfish through the gap its tapped arm leaves, and past the seaweed the fish lures away.
    void starfishAndSeaweed()
    {
        auto* starfish = solid<WuJiaoJiGuanInLevel8ObsControl>("starfish1");
        ASSERT_TRUE(starfish);
        ASSERT_TRUE(walkRightTo(7430, kFramesPerSecond)) << where();
        shot("level8_starfish");
        ASSERT_TRUE(play.waitUntil(
            [&] { return play.isOnScreen(starfish->getMarkedArm()); }, kFramesPerSecond * 20, "the marked arm"));
        play.tapAt(play.centreOf(starfish->getMarkedArm()));
        ASSERT_TRUE(starfish->isArmRemoved());
        // The gap, where the arm was, comes round to point down at her.
        auto turned = [&] { return std::fmod(starfish->getBody()->getRotation(), 360.f); };
        ASSERT_TRUE(play.waitUntil([&] { return turned() > 158 && turned() < 164; }, kFramesPerSecond * 20, "the gap"));
        ASSERT_TRUE(walkRightTo(7900, kFramesPerSecond * 3)) << "through the gap" << where();
        EXPECT_TRUE(standing()) << where();

        auto* flower = trigger<ZhaoHuanYuJiGuanInLevel8ObsControl>("flower1");
        auto* seaweed = trigger<ChiRenZhiWuInLevel8ObsControl>("seaweed1");
        ASSERT_TRUE(flower && seaweed);
        ASSERT_TRUE(walkRightTo(8260, kFramesPerSecond * 2)) << where();
        shot("level8_seaweed");
        play.tapAt(play.centreOf(flower->getPetal()));
        ASSERT_TRUE(play.waitUntil([&] { return seaweed->getPosition() == seaweed->getRestingPos(); },
            kFramesPerSecond * 10, "the seaweed lured aside"));
        shot("level8_seaweed_aside");
        ASSERT_TRUE(walkRightTo(9000, kFramesPerSecond * 3)) << "under the seaweed" << where();
        EXPECT_TRUE(standing()) << where();
    }

    // The three bulbs into the lamp post, its lamps turned onto their runes, and the big fish's scale board.
    void lampPost()
    {
        auto* post = trigger<DengGuangJiGuanInLevel8ObsControl>("lampPost1");
        auto* bubbleBulb = trigger<CaughtBulbObsControl>("bubbleBulb1");
        auto* crabBulb = trigger<CaughtBulbObsControl>("crabBulb1");
        auto* projector = trigger<DengJiGuanDengPao3InLevel8ObsControl>("projector1");
        ASSERT_TRUE(post && bubbleBulb && crabBulb && projector);

        // Its hint, for a hint item she has.
        auto* balloon = trigger<TipShowObsControl>("tipBalloon2");
        ASSERT_TRUE(balloon);
        ASSERT_TRUE(walkRightTo(9040, kFramesPerSecond)) << where();
        ASSERT_TRUE(play.waitUntil([&] { return balloon->isTouchEnabled(); }, kFramesPerSecond * 2, "the balloon"));
        play.tap(childByPath(balloon->getImageNode(), "qiqiuScroll/qiqiuNode/qiqiuImag"));
        auto* tips = UIManager::instance()->findForm<PuzzleTipLayer>(WINDOW_ID_PUZZLE_TIP);
        ASSERT_TRUE(tips);
        EXPECT_EQ(tips->getTipId(), 8002);
        EXPECT_EQ(tips->getTipPages().size(), 2u);
        play.step(kFramesPerSecond);
        shot("level8_hint2");
        play.tap("exitBtn");
        EXPECT_FALSE(form()->isPaused());

        ASSERT_TRUE(walkRightTo(9450, kFramesPerSecond * 3)) << "between the crab and the projector" << where();
        for (const engine::Node* part : {bubbleBulb->getTapTarget(), crabBulb->getTapTarget(), projector->getDarkLamp(),
                 post->getHandle(1), post->getHandle(3)})
            EXPECT_TRUE(play.isOnScreen(part)) << part->getName();
        shot("level8_lamppost");
        int lamp = 1;
        for (CaughtBulbObsControl* bulb : {bubbleBulb, crabBulb}) {
            play.tapAt(play.centreOf(bulb->getTapTarget()));
            ASSERT_TRUE(play.waitUntil([&] { return bulb->getStep() == CaughtBulbObsControl::Step::Free; },
                kFramesPerSecond * 2, "a bulb free"));
            ASSERT_NO_FATAL_FAILURE(bulbToLamp(bulb->getFreeBulb(), post, lamp++));
        }
        // The projector's picture, each piece turned upright, gives the third.
        using ProjectorStep = DengJiGuanDengPao3InLevel8ObsControl::Step;
        play.tapAt(play.centreOf(projector->getDarkLamp()));
        ASSERT_TRUE(play.waitUntil(
            [&] { return projector->getStep() == ProjectorStep::Picture; }, kFramesPerSecond * 2, "the picture"));
        shot("level8_projector");
        for (int n = 1; n <= DengJiGuanDengPao3InLevel8ObsControl::kPieceCount; ++n) {
            engine::Node* piece = projector->getPiece(n);
            const int quarters = static_cast<int>(std::lround(piece->getRotation() / 90)) % 4;
            for (int turn = 0; turn < (4 - quarters) % 4; ++turn) {
                ASSERT_TRUE(play.waitUntil([&] { return projector->isTouchEnabled(); }, kFramesPerSecond, "idle"));
                play.tapAt(worldOf(piece));
                play.step(8);
            }
        }
        ASSERT_TRUE(play.waitUntil(
            [&] { return projector->getStep() == ProjectorStep::Free; }, kFramesPerSecond * 3, "the third bulb"));
        ASSERT_NO_FATAL_FAILURE(bulbToLamp(projector->getBulb(), post, 3));
        using PostStep = DengGuangJiGuanInLevel8ObsControl::Step;
        ASSERT_EQ(post->getStep(), PostStep::TurningLamps);
        shot("level8_lamps");

        // Each lamp turned until its light falls on its rune, from near the post, where every rune is in sight.
        ASSERT_TRUE(walkRightTo(9750, kFramesPerSecond * 2)) << where();
        play.step(kFramesPerSecond);
        for (int k = 1; k <= 3; ++k)
            EXPECT_TRUE(play.isOnScreen(post->getGlowingRune(k)->getParent())) << "rune " << k;
        const std::array<float, 3> turns{-21, -18, 35};
        for (int n = 1; n <= 3; ++n) {
            const engine::Vec2 foot = worldOf(post->getHandle(n));
            const double by = -turns[n - 1] / circles::kDialDegreesPerDegree;
            turnAbout(foot, 70, 90, static_cast<float>(by), 3);
            play.step(10);
            EXPECT_TRUE(post->lightsItsRune(n)) << "lamp " << n;
        }
        ASSERT_TRUE(play.waitUntil([&] { return post->getStep() == PostStep::ScalePuzzle && post->isTouchEnabled(); },
            kFramesPerSecond * 6, "the scale board"));
        shot("level8_scaleboard");
        // The board's every scale lies below the row of the pause button and the counters.
        engine::Node* pause = play.find("Button_pause");
        ASSERT_TRUE(pause);
        const float row = pause->convertToWorldSpace({0, 0}).y;
        for (const auto& slot : post->getSlots()) {
            if (const engine::Node* scale = slot.picture) {
                EXPECT_LT(scale->convertToWorldSpace({0, scale->getContentSize().height}).y, row);
            }
        }
        ASSERT_NO_FATAL_FAILURE(solveScaleBoard(post));
        play.step(12);
        shot("level8_scaleboard_striped");
        ASSERT_TRUE(play.waitUntil([&] { return post->getStep() == PostStep::Solved && form()->isWinTouchEnabled(); },
            kFramesPerSecond * 4, "the board solved"));
        shot("level8_scaleboard_solved");
    }
    void bulbToLamp(engine::Node* bulb, DengGuangJiGuanInLevel8ObsControl* post, int lamp)
    {
        const engine::Vec2 from = worldOf(bulb);
        play.dragFrom(from, post->getDengCorectPos(lamp) - from, 40);
        ASSERT_TRUE(play.waitUntil([&] { return post->isDengGet(lamp); }, kFramesPerSecond, "the bulb in its lamp"))
            << "lamp " << lamp;
        play.step(10);
    }

    // Slides the scale pieces into their stripes by taps, along moves a small search finds.
    void solveScaleBoard(DengGuangJiGuanInLevel8ObsControl* post)
    {
        using Post = DengGuangJiGuanInLevel8ObsControl;
        const auto& slots = post->getSlots();
        const auto& cells = post->getCellNodes();
        std::array<std::vector<int>, Post::kSlotCount> neighbours;
        for (int a = 0; a < Post::kSlotCount; ++a)
            for (int b = 0; b < Post::kSlotCount; ++b)
                if (a != b
                    && cells[slots[a].cell]->getPosition().distance(cells[slots[b].cell]->getPosition())
                        <= Post::kNeighbourReach)
                    neighbours[a].push_back(b);
        std::array<int, Post::kSlotCount> start{};
        for (int i = 0; i < Post::kSlotCount; ++i)
            start[i] = slots[i].kind;
        const std::vector<int> moves = scaleMoves(start, neighbours);
        ASSERT_FALSE(moves.empty()) << "a way to the stripes";
        for (int slot : moves) {
            ASSERT_TRUE(play.waitUntil([&] { return post->isTouchEnabled(); }, kFramesPerSecond, "the board idle"));
            ASSERT_TRUE(post->getStep() == Post::Step::ScalePuzzle);
            play.tapAt(worldOf(slots[slot].picture));
            play.step();
        }
    }
    // The slots to tap, one after another, that bring the board from `start` to its stripes: a best-first
    // search that counts the pieces out of place.
    static std::vector<int> scaleMoves(const std::array<int, DengGuangJiGuanInLevel8ObsControl::kSlotCount>& start,
        const std::array<std::vector<int>, DengGuangJiGuanInLevel8ObsControl::kSlotCount>& neighbours)
    {
        using Post = DengGuangJiGuanInLevel8ObsControl;
        using Board = std::array<int, Post::kSlotCount>;
        auto key = [](const Board& board) {
            std::uint64_t k = 0;
            for (int kind : board)
                k = k * 4 + static_cast<std::uint64_t>(kind);
            return k;
        };
        auto misplaced = [](const Board& board) {
            int count = 0;
            for (int i = 0; i < Post::kSlotCount; ++i)
                count += board[i] != 0 && board[i] != Post::kTargetKinds[i];
            return count;
        };
        struct Seen {
            std::uint64_t from;
            int slot;
            int steps;
        };
        std::unordered_map<std::uint64_t, Seen> seen{{key(start), {0, -1, 0}}};
        using Entry = std::pair<int, Board>;
        auto later = [](const Entry& a, const Entry& b) { return a.first > b.first; };
        std::priority_queue<Entry, std::vector<Entry>, decltype(later)> open(later);
        open.push({3 * misplaced(start), start});
        std::uint64_t goal = 0;
        bool found = false;
        for (int expanded = 0; !open.empty() && expanded < 2000000; ++expanded) {
            const Board now = open.top().second;
            open.pop();
            if (misplaced(now) == 0) {
                goal = key(now);
                found = true;
                break;
            }
            const int steps = seen.at(key(now)).steps;
            const int gap = static_cast<int>(std::find(now.begin(), now.end(), 0) - now.begin());
            for (int slot : neighbours[gap]) {
                Board next = now;
                std::swap(next[slot], next[gap]);
                if (seen.emplace(key(next), Seen{key(now), slot, steps + 1}).second)
                    open.push({steps + 1 + 3 * misplaced(next), next});
            }
        }
        std::vector<int> moves;
        if (!found)
            return moves;
        for (std::uint64_t at = goal; seen.at(at).slot >= 0; at = seen.at(at).from)
            moves.insert(moves.begin(), seen.at(at).slot);
        return moves;
    }

    // The revived seahorse opens the gates on its way out; on to the altar and the result form.
    void seahorsesAndAltar()
    {
        auto* gate1 = trigger<HaiMaDoorInLevel8ObsControl>("gate1");
        auto* gate2 = trigger<HaiMaDoorInLevel8ObsControl>("gate2");
        ASSERT_TRUE(gate1 && gate2);
        ASSERT_TRUE(walkRightTo(10300, kFramesPerSecond * 4)) << "up to the gates" << where();
        EXPECT_TRUE(play.isOnScreen(gate1) && play.isOnScreen(gate2));
        ASSERT_TRUE(play.waitUntil(
            [&] { return gate1->isOpened() && gate2->isOpened(); }, kFramesPerSecond * 10, "the gates open"));
        ASSERT_TRUE(
            play.waitUntil([&] { return gate2->getPositionY() >= 600; }, kFramesPerSecond * 3, "out of her way"));
        shot("level8_gates");
        ASSERT_TRUE(walkRightTo(10960, kFramesPerSecond * 4)) << "through the gates to the guide" << where();
        shot("level8_altar");
        ASSERT_TRUE(play.waitUntil([&] { return resultShown(); }, kFramesPerSecond * 15, "the result form"));
        EXPECT_EQ(starsTaken(), 3) << "every prop of both parts lies on her way";
    }

    LockBoxGameInLevel8Class* lockPanel() const
    {
        for (engine::Node* child : form()->getUiLayer2()->getChildren())
            if (auto* found = dynamic_cast<LockBoxGameInLevel8Class*>(child))
                return found;
        return nullptr;
    }
};

} // namespace puzzletest
