// The second part of the third level played by keys and touches only: the trunk shattered by three taps,
// the wooden block stood up and pushed against the cliff, and the lamp panel whose lamps raise the stepping
// stones out of the chasm.

#include "PuzzleStageSupport.h"

#include "GUI/Puzzle/PuzzleObses3/LampPanelInLevel3.h"
#include "GUI/Puzzle/PuzzleObses3/StoneLiftTriggerInLevel3.h"
#include "GUI/Puzzle/PuzzleObses3/TreeTrunkInLevel3.h"
#include "GUI/Puzzle/PuzzleObses3/WoodBlockInLevel3.h"

#include <cstdlib>

using namespace puzzletest;

namespace {

class Level3BPlaythroughTest : public PuzzleStageTest {
protected:
    template <class T> T* solid(const char* name) { return dynamic_cast<T*>(runner()->getObsInColArr(name)); }
    template <class T> T* trigger(const char* name) { return dynamic_cast<T*>(runner()->getObsInPickArr(name)); }
    bool standing() const { return heroine()->getRoleState() == PUZZLE_ROLE_PLAYING; }
    void shot(const char* name)
    {
        if (const char* folder = std::getenv("QUILLMAR_SHOTS")) {
            EXPECT_TRUE(play.screenshot(std::string(folder) + "/" + name + ".png"));
        }
    }
    // A running jump: W pressed while D is held.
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
};

TEST_F(Level3BPlaythroughTest, TheTrunkTheBlockAndThePanelOpenTheWayToTheStonesOverTheChasm)
{
    openStage(LEVEL_ID_3, 2);
    play.step(10);

    // The trunk stops her; two taps shake it and the third shatters it.
    play.pressKey(engine::KeyCode::D);
    play.step(kFramesPerSecond * 2);
    play.releaseKey(engine::KeyCode::D);
    EXPECT_LT(at().x, 600) << "the trunk blocks her";
    auto* trunk = solid<StopRoleShuGanInLevel3ObsControl>("shuGan1");
    ASSERT_TRUE(trunk);
    shot("level3_2_trunk");
    for (int tap = 0; tap < 3; ++tap) {
        ASSERT_TRUE(play.waitUntil([&] { return trunk->isTouchEnabled(); }, kFramesPerSecond * 2, "the trunk at rest"));
        play.tapAt(play.centreOf(trunk));
    }
    ASSERT_TRUE(play.waitUntil([&] { return trunk->isBroken(); }, kFramesPerSecond * 2, "the trunk shattered"));
    ASSERT_TRUE(walkRightTo(900, kFramesPerSecond * 3));

    // The block: a tap stands it up, a drag takes it to the foot of the cliff, two jumps take her up.
    auto* block = solid<TouchMoveMuKuaiInLevel3ObsControl>("muKuai1");
    ASSERT_TRUE(block);
    shot("level3_2_block");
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

    // The panel: buttons 1 and 5 light every lamp; the armed trigger raises the stones with a shake.
    ASSERT_TRUE(walkRightTo(2150, kFramesPerSecond * 3));
    auto* panel = trigger<ControlStoneUpDownInLevel3ObsControl>("stonePanel1");
    ASSERT_TRUE(panel);
    shot("level3_2_panel");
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
    // Her step onto the armed trigger stops her and takes her controls while the scene shakes.
    play.pressKey(engine::KeyCode::D);
    ASSERT_TRUE(play.waitUntil([&] { return runner()->getIsShaking(); }, kFramesPerSecond * 3, "the shake"));
    play.releaseKey(engine::KeyCode::D);
    EXPECT_FALSE(form()->isWinTouchEnabled());
    ASSERT_TRUE(play.waitUntil([&] { return lift->allArrived(); }, kFramesPerSecond * 4, "the stones up"));
    EXPECT_FALSE(runner()->getIsShaking());
    play.step(5);
    EXPECT_TRUE(form()->isWinTouchEnabled());
    shot("level3_2_stones");
}

} // namespace
