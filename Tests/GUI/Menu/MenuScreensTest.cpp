#include "ScreenLooksSupport.h"

#include "GUI/Menu/ReviveForm.h"
#include "GUI/Menu/SelectForm.h"
#include "GUI/Play/PauseForm.h"
#include "GUI/Play/ResultForm.h"
#include "Ui/Button.h"
#include "Ui/ImageView.h"
#include "Ui/Text.h"

#include <sstream>

using namespace menutest;

namespace {

// Every screen of the main road in each language, on the reference window and on a wide and a tall one:
// the buttons and texts on it lie inside the window and no two buttons cover each other. A screenshot of
// each is written for a person to look at (see ScreenLooksSupport.h for where). Nodes fading away (the side
// cards of a chosen level leave the ring at half opacity) are not read.
class MenuScreensTest : public ScreenLooksTest {
protected:
    MenuScreensTest()
        : ScreenLooksTest(QUILLMAR_TEST_RESOURCES, NestedButtons::MayOverlap)
    { }

    void SetUp() override
    {
        engine::UserDefault::instance().setIntegerForKey("GameProp", 3);
        ASSERT_NO_FATAL_FAILURE(launch(std::make_unique<AnsweringSdk>(sdk)));
        ASSERT_NO_FATAL_FAILURE(reachHome());
        play.step(60);
    }

    void openOnStage(Form* dialog, int zOrder)
    {
        ASSERT_TRUE(dialog);
        SceneManager::instance()->getCurrScene()->addChild(dialog, zOrder);
        play.step(90);
    }
};

TEST_P(MenuScreensTest, EveryScreenOfTheMainRoadFitsTheWindow)
{
    player()->setNowVideoCount(12);
    if (Form* home = UIManager::instance()->findForm(WINDOW_ID_HOME))
        if (auto* count = findWidget<engine::Text>(home, "Text_count"))
            count->setString("12");
    look(WINDOW_ID_HOME, "home");

    play.tap("Button_start");
    play.step(60);
    look(WINDOW_ID_SELECT, "select");
    auto* select = UIManager::instance()->findForm<SelectForm>(WINDOW_ID_SELECT);
    // The next level needs props: its card shows the lock and the count of props it asks for.
    play.dragFrom({engine::Director::instance().getWinSize().width / 2, 40}, {-300, 0}, 12);
    play.step(60);
    look(WINDOW_ID_SELECT, "select_next");
    play.dragFrom({engine::Director::instance().getWinSize().width / 2, 40}, {300, 0}, 12);
    play.step(60);
    play.tap(select->card(SelectForm::UI_LEVEL_CURRENT).widget);
    play.step(150);
    look(WINDOW_ID_SELECT, "select_types");

    player()->setCurrLevelType(LEVEL_TYPE_PUZZLE);
    SceneManager::instance()->onStatusChanged(SCENE_PLAY);
    play.step(40);
    look(WINDOW_ID_LOAD, "load");
    UIManager::instance()->findForm(WINDOW_ID_LOAD)->removeFromParent();
    play.step();

    openOnStage(UIFactory::instance()->showPauseForm(), 1000);
    look(WINDOW_ID_PAUSE, "pause");
    UIManager::instance()->findForm(WINDOW_ID_PAUSE)->removeFromParent();

    player()->setGameRevive(3);
    openOnStage(UIFactory::instance()->showReviveForm(), 100);
    look(WINDOW_ID_REVIVE, "revive");
    UIManager::instance()->findForm(WINDOW_ID_REVIVE)->removeFromParent();
    player()->setIsFirst(true);
    openOnStage(UIFactory::instance()->showReviveForm(), 100);
    look(WINDOW_ID_REVIVE, "revive_video");
    UIManager::instance()->findForm(WINDOW_ID_REVIVE)->removeFromParent();

    player()->addCurrGold(1250);
    player()->addCurrProp(0, 1);
    player()->setbGameWin(true);
    openOnStage(UIFactory::instance()->showResultForm(), 1000);
    play.step(120);
    look(WINDOW_ID_RESULT, "result");
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndWindows, MenuScreensTest,
    ::testing::Values(
        Look{0, 1136, 640}, Look{1, 1136, 640}, Look{2, 1136, 640}, Look{1, 1600, 720}, Look{2, 1024, 768}),
    lookName);

} // namespace
