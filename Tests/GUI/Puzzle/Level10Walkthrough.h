#pragma once

#include "AdventureHands.h"
#include "Shots.h"

#include "Core/Director.h"
#include "GUI/Puzzle/Mechanisms/LayoutParts.h"
#include "GUI/Puzzle/PuzzleObses10/BalanceScaleInLevel10.h"
#include "GUI/Puzzle/PuzzleObses10/CrystalCopyInLevel10.h"
#include "GUI/Puzzle/PuzzleObses10/ElephantLeverInLevel10.h"
#include "GUI/Puzzle/PuzzleObses10/FogStatueInLevel10.h"
#include "GUI/Puzzle/PuzzleObses10/PeriodicHazardsInLevel10.h"
#include "GUI/Puzzle/PuzzleObses10/PictureTilesInLevel10.h"
#include "GUI/Puzzle/PuzzleObses10/RainbowInLevel10.h"
#include "GUI/Puzzle/PuzzleObses10/RuneGiversInLevel10.h"
#include "GUI/Puzzle/PuzzleObses10/SnakeInLevel10.h"
#include "GUI/Puzzle/PuzzleObses10/SpikesInLevel10.h"

#include <gtest/gtest.h>

#include <string>

namespace puzzletest {

// Game level 10 from her start to the result form, by keys and touches only: the ground spikes (walked into
// once and revived at her start), the long-legged bird and the branch passed while they are up, the thorns
// jumped as they fly, the swamp crossed on the swing, the hollow tree's tiles, the balance scale and its bird,
// the elephant's lever and road up the cliff, the crystal copy (its hint read for the item she holds), the fog
// statue, the snake, the frog pond, the rune spider and the rainbow turtle that carries her to the heights and
// the altar. The stage must be open and handed over.
class Level10Walkthrough : public AdventureHands {
public:
    using AdventureHands::AdventureHands;

    // The ground she walks on up to the cliff, the lower ground beyond it up to the pond, and the heights.
    static constexpr float kGround = 360;
    static constexpr float kLowGround = 280;
    static constexpr float kHeights = 640;

    void run()
    {
        play.step(10);
        ASSERT_TRUE(form()->isWinTouchEnabled());
        ASSERT_NO_FATAL_FAILURE(spikesBirdAndBranch());
        ASSERT_NO_FATAL_FAILURE(thorns());
        ASSERT_NO_FATAL_FAILURE(swamp());
        ASSERT_NO_FATAL_FAILURE(hollow());
        ASSERT_NO_FATAL_FAILURE(scale());
        ASSERT_NO_FATAL_FAILURE(elephant());
        ASSERT_NO_FATAL_FAILURE(crystalCopy());
        ASSERT_NO_FATAL_FAILURE(fogStatue());
        ASSERT_NO_FATAL_FAILURE(snake());
        ASSERT_NO_FATAL_FAILURE(runeGivers());
        ASSERT_NO_FATAL_FAILURE(turtle());
        ASSERT_NO_FATAL_FAILURE(altar());
    }

private:
    // Over the ground spikes, under the long-legged bird while it is up and past the branch while its club is
    // up.
    void spikesBirdAndBranch()
    {
        shot("level10_start");
        auto* spikes = trigger<DiCiInLevel10ObsControl>("spikes1");
        ASSERT_TRUE(spikes);
        // Walked into, they kill her; revived at her start, she hops them.
        if (reviveAtHand()) {
            play.pressKey(engine::KeyCode::D);
            play.waitUntil([&] { return dead(); }, kFramesPerSecond * 3, "into the spikes");
            play.releaseKey(engine::KeyCode::D);
            ASSERT_TRUE(dead()) << where();
            shot("level10_spikes");
            ASSERT_NO_FATAL_FAILURE(revive());
            EXPECT_LT(at().x, 300) << "back at her start";
            EXPECT_TRUE(spikes->getCanCol()) << "armed again";
        }
        ASSERT_TRUE(walkRightTo(470, kFramesPerSecond * 3)) << where();
        ASSERT_TRUE(hop(engine::KeyCode::D)) << "over the spikes" << where();
        EXPECT_GT(at().x, 670);

        auto* bird = trigger<ChangTuiNiaoInLevel10ObsControl>("legBird1");
        ASSERT_TRUE(bird);
        ASSERT_TRUE(walkRightTo(1060, kFramesPerSecond * 3)) << where();
        // Her head is 150 over the ground: she goes under the bird's box once it has risen well clear of it.
        ASSERT_TRUE(play.waitUntil(
            [&] { return bird->getNowPos().y < kGround + 100; }, kFramesPerSecond * 6, "the bird on the ground"));
        ASSERT_TRUE(play.waitUntil(
            [&] { return bird->getNowPos().y > kGround + 200; }, kFramesPerSecond * 6, "the bird's leap"));
        shot("level10_legbird");
        ASSERT_TRUE(walkRightTo(1300, kFramesPerSecond * 2)) << "under the bird" << where();
        EXPECT_TRUE(standing()) << where();

        auto* branch = trigger<ShuZhiInLevel10ObsControl>("branch1");
        ASSERT_TRUE(branch);
        ASSERT_TRUE(walkRightTo(1780, kFramesPerSecond * 3)) << where();
        ASSERT_TRUE(play.waitUntil(
            [&] { return branch->getNowPos().y < kGround + 200; }, kFramesPerSecond * 6, "the club down"));
        shot("level10_branch");
        ASSERT_TRUE(play.waitUntil(
            [&] { return branch->getNowPos().y > kGround + 380; }, kFramesPerSecond * 3, "the club up again"));
        ASSERT_TRUE(walkRightTo(2000, kFramesPerSecond * 2)) << "under the branch" << where();
        EXPECT_TRUE(standing()) << where();
    }

    // The bush fires its thorns as she comes near; she stops and jumps them as they fly under her.
    void thorns()
    {
        auto* thorns = solid<FeiXingDiCiInLevel10ObsControl>("thorns1");
        ASSERT_TRUE(thorns);
        play.pressKey(engine::KeyCode::D);
        const bool fired
            = play.waitUntil([&] { return thorns->getState() == FeiXingDiCiInLevel10ObsControl::State::Flying; },
                kFramesPerSecond * 3, "the thorns fired");
        play.releaseKey(engine::KeyCode::D);
        ASSERT_TRUE(fired) << where();
        // The lowest thorn leads; she leaps when it is 180 from her.
        ASSERT_TRUE(play.waitUntil(
            [&] { return thorns->hitBoxOf(1).getMinX() - (at().x + 30) < 180; }, kFramesPerSecond, "the thorns close"));
        play.pressKey(engine::KeyCode::W);
        play.releaseKey(engine::KeyCode::W);
        play.step(12);
        shot("level10_thorns");
        ASSERT_TRUE(play.waitUntil([&] { return landed(); }, kFramesPerSecond * 2, "landed")) << where();
        EXPECT_TRUE(standing()) << "the thorns flew under her" << where();
        ASSERT_TRUE(play.waitUntil([&] { return thorns->getState() == FeiXingDiCiInLevel10ObsControl::State::Spent; },
            kFramesPerSecond * 2, "the thorns spent"));
    }

    // Onto the swing's plank at its left end, and off it to the far bank at its right end.
    void swamp()
    {
        auto* swing = solid<QiuQianInLevel10ObsControl>("swing1");
        ASSERT_TRUE(swing);
        ASSERT_TRUE(walkRightTo(2960, kFramesPerSecond * 4)) << "to the swamp's edge" << where();
        EXPECT_TRUE(play.isOnScreen(swing));
        ASSERT_TRUE(
            play.waitUntil([&] { return swing->getNowPos().x > 3300; }, kFramesPerSecond * 5, "the plank away"));
        ASSERT_TRUE(
            play.waitUntil([&] { return swing->getNowPos().x < 3185; }, kFramesPerSecond * 5, "the plank near"));
        shot("level10_swing");
        ASSERT_TRUE(jumpTo(3120)) << "onto the plank" << where();
        EXPECT_GT(at().y, kGround + 80) << "she stands on the plank" << where();
        ASSERT_TRUE(play.waitUntil([&] { return swing->getNowPos().x > 3330; }, kFramesPerSecond * 5, "the far end"))
            << where();
        EXPECT_TRUE(standing()) << where();
        shot("level10_swing_ride");
        ASSERT_TRUE(jumpTo(3600)) << "off the plank to the far bank" << where();
        EXPECT_TRUE(standing()) << where();
    }

    // The hollow tree's four tiles turned upright send its bird off; she walks through the hollow.
    void hollow()
    {
        auto* hollow = trigger<BigBirdJiGuanInLevel10ObsControl>("hollow1");
        auto* bird = solid<BigBirdInLevel10ObsControl>("hollowBird1");
        ASSERT_TRUE(hollow && bird);
        ASSERT_TRUE(walkRightTo(4100, kFramesPerSecond * 3)) << where();
        for (int tile = 1; tile <= BigBirdJiGuanInLevel10ObsControl::kTiles; ++tile)
            EXPECT_TRUE(play.isOnScreen(hollow->getTile(tile))) << "tile " << tile;
        EXPECT_TRUE(play.isOnScreen(bird));
        shot("level10_tiles");
        for (int tile = 1; tile <= BigBirdJiGuanInLevel10ObsControl::kTiles; ++tile) {
            const int taps = (5 - hollow->tileState(tile)) % 4;
            for (int tap = 0; tap < taps; ++tap) {
                ASSERT_TRUE(play.waitUntil([&] { return hollow->isTouchEnabled(); }, kFramesPerSecond, "the tiles"));
                play.tapAt(play.centreOf(hollow->getTile(tile)));
            }
        }
        for (int tile = 1; tile <= BigBirdJiGuanInLevel10ObsControl::kTiles; ++tile)
            EXPECT_EQ(hollow->tileState(tile), 1) << "tile " << tile;
        ASSERT_TRUE(hollow->isSolved());
        shot("level10_tiles_upright");
        ASSERT_TRUE(play.waitUntil([&] { return !bird->getCanCol(); }, kFramesPerSecond * 4, "the bird flown"));
        ASSERT_TRUE(walkRightTo(4700, kFramesPerSecond * 3)) << "into the hollow" << where();
        EXPECT_FALSE(hollow->isFrontShown()) << "its front fades around her";
        shot("level10_hollow");
        ASSERT_TRUE(walkRightTo(5100, kFramesPerSecond * 3)) << "out of the hollow" << where();
        EXPECT_TRUE(standing()) << where();
    }

    // The scale's bird knocks her back; two suns, two moons and a star weigh what the stone weighs.
    void scale()
    {
        auto* scale = trigger<TiPingJiGuanInLevel10ObsControl>("scale1");
        auto* bird = solid<TianPingDaNiaoInLevel10ObsControl>("scaleBird1");
        ASSERT_TRUE(scale && bird);
        using Bird = TianPingDaNiaoInLevel10ObsControl;
        play.pressKey(engine::KeyCode::D);
        const bool struck = play.waitUntil(
            [&] { return bird->getState() == Bird::State::Striking; }, kFramesPerSecond * 4, "the bird strikes");
        play.releaseKey(engine::KeyCode::D);
        ASSERT_TRUE(struck) << where();
        ASSERT_TRUE(play.waitUntil([&] { return !form()->isWinTouchEnabled(); }, kFramesPerSecond, "the peck"));
        ASSERT_TRUE(play.waitUntil([&] { return form()->isWinTouchEnabled(); }, kFramesPerSecond * 2, "knocked back"));
        EXPECT_LT(at().x, 5800) << "knocked back" << where();
        for (int tag = 1; tag <= TiPingJiGuanInLevel10ObsControl::kMarks; ++tag)
            EXPECT_TRUE(play.isOnScreen(scale->getMark(tag))) << "mark " << tag;
        EXPECT_TRUE(play.isOnScreen(bird) && play.isOnScreen(scale->getPanHit()));
        shot("level10_scale");

        // The small bird on the beam shows what the marks weigh.
        play.tapAt(play.centreOf(scale->getSmallBirdHit()));
        play.step(kFramesPerSecond);
        shot("level10_scale_hint");
        for (int tag : {1, 2, 3, 4, 6}) {
            ASSERT_TRUE(play.waitUntil([&] { return scale->isTouchEnabled(); }, kFramesPerSecond, "the scale"));
            play.tapAt(play.centreOf(scale->getMark(tag)));
            play.step(10);
        }
        EXPECT_EQ(scale->getLeftTotal(), TiPingJiGuanInLevel10ObsControl::kRightWeight);
        ASSERT_TRUE(play.waitUntil([&] { return scale->isSolved(); }, kFramesPerSecond * 4, "the beam level"));
        shot("level10_scale_level");
        ASSERT_TRUE(
            play.waitUntil([&] { return bird->getState() == Bird::State::Gone; }, kFramesPerSecond * 3, "flown"));
        ASSERT_TRUE(walkRightTo(6350, kFramesPerSecond * 3)) << "past the bird's place" << where();
        EXPECT_TRUE(standing()) << where();
    }

    // The elephant's lever turned up raises the road, a step up to the cliff.
    void elephant()
    {
        auto* lever = trigger<DaXiangJiGuanInLevel10ObsControl>("lever1");
        auto* road = solid<DaXiangJiGuanRoadInLevel10ObsControl>("road1");
        ASSERT_TRUE(lever && road);
        ASSERT_TRUE(walkRightTo(6860, kFramesPerSecond * 3)) << where();
        EXPECT_TRUE(play.isOnScreen(lever->getHandle()) && play.isOnScreen(road));
        shot("level10_elephant");
        // The handle leans 60 degrees right of upright; a finger going round its hub anticlockwise stands it up.
        const engine::Vec2 hub = worldOf(lever->getHub());
        turnAbout(hub, 80, 30, 70, 2);
        ASSERT_TRUE(play.waitUntil([&] { return road->getCanCol(); }, kFramesPerSecond, "the pull"));
        ASSERT_TRUE(play.waitUntil(
            [&] { return road->getNowPos().y > kGround + 100; }, kFramesPerSecond * 2, "the road risen"));
        shot("level10_road");
        ASSERT_TRUE(jumpTo(7060)) << "onto the road" << where();
        EXPECT_GT(at().y, kGround + 100) << where();
        ASSERT_TRUE(walkRightTo(7150, kFramesPerSecond)) << where();
        ASSERT_TRUE(jumpTo(7340)) << "onto the cliff" << where();
        EXPECT_GT(at().y, kGround + 200) << where();
        ASSERT_TRUE(walkRightTo(7950, kFramesPerSecond * 4)) << "over the cliff and down" << where();
        EXPECT_TRUE(standing()) << where();
    }

    // The lamp's beam onto the holder drops the crystal; the crystal into its slot and the beam onto the copy
    // lamp; her shadow on the right pedestal holds the door down.
    void crystalCopy()
    {
        auto* copier = solid<FuZhiShuiJingJiGuanInLevel10ObsControl>("copier1");
        auto* door = solid<FuZhiShuiJingJiGuanDoorInLevel10ObsControl>("copyDoor1");
        ASSERT_TRUE(copier && door);
        using Step = FuZhiShuiJingJiGuanInLevel10ObsControl::Step;
        ASSERT_NO_FATAL_FAILURE(readHintWithAnItem("tipBalloon1", 10001, "level10_hint"));
        ASSERT_TRUE(walkRightTo(8060, kFramesPerSecond * 2)) << where();
        for (const engine::Node* part : {copier->getLightCover(), copier->getCrystal(), copier->getSlot()})
            EXPECT_TRUE(inWindow(part)) << part->getName();
        EXPECT_TRUE(play.isOnScreen(door));
        shot("level10_copy");

        // Three taps turn the beam from 4 to 1, onto the holder; nobody on the right pedestal, the crystal drops.
        for (int tap = 0; tap < 3; ++tap)
            ASSERT_NO_FATAL_FAILURE(tapLamp(copier));
        ASSERT_TRUE(play.waitUntil(
            [&] { return copier->getStep() == Step::LightAndSlot; }, kFramesPerSecond * 2, "the crystal dropped"));
        shot("level10_copy_dropped");
        // Two more onto the copy lamp, and the crystal into its slot.
        for (int tap = 0; tap < 2; ++tap)
            ASSERT_NO_FATAL_FAILURE(tapLamp(copier));
        EXPECT_EQ(copier->getLightState(), 3);
        const engine::Vec2 from = worldOf(copier->getCrystal());
        play.dragFrom(from, worldOf(copier->getSlot()) - from, 30);
        ASSERT_TRUE(play.waitUntil([&] { return copier->getStep() == Step::Copy && copier->isLightReady(); },
            kFramesPerSecond * 2, "the copy lamp lit"));
        shot("level10_copy_lit");

        // On the left pedestal, her shadow rises on the right one and the door sinks for good.
        ASSERT_TRUE(jumpTo(8190)) << "onto the left pedestal" << where();
        // Only the standing shadow takes the door this far down.
        ASSERT_TRUE(play.waitUntil(
            [&] { return door->getPositionY() + 300 < kLowGround; }, kFramesPerSecond * 9, "the door sunk"));
        ASSERT_TRUE(form()->isWinTouchEnabled()) << "her controls are back once her shadow stands" << where();
        shot("level10_copy_shadow");
        ASSERT_TRUE(hop(engine::KeyCode::D)) << "off the pedestal" << where();
        ASSERT_TRUE(walkRightTo(8800, kFramesPerSecond * 3)) << "over the sunk door" << where();
        EXPECT_TRUE(standing()) << where();
    }
    void tapLamp(FuZhiShuiJingJiGuanInLevel10ObsControl* copier)
    {
        ASSERT_TRUE(play.waitUntil([&] { return copier->isTouchEnabled(); }, kFramesPerSecond, "the lamp"));
        play.tapAt(play.centreOf(copier->getLightCover()));
        play.step(4);
    }

    // The statue's hand, its crystal into the pedestal's socket and the cover off the light; then the fog light
    // is tapped round until it points at the fog.
    void fogStatue()
    {
        auto* statue = trigger<MiWuJiGuanInLevel10ObsControl>("statue1");
        auto* fog = solid<MiWuInLevel10ObsControl>("fog1");
        ASSERT_TRUE(statue && fog);
        using Stage = MiWuJiGuanInLevel10ObsControl::Stage;
        // Its hint is left be: her one item went on the crystal copy's.
        ASSERT_TRUE(walkRightTo(8900, kFramesPerSecond * 2)) << where();
        ASSERT_NO_FATAL_FAILURE(readHintWithAnItem("tipBalloon2", 10002, "level10_hint2"));
        ASSERT_TRUE(walkRightTo(9450, kFramesPerSecond * 3)) << where();
        for (const engine::Node* part : {statue->getCover(), statue->getHandBox(), statue->getSetCrystal()})
            EXPECT_TRUE(inWindow(part)) << part->getName();
        EXPECT_TRUE(play.isOnScreen(fog));
        shot("level10_statue");

        play.tapAt(play.centreOf(statue->getHandBox()));
        ASSERT_TRUE(play.waitUntil([&] { return statue->getStage() == Stage::Crystal && statue->isTouchEnabled(); },
            kFramesPerSecond * 2, "the crystal fallen"));
        engine::Node* crystal = statue->getCrystal();
        const engine::Vec2 socket = crystal->getParent()->convertToWorldSpace(statue->getCrystalTarget());
        play.dragFrom(worldOf(crystal), socket - worldOf(crystal), 30);
        ASSERT_TRUE(play.waitUntil([&] { return statue->isCrystalInset(); }, kFramesPerSecond, "the crystal set"));
        shot("level10_statue_crystal");

        // The cover turned clockwise about its hinge, from upright to lying off the light.
        engine::Node* cover = statue->getCover();
        const engine::Vec2 hinge
            = cover->getParent()->getParent()->convertToWorldSpace(cover->getParent()->getPosition());
        ASSERT_TRUE(play.waitUntil([&] { return statue->isTouchEnabled(); }, kFramesPerSecond, "the statue"));
        turnAbout(hinge, 60, 90, -150, 2);
        ASSERT_TRUE(play.waitUntil([&] { return statue->getStage() == Stage::FogLight && statue->isTouchEnabled(); },
            kFramesPerSecond * 3, "the statue's light"));
        shot("level10_statue_light");
        for (int tap = 0; tap < 4; ++tap) {
            ASSERT_TRUE(play.waitUntil([&] { return statue->isTouchEnabled(); }, kFramesPerSecond, "the fog light"));
            play.tapAt(play.centreOf(statue->getSetCrystal()));
            play.step(10);
        }
        ASSERT_TRUE(play.waitUntil([&] { return !fog->getCanCol(); }, kFramesPerSecond * 2, "the fog gone"));
        shot("level10_fog_gone");
        ASSERT_TRUE(walkRightTo(9960, kFramesPerSecond * 3)) << "through the fog's place" << where();
        EXPECT_TRUE(standing()) << where();
    }

    // The bud's crystal into the reflector and its beam turned onto the light source shrink the snake.
    void snake()
    {
        auto* snake = solid<SheJiGuanInLevel10ObsControl>("snake1");
        ASSERT_TRUE(snake);
        using Stage = SheJiGuanInLevel10ObsControl::Stage;
        ASSERT_TRUE(walkRightTo(10120, kFramesPerSecond * 2)) << where();
        EXPECT_TRUE(inWindow(snake->getBud()) && inWindow(snake->getSetCrystal()) && play.isOnScreen(snake));
        shot("level10_snake");
        play.tapAt(play.centreOf(snake->getBud()));
        ASSERT_TRUE(play.waitUntil([&] { return snake->getStage() == Stage::Crystal && snake->isTouchEnabled(); },
            kFramesPerSecond * 2, "the crystal fallen"));
        engine::Node* crystal = snake->getCrystal();
        const engine::Vec2 socket = crystal->getParent()->convertToWorldSpace(snake->getSocket());
        play.dragFrom(play.centreOf(crystal), socket - worldOf(crystal), 30);
        ASSERT_TRUE(play.waitUntil([&] { return snake->getStage() == Stage::Beam && snake->isTouchEnabled(); },
            kFramesPerSecond * 2, "the beam"));
        shot("level10_snake_beam");
        for (int tap = 0; tap < 4; ++tap) {
            play.tapAt(play.centreOf(snake->getSetCrystal()));
            play.step(10);
        }
        ASSERT_TRUE(play.waitUntil([&] { return snake->isXiaoShe(); }, kFramesPerSecond * 3, "the snake shrunk"));
        shot("level10_snake_small");
        ASSERT_TRUE(walkRightTo(11060, kFramesPerSecond * 5)) << "past the little snake" << where();
        EXPECT_TRUE(standing()) << where();
    }

    // Up the step to the pond: the frogs croak in the order the stone shows and the snail takes rune 1 to the
    // turtle; the spider tapped frees rune 2.
    void runeGivers()
    {
        auto* frogs = trigger<CaiHongWoNiuJiGuanInLevel10ObsControl>("frogs1");
        auto* spider = trigger<CaiHongZhiZhuJiGuanInLevel10ObsControl>("spider1");
        ASSERT_TRUE(frogs && spider);
        using Frogs = CaiHongWoNiuJiGuanInLevel10ObsControl;
        ASSERT_TRUE(walkRightTo(11040, kFramesPerSecond)) << where();
        ASSERT_TRUE(hop(engine::KeyCode::D)) << "up the step" << where();
        EXPECT_GT(at().y, kGround - 1) << where();
        ASSERT_TRUE(walkRightTo(11270, kFramesPerSecond * 2)) << where();
        for (int frog = 1; frog <= Frogs::kFrogs; ++frog)
            EXPECT_TRUE(play.isOnScreen(frogs->getFrog(frog))) << "frog " << frog;
        shot("level10_frogs");
        // A wrong frog first angers the snail; then the order of the stone.
        ASSERT_NO_FATAL_FAILURE(croak(frogs, 2));
        EXPECT_EQ(frogs->getProgress(), 0);
        for (int frog : Frogs::kRightQingWaOrder)
            ASSERT_NO_FATAL_FAILURE(croak(frogs, frog));
        ASSERT_TRUE(play.waitUntil([&] { return frogs->getState() == Frogs::State::HandedOver; }, kFramesPerSecond * 4,
            "the snail's rune handed over"));
        shot("level10_frogs_snail");

        using Spider = CaiHongZhiZhuJiGuanInLevel10ObsControl;
        ASSERT_TRUE(walkRightTo(12000, kFramesPerSecond * 3)) << where();
        EXPECT_TRUE(play.isOnScreen(spider));
        play.tapAt(play.centreOf(spider->getTapArea()));
        ASSERT_TRUE(play.waitUntil([&] { return spider->getState() == Spider::State::HandedOver; },
            kFramesPerSecond * 3, "the spider's rune handed over"));
        shot("level10_spider");
    }
    void croak(CaiHongWoNiuJiGuanInLevel10ObsControl* frogs, int frog)
    {
        using Frogs = CaiHongWoNiuJiGuanInLevel10ObsControl;
        ASSERT_TRUE(
            play.waitUntil([&] { return frogs->getState() == Frogs::State::Waiting && frogs->isTouchEnabled(); },
                kFramesPerSecond * 2, "the frogs"));
        play.tapAt(play.centreOf(frogs->getFrogTouchImage(frog)));
        ASSERT_TRUE(play.waitUntil(
            [&] { return frogs->getState() != Frogs::State::Calling; }, kFramesPerSecond * 2, "the croak"))
            << "frog " << frog;
    }

    // The runes into the shell as its clue shows (2, 1, 3), the crystal tapped until the beam points at the
    // seedling; the turtle walks to the heights' foot, and she climbs from the rock onto its shell and on up.
    void turtle()
    {
        auto* turtle = solid<CaiHongJiGuanInLevel10ObsControl>("turtle1");
        ASSERT_TRUE(turtle);
        using Turtle = CaiHongJiGuanInLevel10ObsControl;
        ASSERT_TRUE(walkRightTo(12150, kFramesPerSecond)) << where();
        for (int rune = 1; rune <= Turtle::kPieces; ++rune)
            EXPECT_TRUE(play.isOnScreen(turtle->getPiece(rune))) << "rune " << rune;
        EXPECT_TRUE(play.isOnScreen(turtle->getCrystal()));
        shot("level10_turtle");
        for (int slot = 1; slot <= Turtle::kPieces; ++slot) {
            engine::Node* piece = turtle->getPiece(Turtle::kRightTags[static_cast<size_t>(slot - 1)]);
            ASSERT_TRUE(play.waitUntil([&] { return turtle->isTouchEnabled(); }, kFramesPerSecond, "the turtle"));
            const engine::Vec2 from = worldOf(piece);
            play.dragFrom(from, worldOf(turtle->getSlot(slot)) - from, 30);
            play.step(10);
            EXPECT_EQ(turtle->slotHolding(slot), Turtle::kRightTags[static_cast<size_t>(slot - 1)]) << "slot " << slot;
        }
        shot("level10_turtle_runes");
        for (int tap = 0; tap < 6 && turtle->getLightState() != 3; ++tap) {
            ASSERT_TRUE(play.waitUntil([&] { return turtle->isTouchEnabled(); }, kFramesPerSecond, "the crystal"));
            play.tapAt(play.centreOf(turtle->getCrystal()));
            play.step(10);
        }
        ASSERT_TRUE(turtle->isSolved());
        ASSERT_TRUE(play.waitUntil([&] { return turtle->getCanCol(); }, kFramesPerSecond * 3, "the turtle moved"));
        shot("level10_turtle_moved");
        // It stands, then walks on to the heights' foot and stays.
        ASSERT_TRUE(play.waitUntil(
            [&] { return turtle->getNowPos().x > 12919; }, kFramesPerSecond * 3, "the turtle at the heights"));
        ASSERT_TRUE(walkRightTo(12480, kFramesPerSecond * 3)) << where();
        ASSERT_TRUE(jumpTo(12600)) << "onto the rock" << where();
        EXPECT_GT(at().y, kGround + 70) << where();
        ASSERT_TRUE(jumpTo(12800)) << "onto the turtle's shell" << where();
        EXPECT_GT(at().y, kGround + 170) << where();
        shot("level10_turtle_shell");
        ASSERT_TRUE(walkRightTo(12950, kFramesPerSecond)) << where();
        ASSERT_TRUE(jumpTo(13140)) << "onto the heights" << where();
        EXPECT_GT(at().y, kHeights - 1) << where();
    }

    // On to the altar and the result form.
    void altar()
    {
        ASSERT_TRUE(walkRightTo(13300, kFramesPerSecond * 3)) << "to the guide" << where();
        shot("level10_altar");
        ASSERT_TRUE(play.waitUntil([&] { return resultShown(); }, kFramesPerSecond * 15, "the result form"));
        EXPECT_EQ(starsTaken(), 3) << "every prop lies on her way";
    }

    // Whether the middle of a part, shown or not yet, lies in the window.
    bool inWindow(const engine::Node* node) const
    {
        const engine::Size window = engine::Director::instance().getWinSize();
        return engine::Rect{0, 0, window.width, window.height}.containsPoint(play.centreOf(node));
    }
};

} // namespace puzzletest
