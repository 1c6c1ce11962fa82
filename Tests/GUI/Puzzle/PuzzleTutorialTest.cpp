// Level 1's tutorial on a test part of its own steps, played on a fresh save by touches: the letterbox, the
// right arrow, the up button and the guided jump, the arrows given back, and the end that lights the altar;
// and a replay after the pass, which meets none of it.

#include "PuzzleStageSupport.h"

#include "GUI/Controls/BlackEdgeControl.h"
#include "GUI/Controls/TouchTiShiControl.h"
#include "GUI/Puzzle/Obstacles/Altar.h"
#include "Ui/Button.h"
#include "Ui/ImageView.h"

using namespace puzzletest;

namespace {

constexpr int kTutorialPart = 9;

class PuzzleTutorialTest : public PuzzleStageTest {
protected:
    bool saved(const char* key) { return SaveManager::instance()->GetDataBoolForKey(key, false); }
    bool rightArrowShown() const { return form()->getArrowPicture(false, false)->isVisible(); }
    bool leftArrowShown() const { return form()->getArrowPicture(true, false)->isVisible(); }
    // The touch of a finger held on a widget for some frames.
    void holdOn(engine::Node* widget, int frames) { play.holdAt(play.centreOf(widget), frames); }
};

TEST_F(PuzzleTutorialTest, AFreshSaveIsTaughtTheArrowsTheJumpAndTheAltarStepByStep)
{
    openStage(LEVEL_ID_1, kTutorialPart);
    EXPECT_FALSE(runner()->parallaxOn) << "level 1's far planes move with the world";
    EXPECT_FALSE(rightArrowShown());
    EXPECT_FALSE(leftArrowShown());
    EXPECT_FALSE(form()->getUpBtn()->isVisible());

    // Her start lies on the first guide: the bars come in and she walks on by herself.
    ASSERT_TRUE(play.waitUntil([&] { return runner()->blackEdge.get() != nullptr; }, 10, "the letterbox"));
    EXPECT_FALSE(form()->isWinTouchEnabled());
    play.step(10);
    EXPECT_GT(heroine()->getBaseSpeed().x, 0);

    // The second guide stops her for a talk, after which only the right arrow comes, with a tap hint on it.
    ASSERT_TRUE(play.waitUntil([&] { return runner()->guideStep == 2; }, kFramesPerSecond * 3, "step 2"));
    EXPECT_EQ(heroine()->getBaseSpeed().x, 0);
    ASSERT_TRUE(tapThroughDialogue());
    ASSERT_TRUE(play.waitUntil([&] { return form()->isWinTouchEnabled(); }, kFramesPerSecond * 2, "input back"));
    EXPECT_TRUE(saved("haveShowHeiBianInPuzzleLevel1"));
    EXPECT_TRUE(rightArrowShown());
    EXPECT_FALSE(leftArrowShown());
    ASSERT_TRUE(runner()->touchHint.get());
    ASSERT_TRUE(play.waitUntil([&] { return runner()->blackEdge.get() == nullptr; }, kFramesPerSecond, "bars out"));

    // The right arrow takes the hint away and walks her to the third guide, which teaches the up button.
    play.holdAt(play.centreOf(form()->getArrowPicture(false, false)), 5);
    EXPECT_FALSE(runner()->touchHint.get());
    EXPECT_EQ(runner()->guideStep, 0);
    holdOn(form()->getArrowPicture(false, false), kFramesPerSecond * 2);
    ASSERT_TRUE(play.waitUntil([&] { return runner()->guideStep == 3; }, kFramesPerSecond * 2, "step 3"));
    ASSERT_TRUE(tapThroughDialogue());
    ASSERT_TRUE(play.waitUntil([&] { return form()->isWinTouchEnabled(); }, kFramesPerSecond * 2, "input back"));
    EXPECT_TRUE(form()->getUpBtn()->isVisible());
    EXPECT_TRUE(runner()->touchHint.get());
    EXPECT_FALSE(saved("haveShowUpBtnGuideInPuzzleLevel1"));

    // The up button jumps her over the pit with input off; the fourth guide gives both arrows back.
    play.tap(form()->getUpBtn());
    EXPECT_FALSE(runner()->touchHint.get());
    EXPECT_FALSE(form()->isWinTouchEnabled());
    ASSERT_TRUE(play.waitUntil([&] { return form()->isWinTouchEnabled(); }, kFramesPerSecond * 2, "step 4"));
    EXPECT_TRUE(saved("haveShowUpBtnGuideInPuzzleLevel1"));
    EXPECT_TRUE(leftArrowShown());
    EXPECT_EQ(heroine()->getRoleState(), PUZZLE_ROLE_PLAYING) << "the jump cleared the pit";

    // The last guide lights the altar, talks, and sends her on to it alone.
    holdOn(form()->getArrowPicture(false, false), kFramesPerSecond * 2);
    ASSERT_TRUE(play.waitUntil([&] { return runner()->guideStep == 11; }, kFramesPerSecond * 2, "step 11"));
    auto* altar = dynamic_cast<PassLevelJiTanObsControl*>(runner()->getObsInPickArr("jitan1"));
    ASSERT_TRUE(altar);
    EXPECT_TRUE(altar->isLit());
    ASSERT_TRUE(tapThroughDialogue());
    ASSERT_TRUE(play.waitUntil([] { return UIManager::instance()->findForm(WINDOW_ID_RESULT) != nullptr; },
        kFramesPerSecond * 10, "the result form"));
    EXPECT_TRUE(saved("haveGuideEndInPuzzleLevel1"));
    EXPECT_TRUE(saved("PuzzleHavePassGuideLevel_1"));
}

TEST_F(PuzzleTutorialTest, AReplayAfterThePassShowsEverythingAtOnceAndMeetsNoStep)
{
    for (const char* key : {"PuzzleHavePassGuideLevel_1", "haveShowHeiBianInPuzzleLevel1",
             "haveShowUpBtnGuideInPuzzleLevel1", "haveGuideEndInPuzzleLevel1"})
        store().setBoolForKey(key, true);
    openStage(LEVEL_ID_1, kTutorialPart);
    EXPECT_TRUE(rightArrowShown());
    EXPECT_TRUE(leftArrowShown());
    EXPECT_TRUE(form()->getUpBtn()->isVisible());
    play.step(10);
    EXPECT_FALSE(runner()->blackEdge.get());
    EXPECT_TRUE(form()->isWinTouchEnabled());

    // The end step still lights the altar and sends her on, without its talk.
    play.pressKey(engine::KeyCode::D);
    ASSERT_TRUE(play.waitUntil([&] { return at().x > 720; }, kFramesPerSecond * 3, "up to the pit"));
    play.pressKey(engine::KeyCode::W);
    play.releaseKey(engine::KeyCode::W);
    ASSERT_TRUE(play.waitUntil([&] { return !form()->isWinTouchEnabled(); }, kFramesPerSecond * 4, "the end step"));
    play.releaseKey(engine::KeyCode::D);
    EXPECT_TRUE(runner()->getDialogueManager()->getLines().empty());
    EXPECT_GT(heroine()->getBaseSpeed().x, 0);
}

} // namespace
