#include "MenuDialogSupport.h"
#include "ScreenLooksSupport.h"

#include "GUI/Menu/ScreenForm.h"

using namespace menutest;

namespace {

// The opening pictures, the first-run notice, the login, about, reward, unlock, tip, purchase and closing
// picture screens in each language, on the reference window, a wide and a tall one: what is on them lies
// inside the window, no two buttons cover each other, and a screenshot of each is written for a person to
// look at (see ScreenLooksSupport.h for where).
class MenuDialogLooksTest : public ScreenLooksTest {
protected:
    static constexpr int kSecond = 60;

    MenuDialogLooksTest()
        : ScreenLooksTest(dialogResources(), NestedButtons::MustNotOverlap, Opacity::Displayed)
    { }

    void start(bool firstRun, int platform = 0) { launch(std::make_unique<VersionedSdk>(sdk), platform, firstRun); }

    // Opens a form on the home form as its callers do, and lets it settle.
    void openOnHome(Form* dialog)
    {
        ASSERT_TRUE(dialog);
        form(WINDOW_ID_HOME)->addChild(dialog, 100);
        play.step(2 * kSecond);
    }
    void closeForm(WINDOW_ID id)
    {
        if (Form* open = form(id))
            open->removeFromParent();
        play.step();
    }
};

TEST_P(MenuDialogLooksTest, TheOpeningPicturesFitTheWindow)
{
    ASSERT_FALSE(dialogResources().empty());
    start(true);
    ASSERT_TRUE(play.waitUntil([&] { return form(WINDOW_ID_SCREEN) != nullptr; }, 15 * kSecond, "the pictures"));
    auto* opening = UIManager::instance()->findForm<ScreenForm>(WINDOW_ID_SCREEN);
    // The logo sets a first run's language back to the default; the texts are read as they are shown.
    engine::UserDefault::instance().setIntegerForKey("GameFontType", GetParam().language);
    play.step(5 * kSecond);
    look(WINDOW_ID_SCREEN, "opening_0");
    for (int picture = 1; picture <= ScreenForm::kIllustrations; ++picture) {
        play.tap(opening->getNextButton());
        play.step(5 * kSecond);
        look(WINDOW_ID_SCREEN, "opening_" + std::to_string(picture));
    }
}

TEST_P(MenuDialogLooksTest, TheSmallDialogsFitTheWindow)
{
    ASSERT_FALSE(dialogResources().empty());
    start(false, 7);
    ASSERT_NO_FATAL_FAILURE(reachHome());
    UIFactory* factory = UIFactory::instance();

    openOnHome(factory->showUninstallTipForm({}));
    look(WINDOW_ID_UNINSTALL_TIP, "notice");
    closeForm(WINDOW_ID_UNINSTALL_TIP);
    openOnHome(factory->showAboutForm());
    look(WINDOW_ID_ABOUT, "about");
    closeForm(WINDOW_ID_ABOUT);
    openOnHome(factory->showGetRewardShowForm("res/Select/jinbi.png", 1000));
    look(WINDOW_ID_GET_REWARD_SHOW, "reward");
    closeForm(WINDOW_ID_GET_REWARD_SHOW);
    openOnHome(factory->showUnlockLevelForm(LEVEL_ID_6, {}));
    look(WINDOW_ID_UNLOCK_LEVEL, "unlock");
    closeForm(WINDOW_ID_UNLOCK_LEVEL);
    openOnHome(factory->showLockLevelTipForm(LEVEL_ID_3));
    look(WINDOW_ID_LOCK_LEVEL_TIP, "locked");
    closeForm(WINDOW_ID_LOCK_LEVEL_TIP);
    openOnHome(factory->showPurchaseForm("revive3"));
    look(WINDOW_ID_PURCHASE, "purchase");
    closeForm(WINDOW_ID_PURCHASE);
    EntityMgr::instance()->pPlayer()->setCurrLevel(LEVEL_ID_7);
    openOnHome(factory->showPassForm());
    play.step(2 * kSecond);
    look(WINDOW_ID_PASS, "pass");
    closeForm(WINDOW_ID_PASS);
    openOnHome(factory->showLoginForm());
    look(WINDOW_ID_LOGIN, "login");
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndWindows, MenuDialogLooksTest,
    ::testing::Values(Look{0, 1136, 640}, Look{1, 1136, 640}, Look{2, 1136, 640}, Look{1, 2340, 1080},
        Look{2, 1280, 800}, Look{0, 1024, 768}),
    lookName);

} // namespace
