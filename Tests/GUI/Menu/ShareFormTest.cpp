/*
 * Opens the share form on top of the diary and follows a press of a share button to the platform
 * calls it causes. A press writes the card to the path the platform names, and only after a delay
 * is the file flushed and shared with the pressed target. The tests set that path first, press,
 * step the game past the delay and then read the recorded calls. They also cover closing during
 * the delay, failed writes and the buttons shown per platform.
 */
#include "HomeDialogsSupport.h"

#include "GUI/Menu/BooksForm.h"
#include "GUI/Menu/ShareForm.h"
#include "Render/Sprite.h"

#include <filesystem>

using namespace menutest;

namespace {

// The diary's cover is always there to share, so it opens the share form in these tests.
class ShareFormTest : public HomeDialogTest {
protected:
    // Gives null when the diary or the share form did not open, so callers assert the result
    // before they use it.
    ShareForm* openShare(int platform = 0)
    {
        startHome(platform);
        openFromHome<BooksForm>("Button_book", WINDOW_ID_BOOKS);
        Form* diary = form(WINDOW_ID_BOOKS);
        if (!diary)
            return nullptr;
        // The factory gives null while a share form is already open; a new form joins the tree as
        // a child of the diary.
        if (Form* share = UIFactory::instance()->showShareForm(diary))
            diary->addChild(share, BooksForm::kShareZOrder);
        play.step(kSecond / 2);
        return UIManager::instance()->findForm<ShareForm>(WINDOW_ID_SHARE);
    }
    // The number in the button's name is also the target in the recorded call: Button_2 leads to
    // "Share 2" and the path.
    void press(int target) { play.tap(in<engine::Button>(WINDOW_ID_SHARE, "Button_" + std::to_string(target))); }
};

TEST_F(ShareFormTest, AFirstPressWritesTheCardAndSharesItASecondLaterASecondSharesAtOnce)
{
    extra->capturePath = (play.saveDir() / "card.png").string();
    ShareForm* share = openShare();
    ASSERT_TRUE(share);
    EXPECT_FALSE(UIFactory::instance()->showShareForm(share)) << "one share form at a time";
    press(2);
    EXPECT_TRUE(std::filesystem::exists(extra->capturePath));
    // The card is already on disk here, but nothing is shared until the game has been stepped on.
    EXPECT_EQ(countExtra("Share"), 0);
    play.step(kSecond);
    EXPECT_TRUE(calledExtra("Flush " + extra->capturePath));
    EXPECT_TRUE(calledExtra("Share 2 " + extra->capturePath));
    play.step(kSecond / 2);
    press(1);
    EXPECT_TRUE(calledExtra("Share 1 " + extra->capturePath));
    // Two presses give two shares but one flush, since the second press uses the file already
    // handed over.
    EXPECT_EQ(countExtra("Flush"), 1) << "the file is written and handed over once";
    EXPECT_EQ(countExtra("Share"), 2);
}

TEST_F(ShareFormTest, ClosingBeforeTheFileIsHandedOverSharesNothing)
{
    extra->capturePath = (play.saveDir() / "card.png").string();
    ASSERT_TRUE(openShare());
    press(1);
    play.tap(in<engine::Button>(WINDOW_ID_SHARE, "Button_close"));
    // Two seconds is longer than the one second in which an open form shares, so a share still
    // pending would have shown up.
    play.step(2 * kSecond);
    EXPECT_FALSE(form(WINDOW_ID_SHARE));
    EXPECT_EQ(countExtra("Flush"), 0);
    EXPECT_EQ(countExtra("Share"), 0);
    EXPECT_TRUE(form(WINDOW_ID_BOOKS));
}

TEST_F(ShareFormTest, APressThatCouldNotWriteTheCardLetsALaterPressTryAgain)
{
    ShareForm* share = openShare();
    ASSERT_TRUE(share);
    press(1);
    play.step(2 * kSecond);
    EXPECT_EQ(countExtra("Share"), 0) << "the platform named no file";

    // The folder does not exist, so writing fails; the log line this causes is announced before
    // the press.
    extra->capturePath = (play.saveDir() / "no-such-folder" / "card.png").string();
    play.expectLog("card.png");
    press(1);
    play.step(2 * kSecond);
    EXPECT_EQ(countExtra("Share"), 0) << "the card could not be written";
    EXPECT_TRUE(share->getPicturePath().empty());

    extra->capturePath = (play.saveDir() / "card.png").string();
    // Target 0 was not pressed before, so a "Share 0" call can come only from this press.
    press(0);
    play.step(2 * kSecond);
    EXPECT_TRUE(calledExtra("Share 0 " + extra->capturePath));
}

// A platform number and whether Button_0 must be visible there.
struct Targets {
    int platform;
    bool first;

    // How a row reads in the test's name.
    friend void PrintTo(const Targets& t, std::ostream* out) { *out << "platform " << t.platform; }
};

class ShareTargetsTest : public ShareFormTest, public ::testing::WithParamInterface<Targets> { };

TEST_P(ShareTargetsTest, TheFirstTargetBelongsToTheFirstEditions)
{
    // The diary's share button is only on the sharing editions; the form itself is asked for here.
    ShareForm* share = openShare(GetParam().platform);
    ASSERT_TRUE(share);
    EXPECT_EQ(in<engine::Button>(WINDOW_ID_SHARE, "Button_0")->isVisible(), GetParam().first);
    EXPECT_TRUE(in<engine::Button>(WINDOW_ID_SHARE, "Button_1")->isVisible());
    EXPECT_TRUE(in<engine::Button>(WINDOW_ID_SHARE, "Button_2")->isVisible());
    // The code picture stands on the default platform's card only.
    EXPECT_EQ(share->getCard()->getChildrenCount(), GetParam().platform == 0 ? size_t{2} : size_t{1});
}

INSTANTIATE_TEST_SUITE_P(Platforms, ShareTargetsTest,
    ::testing::Values(Targets{0, true}, Targets{3, true}, Targets{7, false}, Targets{33, false}));

} // namespace
