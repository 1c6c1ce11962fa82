// Game level 10 played by keys and touches only, on a fresh save but for one hint item, from its start to the
// result form: the forest floor's hazards, the swamp, the hollow tree, the balance scale, the elephant's road,
// the crystal copy, the fog statue and the snake. QUILLMAR_SHOTS=folder saves a picture of each puzzle there.

#include "Level10Walkthrough.h"
#include "PuzzleStageSupport.h"

using namespace puzzletest;

namespace {

class Level10PlaythroughTest : public PuzzleStageTest { };

TEST_F(Level10PlaythroughTest, TheWholeLevelIsPlayedFromItsStartToTheResultForm)
{
    openStage(LEVEL_ID_10, 1);
    // The crystal copy's hint is read for the item she holds.
    EntityMgr::instance()->pPlayer()->setGameTips(1);
    ASSERT_FALSE(EntityMgr::instance()->pPlayer()->isFirstRevive()) << "her free revive brings her back";
    Level10Walkthrough(play).run();
    EXPECT_EQ(EntityMgr::instance()->pPlayer()->getGameTips(), 0);
    EXPECT_TRUE(EntityMgr::instance()->pPlayer()->isFirstRevive()) << "she died once and was revived";
}

} // namespace
