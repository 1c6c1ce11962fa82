// Game level 9 played by keys and touches only, on a fresh save but for one hint item, through the jungle and
// its swamps from the poison pool to the altar.
// QUILLMAR_SHOTS=folder saves a picture of each puzzle there.

#include "Level9Walkthrough.h"
#include "PuzzleStageSupport.h"

using namespace puzzletest;

namespace {

// On the shipped resources: the test parts' overlay stands in for this level's first part.
class Level9PlaythroughTest : public PuzzleStageTest {
protected:
    Level9PlaythroughTest()
        : PuzzleStageTest(shippedSetup())
    { }
};

TEST_F(Level9PlaythroughTest, TheWholeLevelIsPlayedFromItsStartToTheResultForm)
{
    openStage(LEVEL_ID_9, 1);
    // The flower's hint is read for the item she holds.
    EntityMgr::instance()->pPlayer()->setGameTips(1);
    ASSERT_FALSE(EntityMgr::instance()->pPlayer()->isFirstRevive()) << "her free revive brings her back";
    Level9Walkthrough(play).run();
    EXPECT_EQ(EntityMgr::instance()->pPlayer()->getGameTips(), 0);
    EXPECT_TRUE(EntityMgr::instance()->pPlayer()->isFirstRevive()) << "she died once and was revived";
}

} // namespace
