/*
 * Checks the story dialog: turning its ten chapters, their locks, and sharing a chapter's picture.
 * A chapter opens when the prop of its battle is won, so the tests win props before they open the
 * dialog. Pages count from 0, while levels and text keys count from 1, so page 2 shows story3 and
 * belongs to level 3. The picture paths are tested apart, without starting the game.
 */
#include "HomeDialogsSupport.h"

#include "GUI/Menu/ShareForm.h"
#include "GUI/Menu/StoryForm.h"
#include "Render/Sprite.h"
#include "Ui/ImageView.h"
#include "Ui/PageView.h"

using namespace menutest;

namespace {

struct SharePicture {
    int chapter;
    // In the rows below, 0 adds no folder, 1 leads to the english one and 2 to the korean one.
    int language;
    const char* file;

    // How a row reads in the test's name.
    friend void PrintTo(const SharePicture& s, std::ostream* out) { *out << s.file; }
};

class StorySharePictureTest : public ::testing::TestWithParam<SharePicture> { };

// The number is the chapter plus one, put behind "Pass_0" without padding: chapter 4 gives Pass_05
// and chapter 9 gives Pass_010, not Pass_10.
TEST_P(StorySharePictureTest, TheChapterNumberFollowsPass0AsItIs)
{
    EXPECT_EQ(StoryForm::sharePicture(GetParam().chapter, GetParam().language), GetParam().file);
}

INSTANTIATE_TEST_SUITE_P(Chapters, StorySharePictureTest,
    ::testing::Values(SharePicture{0, 0, "Story/Pass_01.png"}, SharePicture{9, 0, "Story/Pass_010.png"},
        SharePicture{4, 1, "english/Story/Pass_05.png"}, SharePicture{9, 2, "korean/Story/Pass_010.png"}));

class StoryFormTest : public HomeDialogTest {
protected:
    StoryForm* openStory() { return openFromHome<StoryForm>("Button_Story", WINDOW_ID_STORY); }
    bool shown(const char* name) const { return in<engine::Button>(WINDOW_ID_STORY, name)->isVisible(); }
    // Waits until the page has turned, so that the current chapter and the arrows are settled when
    // they are read.
    void turnRight()
    {
        play.tap(in<engine::Button>(WINDOW_ID_STORY, "Button_right"));
        play.step(kSecond / 2);
    }
};

TEST_F(StoryFormTest, TheArrowsTurnTheTenChaptersAndHideAtTheEnds)
{
    startHome();
    // Opens the tenth chapter; a locked one shows no lines, and the text check at the end needs
    // them.
    winPropIn(LEVEL_ID_10, LEVEL_TYPE_DISPEL);
    StoryForm* story = openStory();
    ASSERT_TRUE(story);
    EXPECT_EQ(story->getPageView()->getPages().size(), 10u);
    EXPECT_EQ(story->currentChapter(), 0);
    EXPECT_FALSE(shown("Button_left"));
    EXPECT_TRUE(shown("Button_right"));
    // Nine turns lead from page 0 to page 9, the last.
    for (int press = 0; press < 9; ++press)
        turnRight();
    EXPECT_EQ(story->currentChapter(), 9);
    EXPECT_FALSE(shown("Button_right"));
    EXPECT_TRUE(shown("Button_left"));
    EXPECT_EQ(textOf(WINDOW_ID_STORY, "Text_story"), ConfigDataCenter::instance()->Text().text("story10", "text"));
    play.tap(in<engine::Button>(WINDOW_ID_STORY, "Button_left"));
    play.step(kSecond / 2);
    EXPECT_EQ(story->currentChapter(), 8);
    EXPECT_TRUE(shown("Button_right"));
}

TEST_F(StoryFormTest, ASwipeToTheLastChapterHidesTheRightArrowAMomentLater)
{
    startHome();
    StoryForm* story = openStory();
    ASSERT_TRUE(story);
    // Starts on the last page but one, so a single swipe reaches the end.
    story->getPageView()->setCurrentPageIndex(8);
    engine::Vec2 middle = play.centreOf(story->getPageView());
    // A drag to the left brings the next page. No arrow is pressed, so the arrows have to follow
    // the page view itself.
    play.dragFrom(middle, {-300, 0}, 8);
    play.step(kSecond / 2);
    ASSERT_EQ(story->currentChapter(), 9);
    EXPECT_FALSE(shown("Button_right"));
    EXPECT_TRUE(shown("Button_left"));
}

TEST_F(StoryFormTest, LockedChaptersNameTheirLevelAndOpenWithTheBattlesProp)
{
    startHome();
    winPropIn(LEVEL_ID_3, LEVEL_TYPE_DISPEL);
    StoryForm* story = openStory();
    ASSERT_TRUE(story);
    const auto& pages = story->getPageView()->getPages();
    for (int chapter = 0; chapter < 10; ++chapter) {
        auto* lock = findWidget<engine::ImageView>(pages[static_cast<size_t>(chapter)], "Image_lock");
        // Index 2 is chapter 3, the one whose battle was won above.
        EXPECT_EQ(lock->isVisible(), chapter != 2) << "chapter " << chapter + 1;
        if (chapter != 2) {
            std::string hint = findWidget<engine::Text>(lock, "Text_tips")->getString();
            // The hint must name the level that opens the chapter, and an X left in it would mean
            // that its place for the level was not filled in.
            EXPECT_NE(hint.find(textOfLevel(chapter + 1)), std::string::npos) << hint;
            EXPECT_EQ(hint.find('X'), std::string::npos) << hint;
        }
    }
    EXPECT_EQ(textOf(WINDOW_ID_STORY, "Text_story"), "") << "chapter 1 is locked and keeps its lines";
    EXPECT_FALSE(in<engine::Node>(WINDOW_ID_STORY, "Panel_bg")->isVisible()) << "no empty strip under no lines";
    // The two taps come with no wait between them and must still count as two turns, from page 0
    // to page 2.
    play.tap(in<engine::Button>(WINDOW_ID_STORY, "Button_right"));
    play.tap(in<engine::Button>(WINDOW_ID_STORY, "Button_right"));
    play.step(kSecond / 2);
    EXPECT_EQ(textOf(WINDOW_ID_STORY, "Text_story"), ConfigDataCenter::instance()->Text().text("story3", "text"));
    EXPECT_TRUE(in<engine::Node>(WINDOW_ID_STORY, "Panel_bg")->isVisible());
}

TEST_F(StoryFormTest, SharingALockedChapterExplainsAndAnOpenOneOpensTheShareForm)
{
    extra->capturePath = (play.saveDir() / "story.png").string();
    startHome();
    // Chapter 1 stays locked and chapter 2 opens, so one turn leads from the refused share to the
    // allowed one.
    winPropIn(LEVEL_ID_2, LEVEL_TYPE_DISPEL);
    StoryForm* story = openStory();
    ASSERT_TRUE(story);
    play.tap(in<engine::Button>(WINDOW_ID_STORY, "Button_share"));
    play.step();
    EXPECT_TRUE(form(WINDOW_ID_MESSAGE)) << "chapter 1 is locked";
    EXPECT_FALSE(form(WINDOW_ID_SHARE));
    // Taken away by hand, so that it does not catch the tap on the arrow.
    form(WINDOW_ID_MESSAGE)->removeFromParent();
    turnRight();
    play.tap(in<engine::Button>(WINDOW_ID_STORY, "Button_share"));
    play.step(kSecond);
    auto* share = UIManager::instance()->findForm<ShareForm>(WINDOW_ID_SHARE);
    ASSERT_TRUE(share);
    EXPECT_EQ(share->getParent(), story);
    ASSERT_TRUE(share->getCard());
    // The card fills the width of the window.
    EXPECT_EQ(share->getCard()->getContentSize().width, story->getWindowSize().width);
}

TEST_F(StoryFormTest, OnlyTheSharingEditionsShowTheShareButton)
{
    // On this platform the story still opens, but without its share button.
    startHome(35);
    ASSERT_TRUE(openStory());
    EXPECT_FALSE(shown("Button_share"));
    play.tap(in<engine::Button>(WINDOW_ID_STORY, "Button_retrun"));
    EXPECT_FALSE(form(WINDOW_ID_STORY));
}

} // namespace
