// The first run on a fresh save, played by the two buttons (and taps that move the talks on): the guide
// stops her four times and hands her the jump, the double jump and the glide; the closing talk leads her
// into the altar and the run is won, its props and gold saved once.

#include "ParkourGuideWalkthrough.h"
#include "ParkourStageSupport.h"

using namespace parkourtest;

namespace {

class ParkourGuideTest : public ParkourStageTest {
protected:
    ParkourGuideWalkthrough guide{play};
};

TEST_F(ParkourGuideTest, TheFirstRunTeachesJumpDoubleJumpAndGlideAndWinsOnce)
{
    openStage(LEVEL_ID_1, 0);
    guide.run();
}

TEST_F(ParkourGuideTest, TheFifthStepMakesItsOwnTalkAndEndsTheRunWon)
{
    // The fourth step took its dialogue player away; the fifth must not look for it.
    openStage(LEVEL_ID_1, 4);
    ASSERT_TRUE(guide.stoppedForGuide());
    ASSERT_TRUE(guide.talking());
    ASSERT_TRUE(guide.talkUntil([&] { return state() == ROLE_STATE_GOAL; }));
    EXPECT_TRUE(EntityMgr::instance()->pPlayer()->getbGameWin());
    EXPECT_TRUE(form()->getGlideButton()->isVisible());
    play.step(2);
    EXPECT_FALSE(guide.talking());
    ASSERT_TRUE(play.waitUntil(
        [&] { return UIManager::instance()->findForm(WINDOW_ID_RESULT); }, kFramesPerSecond * 3, "the result"));
}

} // namespace
