// Game level 8 played by keys and touches only, on a fresh save but for one hint item, through both its parts:
// the sea floor with the spider, the bubbles, the lock box, the turret and the cannon, then the sunken city.
// QUILLMAR_SHOTS=folder saves a picture of each puzzle there.

#include "Level8Walkthrough.h"
#include "PuzzleStageSupport.h"

using namespace puzzletest;

namespace {

class Level8PlaythroughTest : public PuzzleStageTest { };

TEST_F(Level8PlaythroughTest, TheWholeLevelIsPlayedFromItsStartToTheResultForm)
{
    openStage(LEVEL_ID_8, 1);
    // The lock's hint is read for the item she holds.
    EntityMgr::instance()->pPlayer()->setGameTips(1);
    ASSERT_FALSE(EntityMgr::instance()->pPlayer()->isFirstRevive()) << "her free revive brings her back";
    Level8Walkthrough(play).run();
    EXPECT_EQ(EntityMgr::instance()->pPlayer()->getGameTips(), 0);
    EXPECT_TRUE(EntityMgr::instance()->pPlayer()->isFirstRevive()) << "she died once and was revived";
}

} // namespace
