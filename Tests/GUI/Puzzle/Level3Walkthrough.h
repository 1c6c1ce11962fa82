#pragma once

#include "AdventureHands.h"
#include "FingerCircles.h"
#include "Shots.h"

#include "Entity/EntityMgr.h"
#include "Entity/Player.h"
#include "GUI/Puzzle/Obstacles/Altar.h"
#include "GUI/Puzzle/PuzzleObses3/ChiLunInLevel3.h"
#include "GUI/Puzzle/PuzzleObses3/FallingStoneInLevel3.h"
#include "GUI/Puzzle/PuzzleObses3/LampPanelInLevel3.h"
#include "GUI/Puzzle/PuzzleObses3/MovingIslandInLevel3.h"
#include "GUI/Puzzle/PuzzleObses3/PressurePlateInLevel3.h"
#include "GUI/Puzzle/PuzzleObses3/RingPictureInLevel3.h"
#include "GUI/Puzzle/PuzzleObses3/SpiderQuizInLevel3.h"
#include "GUI/Puzzle/PuzzleObses3/StoneDoorInLevel3.h"
#include "GUI/Puzzle/PuzzleObses3/StoneLiftTriggerInLevel3.h"
#include "GUI/Puzzle/PuzzleObses3/SwingInLevel3.h"
#include "GUI/Puzzle/PuzzleObses3/TreeTrunkInLevel3.h"
#include "GUI/Puzzle/PuzzleObses3/UpDownStoneInLevel3.h"
#include "GUI/Puzzle/PuzzleObses3/WoodBlockInLevel3.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

namespace puzzletest {

// Level 3 from her start to the result form on a fresh save, by keys and touches only: the islands over the
// first two gaps (with a fall from the first and a revive that puts it back), the poisoned block, the tree
// trunk, the wooden block, the lamp panel and the stones it raises out of the chasm, the spider's riddle (a
// wrong answer undone, then the right one), the rope, pulley and gear puzzle, the swing over the next gap, the
// stone door held open by the medallion's slab, and the altar. The stage must be open and handed over.
class Level3Walkthrough : public AdventureHands {
public:
    using AdventureHands::AdventureHands;

    void run()
    {
        play.step(10);
        ASSERT_TRUE(form()->isWinTouchEnabled());

        // The islands. Over the spikes and onto the first island, which sets off with her on it and takes her
        // across the first gap.
        auto* island = solid<AutoMoveIslandInLevel3ObsControl>("island1");
        auto* start = trigger<BaseObsControl>("islandStart1");
        auto* poison = trigger<BaseObsControl>("duKuai1");
        ASSERT_TRUE(island && start && poison);
        const engine::Vec2 islandHome = island->getPosition();
        ASSERT_TRUE(jumpFrom(425)) << "over the spikes";
        ASSERT_TRUE(walkRightTo(980, kFramesPerSecond * 4));
        EXPECT_FALSE(start->getCanCol()) << "the start area is spent";
        shot("level3_islands");
        ASSERT_TRUE(
            play.waitUntil([&] { return island->getNumberOfRunningActions() == 0 && island->getPositionX() > 1200; },
                kFramesPerSecond * 5, "across"));
        EXPECT_TRUE(standing());

        // Walking on into the poisoned block kills her; the revive at the save point before the gap arms the
        // block again and puts the island back at its start.
        play.pressKey(engine::KeyCode::D);
        ASSERT_TRUE(play.waitUntil([&] { return dead(); }, kFramesPerSecond * 4, "into the block"));
        play.releaseKey(engine::KeyCode::D);
        EXPECT_FALSE(poison->getCanCol());
        ASSERT_NO_FATAL_FAILURE(revive());
        EXPECT_NEAR(at().x, 740, 1) << "back at the save point before the gap";
        EXPECT_TRUE(poison->getCanCol());
        EXPECT_EQ(island->getPosition(), islandHome) << "the island waits at its start again";
        EXPECT_TRUE(start->getCanCol());

        // This time she rides it across and jumps the block, taking the star over it.
        ASSERT_TRUE(walkRightTo(980, kFramesPerSecond * 3));
        play.step(2);
        EXPECT_EQ(island->getImageNode()->getPosition(), island->getPictureRestPos() + engine::Vec2(0, -5))
            << "it dips under her";
        ASSERT_TRUE(
            play.waitUntil([&] { return island->getNumberOfRunningActions() == 0 && island->getPositionX() > 1200; },
                kFramesPerSecond * 5, "across again"));
        ASSERT_TRUE(jumpFrom(1622)) << "over the block";
        EXPECT_EQ(starsTaken(), 1);

        // Onto the drifting island as it reaches the near edge of the second gap.
        ASSERT_TRUE(walkRightTo(2260, kFramesPerSecond * 3));
        auto* drifter = solid<AutoMoveIslandInLevel3ObsControl>("island2");
        ASSERT_TRUE(drifter);
        const float nearEnd = drifter->getStartPos().x;
        ASSERT_TRUE(play.waitUntil([&] { return std::abs(drifter->getPositionX() - nearEnd) < 3; },
            kFramesPerSecond * 6, "the island at the near edge"));
        play.pressKey(engine::KeyCode::D);
        ASSERT_TRUE(play.waitUntil([&] { return at().x >= drifter->getPositionX(); }, kFramesPerSecond * 2, "on it"));
        play.releaseKey(engine::KeyCode::D);
        ASSERT_TRUE(
            play.waitUntil([&] { return drifter->getPositionX() > nearEnd + 295; }, kFramesPerSecond * 4, "over"));
        EXPECT_TRUE(standing());

        // The trunk stops her; two taps shake it and the third shatters it.
        auto* trunk = solid<StopRoleShuGanInLevel3ObsControl>("shuGan1");
        ASSERT_TRUE(trunk);
        play.pressKey(engine::KeyCode::D);
        play.step(kFramesPerSecond * 6);
        play.releaseKey(engine::KeyCode::D);
        EXPECT_LT(at().x, trunk->getPositionX()) << "the trunk blocks her";
        EXPECT_GT(at().x, trunk->getPositionX() - 200);
        shot("level3_trunk");
        for (int tap = 0; tap < 3; ++tap) {
            ASSERT_TRUE(
                play.waitUntil([&] { return trunk->isTouchEnabled(); }, kFramesPerSecond * 2, "the trunk at rest"));
            play.tapAt(play.centreOf(trunk));
        }
        ASSERT_TRUE(play.waitUntil([&] { return trunk->isBroken(); }, kFramesPerSecond * 2, "the trunk shattered"));

        // The block: a tap stands it up, a drag takes it to the foot of the cliff, two jumps take her up.
        auto* block = solid<TouchMoveMuKuaiInLevel3ObsControl>("muKuai1");
        ASSERT_TRUE(block);
        ASSERT_TRUE(walkRightTo(block->getPositionX() - 100, kFramesPerSecond * 3));
        shot("level3_block");
        play.tapAt(play.centreOf(block));
        ASSERT_TRUE(play.waitUntil([&] { return block->getCanCol(); }, kFramesPerSecond, "the block upright"));
        play.dragFrom(play.centreOf(block), {500, 0}, 50);
        ASSERT_TRUE(play.waitUntil([&] { return block->getCanCol(); }, kFramesPerSecond, "the block rests"));
        EXPECT_NEAR(block->getPositionX(), block->getRightLimitX(), 1) << "pushed against the cliff";
        ASSERT_TRUE(walkRightTo(block->getPositionX() - 150, kFramesPerSecond * 3));
        jumpRight(20);
        EXPECT_NEAR(at().y, 470, 1) << "on the block";
        jumpRight(25);
        EXPECT_NEAR(at().y, 560, 1) << "on the ledge";
        EXPECT_TRUE(standing());

        // The panel: button 2 alone lights the wrong lamps, pushed back out they go dark; buttons 1 and 5 light
        // every lamp, and the armed trigger raises the stones with a shake.
        auto* panel = trigger<ControlStoneUpDownInLevel3ObsControl>("stonePanel1");
        ASSERT_TRUE(panel);
        ASSERT_TRUE(walkRightTo(panel->getPositionX() - 250, kFramesPerSecond * 4));
        EXPECT_EQ(starsTaken(), 2) << "the star over the ledge";
        shot("level3_panel");
        play.tapAt(play.centreOf(panel->getButton(2)));
        ASSERT_TRUE(play.waitUntil([&] { return panel->isTouchEnabled(); }, kFramesPerSecond, "a button back"));
        EXPECT_TRUE(panel->isLit(2) && panel->isLit(3) && panel->isLit(4));
        for (int button : {2, 1, 5}) {
            ASSERT_TRUE(play.waitUntil([&] { return panel->isTouchEnabled(); }, kFramesPerSecond, "the panel"));
            play.tapAt(play.centreOf(panel->getButton(button)));
            play.step(15);
        }
        EXPECT_TRUE(panel->isSolved());
        auto* lift = trigger<UpDownStoneStartMoveInLevel3ObsControl>("stoneLift1");
        ASSERT_TRUE(lift && lift->getCanCol());
        play.pressKey(engine::KeyCode::D);
        ASSERT_TRUE(play.waitUntil([&] { return runner()->getIsShaking(); }, kFramesPerSecond * 3, "the shake"));
        play.releaseKey(engine::KeyCode::D);
        EXPECT_FALSE(form()->isWinTouchEnabled());
        ASSERT_TRUE(play.waitUntil([&] { return lift->allArrived(); }, kFramesPerSecond * 4, "the stones up"));
        EXPECT_FALSE(runner()->getIsShaking());
        play.step(5);
        ASSERT_TRUE(form()->isWinTouchEnabled());
        shot("level3_stones");

        // Four running jumps over the chasm, from the ledge to each stone in turn and on to its far side, each
        // taken a little short of the far edge of what she stands on.
        auto* chasm = trigger<BaseObsControl>("chasm1");
        ASSERT_TRUE(chasm);
        const auto box
            = [](BaseObsControl* obstacle) { return obstacle->getCollisionRectByPosition(obstacle->getNowPos()); };
        float edge = box(chasm).getMinX();
        for (const char* name : {"upStone1", "upStone2", "upStone3"}) {
            auto* stone = solid<UpDownStoneInLevel3ObsControl>(name);
            ASSERT_TRUE(stone);
            EXPECT_TRUE(play.isOnScreen(stone)) << name << " is in view before she jumps";
            ASSERT_TRUE(jumpFrom(std::max(at().x + 1, edge - 20))) << "onto " << name;
            play.step();
            EXPECT_TRUE(stone->getIsRoleOnTop()) << name;
            edge = box(stone).getMaxX();
        }
        ASSERT_TRUE(jumpFrom(std::max(at().x + 1, edge - 20))) << "onto the far side";
        EXPECT_NEAR(at().y, 560, 1);
        EXPECT_GT(at().x, box(chasm).getMaxX());

        // The spider drops in front of her at its trigger and hangs there until its riddle is answered.
        auto* spider = solid<TiWenGameInLevel3ObsControl>("zhiZhu1");
        ASSERT_TRUE(spider);
        play.pressKey(engine::KeyCode::D);
        ASSERT_TRUE(play.waitUntil([&] { return !form()->isWinTouchEnabled(); }, kFramesPerSecond * 6, "the trigger"));
        play.releaseKey(engine::KeyCode::D);
        ASSERT_TRUE(play.waitUntil([&] { return spider->getQuizState() == TiWenGameInLevel3ObsControl::QUIZ_BUBBLE; },
            kFramesPerSecond * 3, "the bubble"));
        EXPECT_TRUE(form()->isWinTouchEnabled());
        shot("level3_spider");
        play.tapAt(play.centreOf(spider->getBubble()));
        ASSERT_TRUE(play.waitUntil([&] { return spider->getQuizState() == TiWenGameInLevel3ObsControl::QUIZ_QUESTION; },
            kFramesPerSecond * 4, "the question"));
        shot("level3_riddle");
        // A wrong answer: the mark, then the bubble back and the spider still there.
        play.tapAt(play.centreOf(spider->getAnswer(2)));
        ASSERT_TRUE(play.waitUntil(
            [&] { return spider->getWrongMark()->getOpacity() == 255; }, kFramesPerSecond, "the wrong mark"));
        ASSERT_TRUE(play.waitUntil([&] { return spider->getQuizState() == TiWenGameInLevel3ObsControl::QUIZ_BUBBLE; },
            kFramesPerSecond * 3, "the bubble again"));
        EXPECT_TRUE(spider->getCanCol()) << "it still bars the way";
        play.tapAt(play.centreOf(spider->getBubble()));
        ASSERT_TRUE(play.waitUntil([&] { return spider->getQuizState() == TiWenGameInLevel3ObsControl::QUIZ_QUESTION; },
            kFramesPerSecond * 4, "the question again"));
        play.tapAt(play.centreOf(spider->getAnswer(TiWenGameInLevel3ObsControl::kRightAnswer)));
        ASSERT_TRUE(play.waitUntil([&] { return spider->getQuizState() == TiWenGameInLevel3ObsControl::QUIZ_NONE; },
            kFramesPerSecond * 4, "the spider gone"));
        EXPECT_FALSE(spider->getCanCol());

        // The rope puzzle: the first rope over the pulley, the second onto the stone, the gear wound up, the stone
        // pulled aside and let go into the tree, whose nest falls as a step up the cliff.
        auto* rope = solid<ChiLunInLevel3ObsControl>("chiLun1");
        ASSERT_TRUE(rope);
        ASSERT_TRUE(walkRightTo(rope->getPositionX() - 250, kFramesPerSecond * 8));
        play.step(30);
        shot("level3_ropes");
        line(play.centreOf(rope->part("firstShengTouNode")), play.centreOf(rope->part("daHuaLunImag")));
        ASSERT_EQ(rope->getStage(), ChiLunInLevel3ObsControl::STAGE_SECOND_ROPE);
        line(play.centreOf(rope->part("secondShengtounode")), play.centreOf(rope->part("shiTouNode/shitouImag")));
        ASSERT_EQ(rope->getStage(), ChiLunInLevel3ObsControl::STAGE_GEAR);
        const engine::Vec2 gear = play.centreOf(rope->part("chiLunNode"));
        for (int turn = 0; turn < 5 && !rope->getIsStoneAtTop(); ++turn)
            play.stroke(arc(gear, 45, 0, 360));
        ASSERT_TRUE(rope->getIsStoneAtTop());
        ASSERT_TRUE(play.waitUntil([&] { return rope->getStage() == ChiLunInLevel3ObsControl::STAGE_SWING; },
            kFramesPerSecond, "the stone ready to swing"));
        shot("level3_gear");
        const engine::Vec2 pivot = play.centreOf(rope->part("shiTouNode"));
        const engine::Vec2 hanging = play.centreOf(rope->part("shiTouNode/shitouImag"));
        play.stroke(arc(pivot, pivot.distance(hanging), -90, -145));
        ASSERT_TRUE(play.waitUntil([&] { return rope->getStage() == ChiLunInLevel3ObsControl::STAGE_NEST; },
            kFramesPerSecond * 4, "the nest down"));
        EXPECT_TRUE(rope->getIsNestHit());
        shot("level3_nest");

        // Onto the nest and up the cliff.
        ASSERT_TRUE(jumpFrom(rope->getNowPos().x - 150)) << "onto the nest";
        ASSERT_TRUE(jumpFrom(at().x + 40)) << "up the cliff";
        EXPECT_NEAR(at().y, 540, 1);

        // The swing: she steps onto its seat and the player pushes it over the gap with her on it.
        auto* swing = solid<QiuQianInLevel3ObsControl>("qiuQian1");
        ASSERT_TRUE(swing);
        ASSERT_TRUE(swing->isTouchEnabled()) << "the woods' swing needs no lesson";
        ASSERT_TRUE(walkRightTo(swing->getPositionX() + 40, kFramesPerSecond * 4));
        play.step(20);
        EXPECT_TRUE(standing());
        shot("level3_swing");
        play.dragFrom(play.centreOf(swing), {300, 0}, 90);
        play.step(10);
        EXPECT_GT(swing->getPositionX(), swing->getStartPos().x + 250);
        EXPECT_GT(at().x, swing->getStartPos().x + 250) << "she rode the seat";
        EXPECT_TRUE(standing());

        // Down to the door's path, and over the spikes there, taking the last star.
        auto* spikes = trigger<BaseObsControl>("diCi2");
        ASSERT_TRUE(spikes);
        ASSERT_TRUE(jumpFrom(spikes->getPositionX() - 120)) << "over the spikes";
        EXPECT_EQ(starsTaken(), 3);

        // Standing on the plate opens the door; leaving it lets the door close before she gets there.
        auto* plate = solid<OpenStoneDoorSwitchInLevel3ObsControl>("plate1");
        auto* door = solid<StoneDoorSwitchInLevel3ObsControl>("stoneDoor1");
        auto* slab = solid<DownStoneInLevel3ObsControl>("downStone1");
        auto* medallion = solid<PinTuGameInLevel3ObsControl>("pinTu1");
        ASSERT_TRUE(plate && door && slab && medallion);
        ASSERT_TRUE(walkRightTo(plate->getPositionX(), kFramesPerSecond * 6));
        ASSERT_TRUE(play.waitUntil(
            [&] { return door->getPositionY() <= door->getDoorOpenPos().y; }, kFramesPerSecond * 3, "the door open"));
        EXPECT_TRUE(standing());
        play.pressKey(engine::KeyCode::D);
        play.step(kFramesPerSecond * 2);
        play.releaseKey(engine::KeyCode::D);
        EXPECT_LT(at().x, door->getPositionX() - 30) << "the door is up again in front of her";
        EXPECT_FALSE(door->getIsEffected());

        // Back to the medallion: both rings turned until their keys point up with the centre's arrow.
        ASSERT_TRUE(walkLeftTo(medallion->getPositionX() + 150, kFramesPerSecond * 6));
        ASSERT_TRUE(play.isOnScreen(medallion->getRing(3)));
        shot("level3_medallion");
        ASSERT_NO_FATAL_FAILURE(turnUpright(medallion, 2, 100));
        EXPECT_FALSE(medallion->isSolved()) << "the outer ring is still turned";
        ASSERT_NO_FATAL_FAILURE(turnUpright(medallion, 3, 170));
        ASSERT_TRUE(medallion->isSolved());
        ASSERT_TRUE(play.waitUntil([&] { return slab->getState() == DownStoneInLevel3ObsControl::State::Resting; },
            kFramesPerSecond * 3, "the slab down"));
        EXPECT_TRUE(plate->getIsPressedByStone());
        ASSERT_TRUE(play.waitUntil([&] { return door->getPositionY() <= door->getDoorOpenPos().y; },
            kFramesPerSecond * 3, "the door open for good"));
        shot("level3_door");

        // Up onto the slab, down the far side, through the door and on to the altar, which ends the level.
        ASSERT_TRUE(jumpFrom(plate->getPositionX() - 115)) << "onto the slab";
        play.pressKey(engine::KeyCode::D);
        ASSERT_TRUE(play.waitUntil([] { return UIManager::instance()->findForm(WINDOW_ID_RESULT) != nullptr; },
            kFramesPerSecond * 20, "the result form"));
        play.releaseKey(engine::KeyCode::D);
        EXPECT_LE(door->getPositionY(), door->getDoorOpenPos().y) << "it stayed open";
    }

private:
    // Holds A until she is back to x, or the limit passes.
    bool walkLeftTo(float x, int maxFrames = kFramesPerSecond * 10)
    {
        play.pressKey(engine::KeyCode::A);
        bool reached = play.waitUntil([&] { return at().x <= x; }, maxFrames, "walking left");
        play.releaseKey(engine::KeyCode::A);
        play.step();
        return reached;
    }
    // A running jump taken at x, landing on her feet.
    bool jumpFrom(float x)
    {
        play.pressKey(engine::KeyCode::D);
        if (!play.waitUntil([&] { return at().x >= x; }, kFramesPerSecond * 10, "the take-off"))
            return false;
        play.pressKey(engine::KeyCode::W);
        play.releaseKey(engine::KeyCode::W);
        play.step(5);
        const bool landed
            = play.waitUntil([&] { return heroine()->getIsOnRoad() || dead(); }, kFramesPerSecond * 2, "the landing");
        play.releaseKey(engine::KeyCode::D);
        play.step();
        return landed && !dead();
    }
    // A running jump: W pressed while D is held that long.
    void jumpRight(int holdFrames)
    {
        play.pressKey(engine::KeyCode::D);
        play.pressKey(engine::KeyCode::W);
        play.step();
        play.releaseKey(engine::KeyCode::W);
        play.step(holdFrames);
        play.releaseKey(engine::KeyCode::D);
        play.step(30);
    }
    // A finger drawn round a centre on the screen from one angle to another (degrees counter-clockwise).
    std::vector<engine::Vec2> arc(engine::Vec2 centre, float radius, double fromDegrees, double toDegrees)
    {
        const int steps = std::max(2, static_cast<int>(std::abs(toDegrees - fromDegrees) / 4));
        std::vector<engine::Vec2> points;
        for (int i = 0; i <= steps; ++i)
            points.push_back(circles::around(centre, radius, fromDegrees + (toDegrees - fromDegrees) * i / steps));
        return points;
    }
    // A finger drawn in a straight line, in steps of about 8.
    void line(engine::Vec2 from, engine::Vec2 to)
    {
        const int steps = std::max(2, static_cast<int>(from.distance(to) / 8));
        std::vector<engine::Vec2> points;
        for (int i = 0; i <= steps; ++i)
            points.push_back(from + (to - from) * (static_cast<float>(i) / steps));
        play.stroke(points);
    }
    // Turns one ring of the medallion upright by strokes along its band, looking at it between strokes.
    void turnUpright(RingPicturePuzzle* picture, int ring, float radius)
    {
        engine::Node* node = picture->getRing(ring);
        const engine::Vec2 centre = play.centreOf(picture->getRingCentre());
        for (int stroke = 0; stroke < 10 && std::abs(node->getRotation()) >= 1; ++stroke) {
            // The ring turns clockwise as the finger goes clockwise, about as far for short steps.
            const float sweep = std::clamp(-node->getRotation(), -90.f, 90.f);
            play.stroke(arc(centre, radius, 90, 90 - sweep));
        }
        EXPECT_LT(std::abs(node->getRotation()), 5) << "ring " << ring;
    }
};

} // namespace puzzletest
