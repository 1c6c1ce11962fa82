// Game level 5 (the ring's sixth level) played by keys and touches only, on a fresh save, from the garden
// through the castle's hall to the cellar's altar: the three parts of its map, dying once on the way and
// revived, and reading one hint for the item she holds. QUILLMAR_SHOTS=folder saves a picture of each puzzle there.

#include "Level5Walkthrough.h"
#include "PuzzleStageSupport.h"

using namespace puzzletest;

namespace {

class Level5PlaythroughTest : public PuzzleStageTest { };

TEST_F(Level5PlaythroughTest, TheWholeLevelIsPlayedFromItsFirstPartToTheResultForm)
{
    openStage(LEVEL_ID_6, 1);
    // The hint by the pots is read for the item she holds.
    EntityMgr::instance()->pPlayer()->setGameTips(1);
    ASSERT_FALSE(EntityMgr::instance()->pPlayer()->isFirstRevive()) << "her free revive brings her back";
    Level5Walkthrough(play).run();
    EXPECT_EQ(EntityMgr::instance()->pPlayer()->getGameTips(), 0);
    EXPECT_TRUE(EntityMgr::instance()->pPlayer()->isFirstRevive()) << "she died once and was revived";
}

} // namespace
