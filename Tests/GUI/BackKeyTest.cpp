/*
 * Drives the running game through its back key and through the move to the background, and watches
 * the exit confirmation, the logout call and the pause broadcast. Leaving takes two steps: a yes
 * calls the platform's logout, and the game ends when the platform reports success. The tests
 * start from reachHome() and use back() as one full key stroke.
 */
#include "GameTestSupport.h"

#include "GUI/MenuScenes.h"
#include "Ui/Text.h"

using namespace guitest;

namespace {

class BackKeyTest : public GameTest {
protected:
    // The flags are stored and flushed before start(), so the game finds them when it comes up.
    // The home scene has ten seconds of frames to appear.
    void reachHome(int platform = 0)
    {
        store().setBoolForKey("Screen", true);
        // The notice of the very first run is behind this player too: its button is no part of these tests.
        store().setBoolForKey("haveShowUninstallTip", true);
        store().flush();
        start(platform);
        play.waitUntil([&] { return sceneId() == SCENE_HOME; }, kFramesPerSecond * 10, "the home scene");
        play.step();
    }

    // Both halves are needed, since the game acts on the release.
    void back()
    {
        play.pressKey(engine::KeyCode::Back);
        play.releaseKey(engine::KeyCode::Back);
    }
};

TEST_F(BackKeyTest, TheBackKeyAsksFirstAndTheConfirmationEndsTheGame)
{
    reachHome();
    back();
    Form* box = form(WINDOW_ID_MESSAGE_EXIT);
    ASSERT_TRUE(box) << "the back key opens the exit confirmation";
    auto* words = findWidget<engine::Text>(box, "Text_words");
    ASSERT_TRUE(words);
    EXPECT_EQ(words->getString(), "要合上书本，离开游戏吗？");
    EXPECT_FALSE(calledSdk("Logout")) << "nothing leaves before the player says so";

    play.tap(findWidget<engine::Node>(box, "Button_yes"));
    EXPECT_TRUE(calledSdk("Logout"));
    EXPECT_FALSE(form(WINDOW_ID_MESSAGE_EXIT));
    EXPECT_FALSE(engine::Director::instance().isEnding()) << "only the platform's answer ends the game";
    // The test gives the platform's answer itself; until then the game must keep running.
    SDKMgr::instance()->LogoutCallback(ESDKSate_Success);
    EXPECT_TRUE(engine::Director::instance().isEnding());
}

TEST_F(BackKeyTest, TheBackKeyClosesAnOpenConfirmationWithoutAnswering)
{
    reachHome();
    back();
    ASSERT_TRUE(form(WINDOW_ID_MESSAGE_EXIT));
    back();
    EXPECT_FALSE(form(WINDOW_ID_MESSAGE_EXIT));
    EXPECT_FALSE(calledSdk("Logout"));
    // Checks the screen as well as the list of forms, as a form could be forgotten but still
    // drawn.
    EXPECT_FALSE(play.find("Button_yes")) << "the box is gone from the screen";
}

TEST_F(BackKeyTest, TheNoButtonKeepsTheGameGoing)
{
    reachHome();
    back();
    play.tap("Button_no");
    EXPECT_FALSE(form(WINDOW_ID_MESSAGE_EXIT));
    EXPECT_FALSE(calledSdk("Logout"));
}

TEST_F(BackKeyTest, PlatformsThatAskThemselvesLogOutAtOnce)
{
    // On platform 5 the logout is called with no box of the game's own in front of it.
    reachHome(5);
    back();
    EXPECT_FALSE(form(WINDOW_ID_MESSAGE_EXIT));
    EXPECT_TRUE(calledSdk("Logout"));
}

TEST_F(BackKeyTest, OnlyTheBackKeyAndOnlyItsReleaseCount)
{
    reachHome();
    play.pressKey(engine::KeyCode::Back);
    EXPECT_FALSE(form(WINDOW_ID_MESSAGE_EXIT)) << "a press alone does nothing";
    play.releaseKey(engine::KeyCode::Back);
    ASSERT_TRUE(form(WINDOW_ID_MESSAGE_EXIT)) << "the release opens it";
    // If another key counted, A would close the box and the following back would open it again, so
    // the last check would fail.
    play.pressKey(engine::KeyCode::A);
    play.releaseKey(engine::KeyCode::A);
    back();
    EXPECT_FALSE(form(WINDOW_ID_MESSAGE_EXIT)) << "the second back closed the first box, A did nothing";
}

TEST_F(BackKeyTest, InAStageTheBackKeyPausesItBeforeAsking)
{
    reachHome();
    SceneManager::instance()->onStatusChanged(SCENE_PLAY);
    play.step();
    ASSERT_EQ(sceneId(), SCENE_PLAY);
    // Created once the stage is up, so that it counts only what the back key causes.
    BroadcastCounter pause("Not_Pause_Game");
    back();
    EXPECT_EQ(pause.count, 1);
    EXPECT_TRUE(form(WINDOW_ID_MESSAGE_EXIT));
    back();
    EXPECT_EQ(pause.count, 1) << "closing the box does not pause again";
}

TEST_F(BackKeyTest, OutsideAStageTheBackKeyDoesNotPause)
{
    reachHome();
    BroadcastCounter pause("Not_Pause_Game");
    back();
    EXPECT_EQ(pause.count, 0);
}

TEST_F(BackKeyTest, TheBackgroundPausesOnceAndComingBackDoesNotResume)
{
    reachHome();
    BroadcastCounter pause("Not_Pause_Game");
    BroadcastCounter resume("Not_Resume_Game");
    play.background();
    EXPECT_EQ(pause.count, 1);
    EXPECT_FALSE(engine::Director::instance().isAnimating());
    // Drawing starts again, but no resume is broadcast, so whatever was paused stays paused.
    play.foreground();
    EXPECT_TRUE(engine::Director::instance().isAnimating());
    EXPECT_EQ(pause.count, 1);
    EXPECT_EQ(resume.count, 0);
}

} // namespace
