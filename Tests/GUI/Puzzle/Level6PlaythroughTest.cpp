// Game level 6, the ring's fifth level, played by keys and touches only, on a fresh save but for one hint
// item, in one run along its one map: the snowfield with its geyser, branch and pillars, the ice works with
// the beam, the snow crank and the crane, the frozen lake with the horns, the plank and the snowman, and the
// glacier with the rune balloon, the lift, the ice block and the drifting platforms, then the altar.
// QUILLMAR_SHOTS=folder saves a picture of each puzzle there.

#include "Level6Walkthrough.h"
#include "PuzzleStageSupport.h"

using namespace puzzletest;

namespace {

class Level6PlaythroughTest : public PuzzleStageTest { };

TEST_F(Level6PlaythroughTest, TheWholeLevelIsPlayedFromItsStartToTheResultForm)
{
    openStage(LEVEL_ID_5, 1);
    // The ball board's hint is read for the item she holds.
    EntityMgr::instance()->pPlayer()->setGameTips(1);
    ASSERT_FALSE(EntityMgr::instance()->pPlayer()->isFirstRevive()) << "her free revive brings her back from the gas";
    Level6Walkthrough(play).run();
    EXPECT_EQ(EntityMgr::instance()->pPlayer()->getGameTips(), 0);
    EXPECT_TRUE(EntityMgr::instance()->pPlayer()->isFirstRevive()) << "she died once and was revived";
}

} // namespace
