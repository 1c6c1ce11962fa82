// The adventure form's input and its pause: one touch over both arrows, the keys, input switched off, and
// the pause that the result and revive dialogs and a won stage refuse.

#include "PuzzleStageSupport.h"

#include "GUI/Play/ResultForm.h"
#include "GUI/Puzzle/Obstacles/BaseObsControl.h"
#include "GUI/UIFactory.h"
#include "Input/EventDispatcher.h"
#include "Ui/Button.h"
#include "Ui/ImageView.h"

using namespace puzzletest;

namespace {

// The arrows' centres on a 640-high window, and a point of the arrow button between them.
constexpr engine::Vec2 kLeftArrow{92, 92};
constexpr engine::Vec2 kRightArrow{236, 92};
// Halfway in x, (92 + 236) / 2 = 164, but lower than both centres, so the finger is on the button
// and on neither arrow.
constexpr engine::Vec2 kBetweenArrows{164, 30};
constexpr engine::Vec2 kBesideArrows{24, 92};

// Drives the form with one finger. A touch is queued on the dispatcher and a step delivers it, so
// each helper does both and the test can look at the result at once.
class PuzzleGameFormTest : public PuzzleStageTest {
protected:
    void SetUp() override
    {
        PuzzleStageTest::SetUp();
        openStage();
        ASSERT_TRUE(heroine());
    }

    engine::EventDispatcher& input() { return engine::Director::instance().getEventDispatcher(); }
    // Signed: negative to the left, positive to the right.
    float walk() const { return heroine()->getBaseSpeed().x; }
    // Reads the pressed picture of that arrow, which is visible just while the arrow counts as
    // held.
    bool pressed(bool left) const { return form()->getArrowPicture(left, true)->isVisible(); }

    void touchDown(engine::Vec2 at)
    {
        input().queueTouchBegan(kFinger, at);
        play.step();
    }
    void touchMove(engine::Vec2 at)
    {
        input().queueTouchMoved(kFinger, at);
        play.step();
    }
    void touchUp(engine::Vec2 at)
    {
        input().queueTouchEnded(kFinger, at);
        play.step();
    }

    // Began, moved and ended must carry the same id to be taken as one touch.
    static constexpr int kFinger = 77;
};

TEST_F(PuzzleGameFormTest, ATouchBegunBesideTheArrowsIsIgnoredEvenWhenItSlidesOntoOne)
{
    touchDown(kBesideArrows);
    EXPECT_EQ(form()->getDirectionState(), ArrowHold::None);
    // The touch was refused where it began, so moving it onto an arrow later does not start a
    // walk.
    touchMove(kLeftArrow);
    EXPECT_EQ(walk(), 0);
    EXPECT_FALSE(pressed(true));
    touchUp(kLeftArrow);
    EXPECT_EQ(walk(), 0);
}

TEST_F(PuzzleGameFormTest, SlidingBetweenTheArrowsSwitchesAndSlidingOffReleasesUntilTheFingerComesBack)
{
    const float speed = heroine()->getZouSpeedx();
    touchDown(kLeftArrow);
    EXPECT_EQ(form()->getDirectionState(), ArrowHold::Left);
    EXPECT_EQ(walk(), -speed);
    EXPECT_TRUE(pressed(true));
    touchMove(kRightArrow);
    EXPECT_EQ(form()->getDirectionState(), ArrowHold::Right);
    EXPECT_EQ(walk(), speed);
    EXPECT_FALSE(pressed(true));
    EXPECT_TRUE(pressed(false));
    touchMove(kBetweenArrows);
    // SlidOff is kept apart from None: the finger is still down and still belongs to the arrows,
    // which is why moving back onto one starts the walk again. None comes with the release.
    EXPECT_EQ(form()->getDirectionState(), ArrowHold::SlidOff);
    EXPECT_EQ(walk(), heroine()->getInitBaseSpeed().x);
    EXPECT_FALSE(pressed(false));
    touchMove(kRightArrow);
    EXPECT_EQ(walk(), speed) << "back on an arrow, she walks again";
    touchUp(kRightArrow);
    EXPECT_EQ(form()->getDirectionState(), ArrowHold::None);
    EXPECT_EQ(walk(), heroine()->getInitBaseSpeed().x);
    EXPECT_FALSE(pressed(false));
}

TEST_F(PuzzleGameFormTest, WithInputOffTheArrowsTheUpButtonAndTheKeysDoNothingButPauseStillWorks)
{
    // An arrow is already held when input goes off, to show that the switch lets go of its picture
    // too.
    touchDown(kRightArrow);
    form()->setWinTouchEnabel(false);
    EXPECT_FALSE(pressed(false)) << "the held arrow shows its normal picture";
    EXPECT_TRUE(form()->getStopTouchLayer()->isVisible());
    touchUp(kRightArrow);
    // Ends the walk begun before the switch, so that the zero speed checked below speaks for the
    // new key and touches alone.
    heroine()->onUntouchLeftOrRight();

    play.pressKey(engine::KeyCode::D);
    play.step(5);
    play.releaseKey(engine::KeyCode::D);
    touchDown(kLeftArrow);
    touchUp(kLeftArrow);
    play.tap(form()->getUpBtn());
    EXPECT_EQ(walk(), 0);
    // The up button would show in her vertical speed.
    EXPECT_EQ(heroine()->getBaseSpeed().y, heroine()->getInitBaseSpeed().y);

    guitest::BroadcastCounter pause("Not_Pause_Game");
    play.tap("Button_pause");
    // The pause button still sends its broadcast, so a player can pause while the stage refuses
    // other input.
    EXPECT_EQ(pause.count, 1);
}

// Input stays off from her death until 2.5 s after the carry back; a walk key let go meanwhile is forgotten,
// and one still held when input is back walks her without a second press.
TEST_F(PuzzleGameFormTest, AWalkKeyStillHeldWhenTheReviveGivesInputBackWalksHer)
{
    Player* player = EntityMgr::instance()->pPlayer();
    // The dialog without the video revive, whose first item revive is free.
    player->setIsFirst(false);
    player->setReviveVideoRate(0);
    // Both rounds run on the same stage, so the first has to leave her alive and standing for the
    // second.
    for (bool heldThrough : {false, true}) {
        SCOPED_TRACE(heldThrough ? "held through" : "let go");
        runner()->roleDiedColImmediatelyObs(0.5f);
        ASSERT_TRUE(play.waitUntil(
            [] { return UIManager::instance()->findForm(WINDOW_ID_REVIVE); }, kFramesPerSecond * 2, "the dialog"));
        play.step(kFramesPerSecond / 2);
        play.pressKey(engine::KeyCode::D);
        play.step(5);
        // The key is down but must not move her yet; the form may act on it when input returns.
        EXPECT_EQ(walk(), 0) << "she lies dead";
        if (!heldThrough)
            play.releaseKey(engine::KeyCode::D);
        // Set in both rounds, so the second revive starts from the same value as the first.
        player->setGameRevive(1);
        play.tap("reviveBtn");
        ASSERT_TRUE(play.waitUntil([&] { return form()->isWinTouchEnabled(); }, kFramesPerSecond * 8, "input"));
        // Read after input is back, so the carry to the check point does not count as walking.
        const float x = at().x;
        play.step(10);
        if (heldThrough) {
            EXPECT_EQ(walk(), heroine()->getZouSpeedx());
            EXPECT_GT(at().x, x);
            // Released here so that the standing speed below holds for both rounds.
            play.releaseKey(engine::KeyCode::D);
            play.step();
        } else {
            EXPECT_EQ(at().x, x) << "she stands";
        }
        EXPECT_EQ(walk(), heroine()->getInitBaseSpeed().x);
    }
}

TEST_F(PuzzleGameFormTest, PauseStopsTheStageUntilItIsResumedAndIsRefusedOnceTheStageIsWon)
{
    // Posted directly, as the button would do it; the form answers by opening the dialog and
    // pausing itself and the world.
    engine::Notifications::instance().post("Not_Pause_Game");
    play.step();
    EXPECT_TRUE(UIManager::instance()->findForm(WINDOW_ID_PAUSE));
    EXPECT_TRUE(form()->isPaused());
    EXPECT_TRUE(runner()->getWorldHolder()->isPaused());
    engine::Notifications::instance().post("Not_Resume_Game");
    EXPECT_FALSE(form()->isPaused());
    EXPECT_FALSE(runner()->getWorldHolder()->isPaused());
    // The resume was posted without the dialog, so the dialog is taken away by hand. Left there,
    // it would be found by the checks below that no pause opened.
    UIManager::instance()->findForm(WINDOW_ID_PAUSE)->removeFromParent();

    EntityMgr::instance()->pPlayer()->setbGameWin(true);
    engine::Notifications::instance().post("Not_Pause_Game");
    EXPECT_FALSE(UIManager::instance()->findForm(WINDOW_ID_PAUSE));
    EXPECT_FALSE(form()->isPaused());
    // Cleared again so that the next refusal can come from the result form alone.
    EntityMgr::instance()->pPlayer()->setbGameWin(false);

    Form* result = UIFactory::instance()->showResultForm();
    ASSERT_TRUE(result);
    // showResultForm() hands the form back, and here the test puts it on the scene.
    SceneManager::instance()->getCurrScene()->addChild(result, 100);
    engine::Notifications::instance().post("Not_Pause_Game");
    EXPECT_FALSE(UIManager::instance()->findForm(WINDOW_ID_PAUSE)) << "no pause over the result form";
}

TEST_F(PuzzleGameFormTest, GivingUpFadesToGrayAndShowsTheLostResultAtTheEndOfTheTransition)
{
    // Starts as won on purpose: the flag is false at the end because giving up writes it, not
    // because it was never set.
    EntityMgr::instance()->pPlayer()->setbGameWin(true);
    engine::Notifications::instance().post("Not_Game_Result");
    // The gray comes within the broadcast, the result form at the end of the transition.
    EXPECT_TRUE(form()->getGrayLayer()->isVisible());
    EXPECT_FALSE(UIManager::instance()->findForm(WINDOW_ID_RESULT));
    ASSERT_TRUE(play.waitUntil([] { return UIManager::instance()->findForm(WINDOW_ID_RESULT) != nullptr; },
        kFramesPerSecond * 2, "the result form"));
    EXPECT_FALSE(EntityMgr::instance()->pPlayer()->getbGameWin());
    EXPECT_EQ(UIManager::instance()->findForm(WINDOW_ID_RESULT)->getLocalZOrder(), PuzzleGameForm::kLostResultZ);
    // One obstacle from the pick list stands for the rest.
    EXPECT_TRUE(runner()->getObsInPickArr("prop1")->getHaveShowResultForm()) << "the obstacles go silent";
}

TEST_F(PuzzleGameFormTest, ThePassStopsTheStageWaitsTwoSecondsForTheGrayAndShowsTheWonResultOverEverything)
{
    ASSERT_FALSE(form()->getGrayLayer()->isVisible());
    // With a speed of 200 she would move in any step the stage still took, so the unchanged
    // position below proves that it stopped.
    heroine()->setBaseSpeed({200, 0});
    form()->successGoToSelectLayer();
    EXPECT_FALSE(form()->isWinTouchEnabled());
    engine::Vec2 still = heroine()->getPosition();
    // Three frames short of two seconds; the four steps that follow end one frame past them, so
    // the gray must appear in between.
    play.step(kFramesPerSecond * 2 - 3);
    EXPECT_FALSE(form()->getGrayLayer()->isVisible()) << "the gray waits two seconds";
    EXPECT_EQ(heroine()->getPosition(), still) << "the stage no longer steps";
    play.step(4);
    EXPECT_TRUE(form()->getGrayLayer()->isVisible());
    EXPECT_FALSE(UIManager::instance()->findForm(WINDOW_ID_RESULT));
    ASSERT_TRUE(play.waitUntil([] { return UIManager::instance()->findForm(WINDOW_ID_RESULT) != nullptr; },
        kFramesPerSecond * 2, "the result form"));
    EXPECT_TRUE(EntityMgr::instance()->pPlayer()->getbGameWin());
    // The won result is placed at kDialogZ, the lost one at kLostResultZ.
    EXPECT_EQ(UIManager::instance()->findForm(WINDOW_ID_RESULT)->getLocalZOrder(), PuzzleGameForm::kDialogZ);
    // The default is false, so a true answer means that the pass was stored.
    EXPECT_TRUE(SaveManager::instance()->GetDataBoolForKey("PuzzleHavePassGuideLevel_9", false));
    EXPECT_TRUE(runner()->getObsInPickArr("prop1")->getHaveShowResultForm()) << "the obstacles go silent";
}

TEST_F(PuzzleGameFormTest, ARestartTakesTheFormAwayAndStartsTheRunAgainAtPartOne)
{
    Player* player = EntityMgr::instance()->pPlayer();
    engine::WeakPtr<PuzzleGameForm> old(form());
    engine::Notifications::instance().post("Not_again_Game");
    // Checked without a step in between: if the old form left a frame later, the new one could not
    // take its window.
    EXPECT_FALSE(old.get()) << "the old form is gone within the broadcast, so window 9 is free";
    EXPECT_EQ(player->getCurrLevelPart(), LEVEL_PART_FIRST);
    // form() looks the window up again and now returns the new form, while the weak pointer still
    // stands for the old one.
    PuzzleGameForm* next = form();
    ASSERT_TRUE(next) << "a new form took window 9";
    EXPECT_EQ(next->getParent(), SceneManager::instance()->getCurrScene());
    ASSERT_TRUE(play.waitUntil([&] { return next->hasStarted(); }, kFramesPerSecond * 4, "the new run"));
    EXPECT_EQ(next->getLevelPart(), LEVEL_PART_FIRST);
}

} // namespace

namespace {

// Opens no stage by itself, so the test holds the form from its very beginning.
class PuzzleGameFormPartTest : public PuzzleStageTest { };

TEST_F(PuzzleGameFormPartTest, ThePartSwitchWaitsForTheGrayTransitionAndOpensANewFormOnThatPart)
{
    openStage();
    engine::WeakPtr<PuzzleGameForm> old(form());
    // Input goes off and the gray comes on within the call, but the old form stays until its
    // transition is over. The player's part number is checked after that, together with the new
    // form.
    form()->goToNextPart(1);
    EXPECT_FALSE(form()->isWinTouchEnabled());
    EXPECT_TRUE(form()->getGrayLayer()->isVisible());
    play.step(10);
    EXPECT_EQ(form(), old.get()) << "the old form plays its transition first";
    // The old form is watched through the weak pointer, since form() returns whichever form holds
    // the window.
    ASSERT_TRUE(play.waitUntil([&] { return !old.get(); }, kFramesPerSecond * 2, "the old form leaves"));
    EXPECT_EQ(EntityMgr::instance()->pPlayer()->getCurrLevelPart(), 1);
    ASSERT_TRUE(form());
    EXPECT_EQ(form()->getLevelPart(), 1);
    ASSERT_TRUE(play.waitUntil([&] { return form()->hasStarted(); }, kFramesPerSecond * 4, "the new part starts"));
    EXPECT_EQ(heroine()->getPosition(), engine::Vec2(100, 360));
}

} // namespace
