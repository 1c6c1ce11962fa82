#include "HomeDialogsSupport.h"
#include "ScreenLooksSupport.h"

#include "Data/SaveManager.h"
#include "Entity/PlayerSaveKeys.h"
#include "GUI/Menu/BooksForm.h"
#include "GUI/Menu/ShareForm.h"
#include "GUI/Menu/StoryForm.h"
#include "Ui/PageView.h"

using namespace menutest;

namespace {

// Every screen opened from the home screen, in each language, on the reference window and on a wide one:
// the buttons and texts on it lie inside the window and no two buttons cover each other. A screenshot of
// each is written for a person to look at (QUILLMAR_SHOTS names the folder).
class HomeDialogsScreensTest : public ScreenLooksTest {
protected:
    HomeDialogsScreensTest()
        : ScreenLooksTest(QUILLMAR_TEST_RESOURCES, NestedButtons::MayOverlap, Opacity::Own, ScrollContent::Clipped)
    { }

    void SetUp() override
    {
        extra->capturePath = (play.saveDir() / "card.png").string();
        ASSERT_NO_FATAL_FAILURE(launch(std::make_unique<DialogSdk>(sdk, extra)));
        ASSERT_NO_FATAL_FAILURE(reachHome());
        play.step(60);
    }

    // Opens a screen by its home button, looks at it, and takes it away again.
    void lookFromHome(const char* button, WINDOW_ID id, const std::string& screen)
    {
        play.tap(findWidget<engine::Button>(form(WINDOW_ID_HOME), button));
        play.step(60);
        look(id, screen);
        if (Form* f = form(id))
            f->removeFromParent();
        play.step();
    }

    std::shared_ptr<DialogSdk::Extra> extra = std::make_shared<DialogSdk::Extra>();
};

TEST_P(HomeDialogsScreensTest, EveryScreenOfTheHomeButtonsFitsTheWindow)
{
    Player* p = player();
    p->setSignInDays(4);
    p->setReceivedDays(2);
    lookFromHome("Button_signin", WINDOW_ID_SIGN_IN, "signin");
    lookFromHome("Button_setup", WINDOW_ID_SETUP, "setup");

    p->addTotalGameGold(2400);
    p->setNowVideoCount(9);
    lookFromHome("Button_Store", WINDOW_ID_STORE, "store");
    lookFromHome("Button_chengjiu", WINDOW_ID_ACHIEVE, "achieve");

    // The third chapter is open, the others locked.
    p->setCurrLevel(LEVEL_ID_3);
    p->setCurrLevelType(LEVEL_TYPE_DISPEL);
    p->initCurrData();
    p->addCurrProp(0, 1);
    p->saveCurrLevelTypeProp();
    play.tap(findWidget<engine::Button>(form(WINDOW_ID_HOME), "Button_Story"));
    play.step(60);
    look(WINDOW_ID_STORY, "story_locked");
    auto* story = UIManager::instance()->findForm<StoryForm>(WINDOW_ID_STORY);
    for (int turn = 0; turn < 2; ++turn) {
        play.tap(findWidget<engine::Button>(story, "Button_right"));
        play.step(40);
    }
    look(WINDOW_ID_STORY, "story_open");
    play.tap(findWidget<engine::Button>(story, "Button_share"));
    play.step(60);
    look(WINDOW_ID_SHARE, "share");
    story->removeFromParent();
    play.step();

    SaveManager::instance()->SaveDataIntegerForKey(PlayerSaveKeys::typeChips(LEVEL_TYPE_PUZZLE), 0b111);
    play.tap(findWidget<engine::Button>(form(WINDOW_ID_HOME), "Button_book"));
    play.step(60);
    look(WINDOW_ID_BOOKS, "diary_page");
    auto* diary = UIManager::instance()->findForm<BooksForm>(WINDOW_ID_BOOKS);
    diary->getPageView()->setCurrentPageIndex(5);
    play.step(2);
    look(WINDOW_ID_BOOKS, "diary_locked");
    diary->getPageView()->setCurrentPageIndex(23);
    play.step(2);
    look(WINDOW_ID_BOOKS, "diary_back");
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndWindows, HomeDialogsScreensTest,
    ::testing::Values(Look{0, 1136, 640}, Look{1, 1136, 640}, Look{2, 1136, 640}, Look{0, 2340, 1080},
        Look{1, 2340, 1080}, Look{2, 2340, 1080}),
    lookName);

} // namespace
