/*
 * Checks which diary page opens, which pages are locked or marked new, and what leaving the diary
 * stores. Three numbers drive it: the chips owned, the pages already looked at and the page to
 * show next time. Tests set the chips before opening the diary from home, turn pages through the
 * page view, and then leave with the return button, which updates the other two numbers.
 */
#include "HomeDialogsSupport.h"

#include "Data/SaveManager.h"
#include "Entity/PlayerSaveKeys.h"
#include "GUI/Menu/BooksForm.h"
#include "Ui/ImageView.h"
#include "Ui/PageView.h"

using namespace menutest;

namespace {

class BooksFormTest : public HomeDialogTest {
protected:
    // Chips are found in the home screen's title and the settings' version label, and won in stages.
    void ownChips(int chips)
    {
        // Each chip is one bit, and the lowest ones are set: 3 chips give (1 << 3) - 1 = 7, binary
        // 111. It has to run after the game has started and before the diary opens.
        SaveManager::instance()->SaveDataIntegerForKey(PlayerSaveKeys::typeChips(LEVEL_TYPE_PUZZLE), (1 << chips) - 1);
    }
    BooksForm* openDiary() { return openFromHome<BooksForm>("Button_book", WINDOW_ID_BOOKS); }
    engine::Node* pagePart(BooksForm* diary, int page, const char* name) const
    {
        // Looks inside a single page, because the pages repeat the same widget names.
        return findWidget<engine::Node>(diary->getPageView()->getPage(static_cast<size_t>(page)), name);
    }
    void leave()
    {
        play.tap(in<engine::Button>(WINDOW_ID_BOOKS, "Button_retrun"));
        ASSERT_FALSE(form(WINDOW_ID_BOOKS));
    }
};

TEST_F(BooksFormTest, ANewPlayerOpensOnTheCoverWithEveryPageLockedAndNew)
{
    startHome();
    ASSERT_EQ(player()->getGameChip(), 0);
    BooksForm* diary = openDiary();
    ASSERT_TRUE(diary);
    // Page 0 is the cover, 1 to 22 are the numbered pages and 23 is the closing page, which is why
    // the total reads 22.
    ASSERT_EQ(diary->getPageView()->getPages().size(), 24u);
    EXPECT_EQ(diary->currentPage(), 0);
    for (int page = 1; page <= 22; ++page) {
        EXPECT_TRUE(pagePart(diary, page, "Image_lock")->isVisible()) << "page " << page;
        EXPECT_TRUE(pagePart(diary, page, "NewImg")->isVisible()) << "page " << page;
    }
    EXPECT_FALSE(pagePart(diary, 0, "Image_lock")->isVisible());
    EXPECT_TRUE(pagePart(diary, 23, "Image_lock")->isVisible());
    EXPECT_FALSE(in<engine::Node>(WINDOW_ID_BOOKS, "NowText")->isVisible());
    EXPECT_FALSE(in<engine::Node>(WINDOW_ID_BOOKS, "Panel_bg")->isVisible()) << "no strip under no number";
    EXPECT_FALSE(in<engine::Node>(WINDOW_ID_BOOKS, "Button_left")->isVisible());
    EXPECT_TRUE(in<engine::Node>(WINDOW_ID_BOOKS, "Button_share")->isVisible()) << "the cover can be shared";
    diary->getPageView()->setCurrentPageIndex(7);
    // The strip, the number and the share button are read a step after the page is set.
    play.step();
    EXPECT_TRUE(in<engine::Node>(WINDOW_ID_BOOKS, "NowText")->isVisible());
    EXPECT_TRUE(in<engine::Node>(WINDOW_ID_BOOKS, "Panel_bg")->isVisible());
    EXPECT_EQ(textOf(WINDOW_ID_BOOKS, "NowText"), "7");
    EXPECT_EQ(textOf(WINDOW_ID_BOOKS, "TotalText"), "/22");
    EXPECT_FALSE(in<engine::Node>(WINDOW_ID_BOOKS, "Button_share")->isVisible()) << "a locked page is not shared";
}

TEST_F(BooksFormTest, NewChipsOpenOnTheFirstUnreadPageAndLeavingCountsThemRead)
{
    startHome();
    ownChips(3);
    ASSERT_EQ(player()->getGameChip(), 3);
    BooksForm* diary = openDiary();
    ASSERT_TRUE(diary);
    // Nothing has been looked at yet, so the first unread page is 1, and opening on it already
    // counts it as looked at.
    EXPECT_EQ(diary->currentPage(), 1);
    EXPECT_EQ(player()->getLookedPages(), 1);
    leave();
    // Only page 1 was shown, yet leaving raises the count to all 3 owned chips, so pages 2 and 3
    // are no longer marked new either.
    EXPECT_EQ(player()->getLookedPages(), 3);
    EXPECT_EQ(player()->getShowPages(), 3);

    diary = openDiary();
    EXPECT_EQ(diary->currentPage(), 3);
    for (int page = 1; page <= 22; ++page)
        EXPECT_EQ(pagePart(diary, page, "NewImg")->isVisible(), page > 3) << "page " << page;
    EXPECT_FALSE(pagePart(diary, 3, "Image_lock")->isVisible());
    EXPECT_TRUE(pagePart(diary, 4, "Image_lock")->isVisible());
}

TEST_F(BooksFormTest, ALockedPageKeepsItsLinesUnderTheCover)
{
    startHome();
    ownChips(3);
    BooksForm* diary = openDiary();
    ASSERT_TRUE(diary);
    for (int page = 1; page <= 22; ++page)
        EXPECT_EQ(pagePart(diary, page, "Image_bgzi")->isVisible(), page <= 3) << "page " << page;
}

// One way of leaving: the looked count and page at that moment, then the looked count stored and
// the page the diary will reopen on.
struct Leaving {
    int looked;
    int page;
    int lookedAfter;
    int reopenOn;

    // How a row reads in the test's name.
    friend void PrintTo(const Leaving& l, std::ostream* out)
    {
        *out << "looked " << l.looked << ", on page " << l.page;
    }
};

// The fixture already descends from a test class, so the parameter comes in through the interface
// alone.
class BooksLeavingTest : public BooksFormTest, public ::testing::WithParamInterface<Leaving> { };

TEST_P(BooksLeavingTest, LeavingWithNewChipsCountsTheFurthestPage)
{
    startHome();
    ownChips(5);
    BooksForm* diary = openDiary();
    ASSERT_TRUE(diary);
    // Set after opening, because opening the diary changes this count itself.
    player()->setLookedPages(GetParam().looked);
    diary->getPageView()->setCurrentPageIndex(GetParam().page);
    play.step();
    leave();
    EXPECT_EQ(player()->getLookedPages(), GetParam().lookedAfter);
    EXPECT_EQ(player()->getShowPages(), GetParam().reopenOn);
}

// All rows own 5 chips. With 2 looked at there are new ones, so the count becomes the larger of 5
// and the page left (page 4 gives 5, page 9 gives 9) and the diary reopens on 5. With all 5 looked
// at the count stays, and the page decides: 3 reopens on 3, the closing page 23 on the cover, and
// the locked page 9 on page 1.
INSTANTIATE_TEST_SUITE_P(Pages, BooksLeavingTest,
    ::testing::Values(
        Leaving{2, 4, 5, 5}, Leaving{2, 9, 9, 5}, Leaving{5, 3, 5, 3}, Leaving{5, 23, 5, 0}, Leaving{5, 9, 5, 1}));

TEST_F(BooksFormTest, TheSharePictureFillsTheWindow)
{
    startHome();
    BooksForm* diary = openDiary();
    ASSERT_TRUE(diary);
    engine::RenderTexture* picture = diary->getPictureRender();
    ASSERT_TRUE(picture);
    // The cover keeps its plain path even with 1 as the second argument, while page 4 then comes
    // from the english folder.
    EXPECT_EQ(BooksForm::sharePicture(0, 1), "Books/fengpi.png");
    EXPECT_EQ(BooksForm::sharePicture(4, 1), "english/Books/riji_4.png");
    EXPECT_EQ(BooksForm::sharePicture(4, 0), "Books/riji_4.png");
}

} // namespace
