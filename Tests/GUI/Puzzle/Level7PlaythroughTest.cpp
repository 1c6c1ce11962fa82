// Game level 7, played by keys and touches only, on a fresh save but for one hint item, in one run through
// both its map parts: the way up to the castle with its ledges, spider, raft, island, lever platform and the
// gear-ring dial, then inside the castle the blade run, the clock, the rune tablet, the frame's gear and the
// abacus, then the altar. QUILLMAR_SHOTS=folder saves a picture of each puzzle there.

#include "Level7Walkthrough.h"
#include "PuzzleStageSupport.h"

using namespace puzzletest;

namespace {

class Level7PlaythroughTest : public PuzzleStageTest { };

TEST_F(Level7PlaythroughTest, TheWholeLevelIsPlayedThroughBothPartsFromItsStartToTheResultForm)
{
    openStage(LEVEL_ID_7, 1);
    // The dial's hint is read for the item she holds.
    EntityMgr::instance()->pPlayer()->setGameTips(1);
    ASSERT_FALSE(EntityMgr::instance()->pPlayer()->isFirstRevive())
        << "her free revive brings her back from the spider";
    Level7Walkthrough(play).run();
    EXPECT_EQ(EntityMgr::instance()->pPlayer()->getGameTips(), 0);
    EXPECT_TRUE(EntityMgr::instance()->pPlayer()->isFirstRevive()) << "she died once and was revived";
}

} // namespace
