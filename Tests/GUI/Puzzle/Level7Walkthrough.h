#pragma once

#include "AdventureHands.h"
#include "FingerCircles.h"
#include "Shots.h"

#include "Entity/EntityMgr.h"
#include "Entity/Player.h"
#include "GUI/Puzzle/Mechanisms/LayoutParts.h"
#include "GUI/Puzzle/Obstacles/HintBalloon.h"
#include "GUI/Puzzle/PuzzleObses7/AbacusInLevel7.h"
#include "GUI/Puzzle/PuzzleObses7/AbacusPanelLevel7.h"
#include "GUI/Puzzle/PuzzleObses7/BladeRunInLevel7.h"
#include "GUI/Puzzle/PuzzleObses7/ClockInLevel7.h"
#include "GUI/Puzzle/PuzzleObses7/FrameGearInLevel7.h"
#include "GUI/Puzzle/PuzzleObses7/GearRingDialInLevel7.h"
#include "GUI/Puzzle/PuzzleObses7/LeverPlatformInLevel7.h"
#include "GUI/Puzzle/PuzzleObses7/PlainObstaclesInLevel7.h"
#include "GUI/Puzzle/PuzzleObses7/RuneTabletInLevel7.h"
#include "GUI/Puzzle/PuzzleTipLayer.h"
#include "GUI/UIManager.h"
#include "Ui/Button.h"
#include "Ui/ImageView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace puzzletest {

// Game level 7 from her start to the result form, by keys and touches only, through both its map parts.
// The way up: the floating ledge, the spider's trench (walked into once, and revived before it), the sinking
// raft, the island, the lever platform, and the gear-ring dial whose slabs climb to the castle's gate. The
// castle: the rune panel and its blades, the clock and its chests, the rune tablet, the cupboard, the picture
// frame's gear and its platform, the abacus and its door, and the altar. The stage must be open and handed
// over.
class Level7Walkthrough : public AdventureHands {
public:
    using AdventureHands::AdventureHands;

    void run()
    {
        play.step(10);
        ASSERT_TRUE(form()->isWinTouchEnabled());
        EXPECT_EQ(form()->getLevelPart(), 1) << "every run starts in the first part";
        ASSERT_NO_FATAL_FAILURE(moor());
        ASSERT_NO_FATAL_FAILURE(castleFoot());
        ASSERT_NO_FATAL_FAILURE(bladeHall());
        ASSERT_NO_FATAL_FAILURE(clockHall());
        ASSERT_NO_FATAL_FAILURE(upperFloor());
        ASSERT_NO_FATAL_FAILURE(terrace());
    }

private:
    // Each blade swings about this x, 300 above her middle.
    static constexpr float kBlade1X = 1200;
    static constexpr float kBlade2X = 1900;
    // From this far before a blade she is out of its reach; this far past it too.
    static constexpr float kBladeReach = 300;

    // From her start over the pits to the lever platform's far side.
    void moor()
    {
        shot("level7_start");
        ASSERT_TRUE(walkRightTo(990, kFramesPerSecond * 4)) << where();
        ASSERT_TRUE(jumpTo(1150)) << "onto the floating ledge" << where();
        EXPECT_NEAR(at().y, 420, 1);
        ASSERT_TRUE(walkRightTo(1240, kFramesPerSecond)) << where();
        ASSERT_TRUE(jumpTo(1420)) << "over to the moor" << where();
        EXPECT_NEAR(at().y, 360, 1);

        // Down in the trench the spider kills her; revived on the moor, she crosses on the second ledge.
        auto* spider = solid<SmallSpiderInLevel7ObsControl>("spider1");
        ASSERT_TRUE(spider);
        ASSERT_TRUE(walkRightTo(1900, kFramesPerSecond * 3)) << where();
        shot("level7_trench");
        if (reviveAtHand()) {
            play.pressKey(engine::KeyCode::D);
            ASSERT_TRUE(play.waitUntil([&] { return dead(); }, kFramesPerSecond * 4, "the spider"));
            play.releaseKey(engine::KeyCode::D);
            ASSERT_NO_FATAL_FAILURE(revive());
            EXPECT_NEAR(at().x, 1480, 30) << "back on the moor";
            EXPECT_TRUE(spider->getCanCol()) << "armed again";
        }
        ASSERT_TRUE(walkRightTo(1985, kFramesPerSecond * 3)) << where();
        ASSERT_TRUE(jumpTo(2170)) << "onto the ledge over the trench" << where();
        EXPECT_NEAR(at().y, 380, 1);
        ASSERT_TRUE(walkRightTo(2260, kFramesPerSecond)) << where();
        ASSERT_TRUE(jumpTo(2440)) << "out over the trench" << where();
        EXPECT_NEAR(at().y, 360, 1);

        // The raft sinks under her: on and straight off again.
        auto* raft = solid<CaiDownPingTaiInLevel7ObsControl>("raft1");
        ASSERT_TRUE(raft);
        ASSERT_TRUE(walkRightTo(2985, kFramesPerSecond * 3)) << where();
        shot("level7_raft");
        ASSERT_TRUE(jumpTo(3240)) << "onto the raft" << where();
        EXPECT_LT(raft->getPositionY(), 330) << "sinking";
        ASSERT_TRUE(hop(engine::KeyCode::D)) << "off it" << where();
        EXPECT_GT(at().x, 3460);

        // The island sets off as she steps onto it, and carries her over the wide pit.
        auto* island = solid<AutoIslandInLevel7ObsControl>("island1");
        ASSERT_TRUE(island);
        const float islandStart = island->getPositionX();
        ASSERT_TRUE(walkRightTo(4080, kFramesPerSecond * 3)) << "onto the island" << where();
        ASSERT_TRUE(
            play.waitUntil([&] { return island->getPositionX() > islandStart; }, kFramesPerSecond, "it sets off"));
        shot("level7_island");
        ASSERT_TRUE(play.waitUntil(
            [&] { return island->getPositionX() >= islandStart + 400; }, kFramesPerSecond * 4, "carried over"));
        ASSERT_TRUE(walkRightTo(4700, kFramesPerSecond * 2)) << "ashore" << where();
        EXPECT_NEAR(at().y, 360, 1);

        // The lever dragged up its slot and along it sends the platform down into the pit as a bridge.
        auto* deck = solid<JiGuanDownPingTaiInLevel7ObsControl>("leverDeck1");
        ASSERT_TRUE(deck);
        ASSERT_TRUE(walkRightTo(5150, kFramesPerSecond * 3)) << where();
        EXPECT_TRUE(play.isOnScreen(deck->getHandle()));
        shot("level7_lever");
        const engine::Vec2 knob = play.centreOf(deck->getHandle());
        std::vector<engine::Vec2> pull{knob};
        for (int up = 0; up < 12; ++up)
            pull.push_back(pull.back() + engine::Vec2(0, 8));
        for (int along = 0; along < 32; ++along)
            pull.push_back(pull.back() + engine::Vec2(8, 0));
        play.stroke(pull);
        ASSERT_TRUE(deck->isHome()) << "the lever at the end of its slot";
        ASSERT_TRUE(play.waitUntil([&] { return deck->getPositionY() == 310; }, kFramesPerSecond * 2, "it is down"));
        shot("level7_bridge");
        ASSERT_TRUE(walkRightTo(5650, kFramesPerSecond * 3)) << "across the platform" << where();
        EXPECT_NEAR(at().y, 360, 1);
    }

    // The dial's slabs up to the terrace, and the castle's gate.
    void castleFoot()
    {
        // The dial's hint, for a hint item she has.
        ASSERT_NO_FATAL_FAILURE(readHintWithAnItem("tipBalloon1", 7001, "level7_hint"));

        // The middle and the outer ring turned upright show the gem; set in its socket, it raises the slabs.
        auto* dial = trigger<ZhunLunPinTuGameInLevel7ObsControl>("dial1");
        auto* slab1 = solid<ZhuanLunPinTuGamePingTaiInLevel7ObsControl>("slab1");
        auto* slab2 = solid<ZhuanLunPinTuGamePingTaiInLevel7ObsControl>("slab2");
        ASSERT_TRUE(dial && slab1 && slab2);
        settle();
        EXPECT_TRUE(play.isOnScreen(dial->getRing(3)));
        shot("level7_dial");
        const engine::Vec2 centre = dial->getRingCentre()->convertToWorldSpace({0, 0});
        EXPECT_FLOAT_EQ(dial->getRing(1)->getRotation(), 0) << "the disc that cannot be turned stands upright";
        for (int ring : {2, 3}) {
            const float radius = ring == 2 ? 100 : 170;
            for (int attempt = 0; attempt < 3 && std::abs(dial->getRing(ring)->getRotation()) > 2; ++attempt)
                turnAbout(centre, radius, 90, dial->getRing(ring)->getRotation(), 2);
            EXPECT_NEAR(dial->getRing(ring)->getRotation(), 0, 2) << ring;
        }
        ASSERT_TRUE(dial->isSolved());
        ASSERT_TRUE(
            play.waitUntil([&] { return dial->getGemState() == ZhunLunPinTuGameInLevel7ObsControl::GemState::Ready; },
                kFramesPerSecond, "the gem shown"));
        shot("level7_gem");
        engine::Node* gem = dial->getGem();
        const engine::Vec2 socket = gem->getParent()->convertToWorldSpace(ZhunLunPinTuGameInLevel7ObsControl::kGemSlot);
        play.dragFrom(play.centreOf(gem), socket - gem->getParent()->convertToWorldSpace(gem->getPosition()), 40);
        ASSERT_TRUE(
            play.waitUntil([&] { return dial->getGemState() == ZhunLunPinTuGameInLevel7ObsControl::GemState::Set; },
                kFramesPerSecond, "the gem set"));
        ASSERT_TRUE(play.waitUntil([&] { return runner()->getIsShaking(); }, kFramesPerSecond, "the shake"));
        ASSERT_TRUE(play.waitUntil([&] { return !runner()->getIsShaking(); }, kFramesPerSecond * 4, "the slabs up"));
        EXPECT_TRUE(form()->isWinTouchEnabled());
        EXPECT_TRUE(slab1->hasArrived() && slab2->hasArrived());
        shot("level7_slabs");

        // Up the slabs to the terrace, and on through the gate.
        ASSERT_TRUE(walkRightTo(6040, kFramesPerSecond * 3)) << where();
        ASSERT_TRUE(jumpTo(6170)) << "onto the first slab" << where();
        ASSERT_TRUE(walkRightTo(6240, kFramesPerSecond)) << where();
        ASSERT_TRUE(jumpTo(6380)) << "onto the second" << where();
        ASSERT_TRUE(hop(engine::KeyCode::D)) << "onto the terrace" << where();
        EXPECT_NEAR(at().y, 560, 1);
        play.pressKey(engine::KeyCode::D);
        ASSERT_TRUE(play.waitUntil(
            [&] { return !form() || !form()->isWinTouchEnabled(); }, kFramesPerSecond * 4, "into the castle"));
        play.releaseKey(engine::KeyCode::D);
        ASSERT_TRUE(play.waitUntil([&] { return form() && form()->getLevelPart() == 2 && form()->isWinTouchEnabled(); },
            kFramesPerSecond * 6, "the second part"));
        play.step(10);
    }

    // The rune panel starts the blades; she runs through behind each.
    void bladeHall()
    {
        shot("level7_castle");
        auto* panel = trigger<StartDaDaoRunGameInLevel7ObsControl>("runePanel1");
        auto* blade1 = trigger<YaoBaiDaoInLevel7ObsControl>("blade1");
        auto* blade2 = trigger<YaoBaiDaoInLevel7ObsControl>("blade2");
        ASSERT_TRUE(panel && blade1 && blade2);
        EXPECT_LT(at().x, 300) << "she starts at the gate";
        EXPECT_EQ(blade1->getState(), YaoBaiDaoInLevel7ObsControl::State::Still);
        engine::Node* stone = childByPath(panel->getImageNode(), "bgImag");
        ASSERT_TRUE(stone);
        EXPECT_TRUE(play.isOnScreen(stone));
        play.tapAt(play.centreOf(stone));
        ASSERT_TRUE(
            play.waitUntil([&] { return panel->getState() == StartDaDaoRunGameInLevel7ObsControl::State::Open; },
                kFramesPerSecond, "the panel open"));
        shot("level7_rune_panel");
        for (int rune = 1; rune <= 4; ++rune) {
            engine::Node* piece = panel->getRune(rune);
            const engine::Vec2 by = piece->getParent()->convertToWorldSpace(panel->getSlot(rune)->getPosition())
                - piece->getParent()->convertToWorldSpace(piece->getPosition());
            play.dragFrom(play.centreOf(piece), by, 20);
            play.step(kFramesPerSecond / 4);
            EXPECT_TRUE(panel->isPlaced(rune)) << rune;
        }
        ASSERT_TRUE(play.waitUntil(
            [&] {
                return blade1->getState() == YaoBaiDaoInLevel7ObsControl::State::Swinging
                    && blade2->getState() == YaoBaiDaoInLevel7ObsControl::State::Swinging;
            },
            kFramesPerSecond * 3, "the blades swing"));
        ASSERT_TRUE(walkRightTo(kBlade1X - kBladeReach, kFramesPerSecond * 4)) << where();
        shot("level7_blades");
        ASSERT_NO_FATAL_FAILURE(runBehind(blade1, kBlade1X));
        ASSERT_NO_FATAL_FAILURE(runBehind(blade2, kBlade2X));
        EXPECT_FALSE(dead());
    }

    // The clock, set to the time on its note, raises the chests to the upper floor.
    void clockHall()
    {
        auto* clock = trigger<ZhongBiaoPuzzleInLevel7ObsControl>("clock1");
        auto* chest1 = solid<ZhongBiaoBaoXiangUpInLevel7ObsControl>("chest1");
        auto* chest2 = solid<ZhongBiaoBaoXiangUpInLevel7ObsControl>("chest2");
        ASSERT_TRUE(clock && chest1 && chest2);
        ASSERT_TRUE(walkRightTo(2290, kFramesPerSecond)) << where();
        settle();
        EXPECT_TRUE(play.isOnScreen(clock->getMinuteHand()) && play.isOnScreen(chest2));
        shot("level7_clock");
        // The cover plate turned aside.
        const engine::Vec2 hinge = clock->getCover()->getParent()->convertToWorldSpace({0, 0});
        turnAbout(hinge, 80, 0, 70, 5);
        ASSERT_EQ(clock->getStep(), ZhongBiaoPuzzleInLevel7ObsControl::Step::LooseHand);
        shot("level7_loose_hand");
        // The loose hour hand onto the clock's pivot.
        engine::Node* hands = clock->getHands();
        engine::Node* loose = clock->getLooseHand();
        const engine::Vec2 by = hands->convertToWorldSpace(clock->getHourHand()->getPosition())
            - hands->convertToWorldSpace(loose->getPosition());
        play.dragFrom(play.centreOf(loose), by, 20);
        ASSERT_TRUE(
            play.waitUntil([&] { return clock->getStep() == ZhongBiaoPuzzleInLevel7ObsControl::Step::MinuteHand; },
                kFramesPerSecond, "the hour hand placed"));
        // Three turns of the minute hand, clockwise: three o'clock, as the note shows.
        const engine::Vec2 hub = hands->convertToWorldSpace({0, 0});
        turnAbout(hub, 60, 90, -3 * 360 + 3, 4);
        ASSERT_EQ(clock->getStep(), ZhongBiaoPuzzleInLevel7ObsControl::Step::Solved);
        ASSERT_TRUE(play.waitUntil([&] { return clock->isHoldingTheStage(); }, kFramesPerSecond * 3, "it opens"));
        shot("level7_clock_open");
        ASSERT_TRUE(play.waitUntil([&] { return !clock->isHoldingTheStage(); }, kFramesPerSecond * 4, "the chests up"));
        EXPECT_FALSE(runner()->getIsShaking());
        EXPECT_TRUE(chest1->hasArrived() && chest2->hasArrived());
        EXPECT_FLOAT_EQ(clock->getHourHand()->getRotation(), 90);

        // Up the chests to the upper floor.
        ASSERT_TRUE(walkRightTo(2640, kFramesPerSecond * 2)) << where();
        ASSERT_TRUE(jumpTo(2770)) << "onto the first chest" << where();
        EXPECT_NEAR(at().y, 460, 1);
        ASSERT_TRUE(walkRightTo(2800, kFramesPerSecond)) << where();
        ASSERT_TRUE(jumpTo(2930)) << "onto the second" << where();
        EXPECT_NEAR(at().y, 560, 1);
        ASSERT_TRUE(walkRightTo(3160, kFramesPerSecond * 2)) << "onto the upper floor" << where();
    }

    // The rune tablet, the cupboard, and down to the lower hall.
    void upperFloor()
    {
        auto* tablet = solid<FuWenShiBeiInLevel7ObsControl>("tablet1");
        ASSERT_TRUE(tablet);
        ASSERT_TRUE(walkRightTo(3480, kFramesPerSecond * 2)) << where();
        EXPECT_TRUE(play.isOnScreen(tablet->getImageNode()));
        shot("level7_tablet");
        // The order carved across its top: 2, 4, 3, 1.
        for (int rune : {2, 4, 3, 1}) {
            ASSERT_TRUE(play.waitUntil([&] { return tablet->isTouchEnabled(); }, kFramesPerSecond, "the tablet idle"));
            play.tapAt(play.centreOf(tablet->getRune(rune)));
            play.step(kFramesPerSecond / 4);
        }
        ASSERT_TRUE(play.waitUntil([&] { return tablet->isSolved(); }, kFramesPerSecond, "solved"));
        shot("level7_runes");
        ASSERT_TRUE(play.waitUntil([&] { return tablet->getPositionY() >= 860; }, kFramesPerSecond * 2, "it rises"));

        // Onto the cupboard and off it, then down off the upper floor.
        ASSERT_TRUE(walkRightTo(3900, kFramesPerSecond * 3)) << where();
        ASSERT_TRUE(jumpTo(4050)) << "onto the cupboard" << where();
        EXPECT_NEAR(at().y, 680, 1);
        ASSERT_TRUE(walkRightTo(4500, kFramesPerSecond * 3)) << "down to the lower hall" << where();
        ASSERT_TRUE(play.waitUntil([&] { return landed(); }, kFramesPerSecond, "down"));
        EXPECT_NEAR(at().y, 360, 1);
    }

    // The frame's gear winds her up the shaft; the abacus opens the door to the altar.
    void terrace()
    {
        auto* frame = trigger<HuaKuangJiGuanInLevel7ObsControl>("frame1");
        auto* deck = solid<HuaKuangJiGuanDownTaiInLevel7ObsControl>("shaftDeck1");
        ASSERT_TRUE(frame && deck);
        ASSERT_TRUE(walkRightTo(4700, kFramesPerSecond * 2)) << where();
        engine::Node* canvas = childByPath(frame->getImageNode(), "coverImag");
        ASSERT_TRUE(canvas);
        EXPECT_TRUE(play.isOnScreen(canvas));
        shot("level7_frame");
        play.tapAt(play.centreOf(canvas));
        ASSERT_TRUE(play.waitUntil([&] { return frame->getState() == HuaKuangJiGuanInLevel7ObsControl::State::Open; },
            kFramesPerSecond * 2, "the canvas lifted"));
        ASSERT_TRUE(walkRightTo(5110, kFramesPerSecond * 2)) << "onto the platform in the shaft" << where();
        EXPECT_TRUE(play.isOnScreen(frame->getGear()));
        shot("level7_gear");
        // Turned anticlockwise as far as it goes, the gear raises the platform 190, to the terrace.
        settle();
        const engine::Vec2 hub = frame->getGearNode()->convertToWorldSpace({0, 0});
        turnAbout(hub, 40, 0, 1900 + 40, 6);
        EXPECT_FLOAT_EQ(frame->getGear()->getRotation(), -1900);
        EXPECT_FLOAT_EQ(deck->getPositionY(), deck->getStartPos().y + 190);
        EXPECT_NEAR(at().y, 540, 1) << "she rode it up";
        ASSERT_TRUE(walkRightTo(5520, kFramesPerSecond * 2)) << "onto the terrace" << where();

        // The gold beads slid onto the marked cells open the abacus's door.
        auto* abacus = trigger<SuanZhuGameInLevel7ObsControl>("abacus1");
        auto* door = solid<SuanZhuDoorInLevel7ObsControl>("abacusDoor1");
        ASSERT_TRUE(abacus && door);
        EXPECT_TRUE(play.isOnScreen(abacus->getImageNode()) && play.isOnScreen(door));
        shot("level7_abacus");
        play.tapAt(abacus->convertToWorldSpace({60, 75}));
        SuanPanGameLevel7* board = nullptr;
        ASSERT_TRUE(play.waitUntil([&] { return (board = beadBoard()) != nullptr; }, kFramesPerSecond, "the board"));
        play.step(kFramesPerSecond / 2);
        shot("level7_bead_board");
        // The first gold bead round the wall to the mark at (5, 2); the red bead aside, and the second gold
        // bead round it to the mark at (6, 4); the third stands on its mark from the start.
        const engine::Vec2 kRight{1, 0}, kLeft{-1, 0}, kUp{0, -1}, kDown{0, 1};
        const std::pair<engine::Vec2, engine::Vec2> swipes[] = {{{3, 1}, kRight}, {{4, 1}, kRight}, {{5, 1}, kDown},
            {{4, 4}, kLeft}, {{2, 5}, kRight}, {{3, 5}, kRight}, {{4, 5}, kUp}, {{4, 4}, kRight}, {{5, 4}, kRight}};
        for (const auto& [cell, way] : swipes) {
            ASSERT_TRUE(beadBoard()) << "the board is solved before its last bead";
            ASSERT_NO_FATAL_FAILURE(swipe(board, cell, way));
        }
        EXPECT_FALSE(beadBoard()) << "the solved board has gone";
        EXPECT_EQ(abacus->getState(), SuanZhuGameInLevel7ObsControl::State::Solved);
        ASSERT_TRUE(play.waitUntil(
            [&] { return door->getState() == SlidingGateObsControl::State::Open; }, kFramesPerSecond * 3, "open"));
        shot("level7_door");

        // Through the door to the altar, which ends the level; her three stars lay on her way.
        play.pressKey(engine::KeyCode::D);
        ASSERT_TRUE(play.waitUntil([&] { return resultShown(); }, kFramesPerSecond * 15, "the result form"));
        play.releaseKey(engine::KeyCode::D);
        EXPECT_EQ(starsTaken(), 3);
    }

    // From out of a swinging blade's reach before it, runs through behind it as it passes the bottom heading
    // on, while it rises to the far side; it comes back down only once she is out of reach beyond it.
    void runBehind(YaoBaiDaoInLevel7ObsControl* blade, float pivotX)
    {
        float before = blade->getPivot()->getRotation();
        ASSERT_TRUE(play.waitUntil(
            [&] {
                const float now = blade->getPivot()->getRotation();
                const bool passing = before > 0 && now <= 0;
                before = now;
                return passing;
            },
            kFramesPerSecond * 8, "the blade passing the bottom"));
        ASSERT_TRUE(walkRightTo(pivotX + kBladeReach + 40, kFramesPerSecond * 3)) << where();
        ASSERT_FALSE(dead()) << "past the blade";
    }

    // Lets the camera catch up with her, so that what a finger turns stays under it.
    void settle() { play.step(kFramesPerSecond); }

    SuanPanGameLevel7* beadBoard() const
    {
        for (engine::Node* child : form()->getUiLayer2()->getChildren())
            if (auto* found = dynamic_cast<SuanPanGameLevel7*>(child))
                return found;
        return nullptr;
    }
    // A quick swipe on the bead in a cell: right (1, 0), left, up (0, -1) or down.
    void swipe(SuanPanGameLevel7* board, engine::Vec2 cell, engine::Vec2 way)
    {
        SphereItem* bead = nullptr;
        for (SphereItem* each : board->getBeads())
            if (each->getSelfMapPos() == cell)
                bead = each;
        ASSERT_TRUE(bead) << "a bead at " << cell.x << "," << cell.y;
        play.dragFrom(play.centreOf(bead->getImage()), {way.x * 20, -way.y * 20}, 2);
        play.step(kFramesPerSecond / 3);
        // The last bead home takes the board, and itself, away.
        if (beadBoard() == board) {
            EXPECT_EQ(bead->getSelfMapPos(), cell + way);
        }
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
