// Level 4 played by keys and touches only, on a fresh save but for one hint item, in one run along its one
// map: the ruins with their pillars and covered crank, the way below the terrace with its drifting island,
// hook and lift, picture frame and lever, and the upper court with its stone steps, turntable and windmill,
// then the altar. QUILLMAR_SHOTS=folder saves a picture of each puzzle there.

#include "Level4Walkthrough.h"
#include "PuzzleStageSupport.h"

using namespace puzzletest;

namespace {

class Level4PlaythroughTest : public PuzzleStageTest { };

TEST_F(Level4PlaythroughTest, TheWholeLevelIsPlayedFromItsStartToTheResultForm)
{
    openStage(LEVEL_ID_4, 1);
    // The hint by the stone steps is read for the item she holds.
    EntityMgr::instance()->pPlayer()->setGameTips(1);
    ASSERT_FALSE(EntityMgr::instance()->pPlayer()->isFirstRevive())
        << "her free revive brings her back from the spikes";
    Level4Walkthrough(play).run();
    EXPECT_EQ(EntityMgr::instance()->pPlayer()->getGameTips(), 0);
    EXPECT_TRUE(EntityMgr::instance()->pPlayer()->isFirstRevive()) << "she died once and was revived";
}

} // namespace
