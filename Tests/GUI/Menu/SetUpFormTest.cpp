/*
 * Opens the settings dialog from the home screen by its button and checks what taps change there:
 * the sound switch, the chip found through the version text, the language list and the account
 * change. Each test starts the game at home, opens the dialog and taps widgets looked up by form
 * id and name. It then compares the dialog with the state behind it in the sound manager, the
 * player, the store or the recorded platform calls. Closing and account changes take time, so the
 * game is stepped before a test looks at which forms remain.
 */
#include "HomeDialogsSupport.h"

#include "GUI/Menu/HomeForm.h"
#include "GUI/Menu/SetUpForm.h"
#include "Ui/ListView.h"

using namespace menutest;

namespace {

class SetUpFormTest : public HomeDialogTest {
protected:
    SetUpForm* openSettings() { return openFromHome<SetUpForm>("Button_setup", WINDOW_ID_SETUP); }
    // The lookup runs at each call, so after a reopening it finds the button of the form that is
    // open now.
    engine::Button* button(const char* name) const { return in<engine::Button>(WINDOW_ID_SETUP, name); }
    void close()
    {
        // The form outlives the tap while its hide animation runs, so a test that opens the dialog
        // again has to wait for it to go.
        play.tap(button("Button_exit"));
        play.waitUntil([&] { return form(WINDOW_ID_SETUP) == nullptr; }, 2 * kSecond, "the settings to close");
    }
};

TEST_F(SetUpFormTest, TheSoundSwitchShowsTheStateAndSwapsItsButtons)
{
    startHome();
    // Switched off before the dialog opens, so the buttons have to take their first state from the
    // sound manager.
    SoundManage::instance()->setSoundOn(false);
    ASSERT_TRUE(openSettings());
    EXPECT_FALSE(button("Button_sound_on")->isVisible());
    ASSERT_TRUE(button("Button_sound_off")->isVisible());
    play.tap(button("Button_sound_off"));
    EXPECT_TRUE(SoundManage::instance()->isSoundOn());
    EXPECT_TRUE(button("Button_sound_on")->isVisible());
    EXPECT_FALSE(button("Button_sound_off")->isVisible());
    play.tap(button("Button_sound_on"));
    EXPECT_FALSE(SoundManage::instance()->isSoundOn());
    EXPECT_TRUE(button("Button_sound_off")->isVisible());
}

TEST_F(SetUpFormTest, FiveTapsOnTheVersionWithinOneOpeningFindTheChip)
{
    startHome();
    ASSERT_TRUE(openSettings());
    EXPECT_EQ(textOf(WINDOW_ID_SETUP, "Text_version"), "v 2.4");
    auto* version = in<engine::Text>(WINDOW_ID_SETUP, "Text_version");
    // Four taps are one short of the five needed. If the count lasted beyond the closing, the
    // first tap of the next opening would make 4 + 1 = 5 and give the chip too early.
    for (int tap = 0; tap < 4; ++tap)
        play.tap(version);
    close();
    ASSERT_TRUE(openSettings());
    // The text tapped before belonged to the closed form, so the pointer is fetched again from the
    // new one.
    version = in<engine::Text>(WINDOW_ID_SETUP, "Text_version");
    for (int tap = 0; tap < 4; ++tap)
        play.tap(version);
    EXPECT_FALSE(player()->getVersionChip()) << "taps of an earlier opening do not count";
    play.tap(version);
    EXPECT_TRUE(player()->getVersionChip());
    EXPECT_TRUE(store().getBoolForKey("chipTip", false));
    // Five more taps would fill the count once more, but it must still read 0 now that the player
    // has the chip.
    for (int tap = 0; tap < 5; ++tap)
        play.tap(version);
    EXPECT_EQ(UIManager::instance()->findForm<SetUpForm>(WINDOW_ID_SETUP)->getVersionTaps(), 0)
        << "an owned chip counts no taps";
}

TEST_F(SetUpFormTest, ClosingPlaysTheHideAnimationThenTheFormGoes)
{
    startHome();
    ASSERT_TRUE(openSettings());
    play.tap(button("Button_exit"));
    EXPECT_TRUE(form(WINDOW_ID_SETUP)) << "the form stays while it hides";
    play.step(kSecond);
    EXPECT_FALSE(form(WINDOW_ID_SETUP));
    EXPECT_TRUE(form(WINDOW_ID_HOME));
}

// A platform number and the languages its list must offer, in row order: 0 Chinese, 1 English, 2
// Korean.
struct Languages {
    int platform;
    std::vector<int> rows;

    // How a row reads in the test's name.
    friend void PrintTo(const Languages& l, std::ostream* out) { *out << "platform " << l.platform; }
};

class SetUpLanguageTest : public SetUpFormTest, public ::testing::WithParamInterface<Languages> { };

TEST_P(SetUpLanguageTest, TheListHoldsTheEditionsLanguagesAndItsPanelStaysHidden)
{
    if (GetParam().platform == EPlatfrom_AccountLogin)
        startHomeLoggedIn();
    else
        startHome(GetParam().platform);
    SetUpForm* setUp = openSettings();
    ASSERT_TRUE(setUp);
    EXPECT_FALSE(in<engine::Node>(WINDOW_ID_SETUP, "Image_language_bk")->isVisible());
    // Comparing whole vectors checks the order and the number of rows as well: platform 33 must
    // give exactly {1}, so a second row would fail.
    std::vector<int> rows;
    for (engine::Widget* item : setUp->getLanguageList()->getItems())
        rows.push_back(dynamic_cast<FontNode*>(item)->getLanguage());
    EXPECT_EQ(rows, GetParam().rows);
    EXPECT_EQ(button("Button_Account")->isVisible(), GetParam().platform == EPlatfrom_AccountLogin);
}

INSTANTIATE_TEST_SUITE_P(Platforms, SetUpLanguageTest,
    ::testing::Values(Languages{0, {0, 1, 2}}, Languages{33, {1}}, Languages{36, {2}}, Languages{4, {0, 1, 2}}));

TEST_F(SetUpFormTest, SelectingALanguageRowSetsItsLanguageAndHidesTheList)
{
    startHome();
    SetUpForm* setUp = openSettings();
    ASSERT_TRUE(setUp);
    engine::ListView* list = setUp->getLanguageList();
    guitest::BroadcastCounter changed("Not_FontType_Change");
    // The panel is hidden for players; the list is reached as the language field would show it.
    list->setVisible(true);
    // A node under a hidden parent is not shown, so the panel has to be made visible along with
    // the list before a row can be tapped.
    list->getParent()->setVisible(true);
    play.step();
    // The default platform lists 0, 1, 2, so the row at index 1 is English.
    play.tap(list->getItem(1));
    EXPECT_EQ(player()->getGameFontType(), FONT_TYPE_ENGLISH);
    EXPECT_EQ(changed.count, 1);
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(textOf(WINDOW_ID_SETUP, "Text_sound"), "Sound") << "the form speaks the new language";

    // Choosing a row hid the list, so it is shown again before the same row can take a second tap.
    list->setVisible(true);
    play.step();
    play.tap(list->getItem(1));
    EXPECT_EQ(changed.count, 1) << "the current language changes nothing";
    EXPECT_FALSE(list->isVisible());
}

// The player goes only when the platform has changed the account: a refused change leaves the home screen
// working, and an accepted one hands over to the login form without leaving anything blocked.
TEST_F(SetUpFormTest, ARefusedAccountChangeKeepsThePlayerAndTheHomeScreen)
{
    startHomeLoggedIn();
    ASSERT_TRUE(SDKMgr::instance()->getIsLogin());
    // Set before the button is tapped, so that the platform refuses the change when it is asked.
    extra->accountChanges = false;
    // Kept to compare identity later: the very same player object must remain, not a new one put
    // in its place.
    Player* before = player();
    ASSERT_TRUE(before);
    ASSERT_TRUE(openSettings());
    play.tap(button("Button_Account"));
    play.step(2 * kSecond);
    EXPECT_TRUE(calledExtra("ChangeAccount"));
    EXPECT_EQ(player(), before);
    EXPECT_TRUE(form(WINDOW_ID_HOME));
    EXPECT_FALSE(form(WINDOW_ID_WAITING));
    EXPECT_TRUE(button("Button_Account")->isTouchEnabled()) << "the player may try again";
    close();
    // Going on to the level selection shows that the home screen still takes touches after the
    // refusal.
    play.tap(findWidget<engine::Button>(form(WINDOW_ID_HOME), "Button_start"));
    play.step();
    EXPECT_EQ(sceneId(), SCENE_SELECT);
}

TEST_F(SetUpFormTest, AnAcceptedAccountChangeHandsTheScreenToTheLoginForm)
{
    startHomeLoggedIn();
    ASSERT_TRUE(openSettings());
    play.tap(button("Button_Account"));
    play.step(2 * kSecond);
    EXPECT_FALSE(player()) << "the old account's player is gone";
    EXPECT_FALSE(form(WINDOW_ID_WAITING));
    ASSERT_TRUE(form(WINDOW_ID_LOGIN));
    EXPECT_FALSE(form(WINDOW_ID_HOME)) << "the login form replaces the home screen";
    EXPECT_FALSE(form(WINDOW_ID_SETUP));
}

} // namespace
