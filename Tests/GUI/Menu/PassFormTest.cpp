/*
 * Follows the pass form from its opening until the player leaves: which picture and buttons it
 * shows, when they fade in, and how a rating turns into gold. The gold and the saved flag arrive
 * together about 5 s after the player agrees, so the tests step to either side of that moment,
 * leave before it, or put another popup in its way.
 */
#include "MenuDialogSupport.h"

#include "Data/SaveManager.h"
#include "GUI/Menu/GetRewardShowForm.h"
#include "GUI/Menu/PassForm.h"
#include "Ui/Button.h"
#include "Ui/ImageView.h"

using namespace menutest;
using guitest::BroadcastCounter;

namespace {

class PassFormTest : public MenuDialogTest {
protected:
    // Steps a single frame instead of the usual second, so that the timings below count almost
    // from the moment the form opens.
    PassForm* openPass() { return open(static_cast<PassForm*>(UIFactory::instance()->showPassForm()), 1); }
    bool rated() const { return SaveManager::instance()->GetDataBoolForKey(PassForm::kRatedKey, false); }
};

struct PlatformLook {
    int platform;
    bool share;
    bool prompt;

    // How a row reads in the test's name.
    friend void PrintTo(const PlatformLook& l, std::ostream* out) { *out << "platform " << l.platform; }
};
class PassPlatformTest : public PassFormTest, public ::testing::WithParamInterface<PlatformLook> { };

TEST_P(PassPlatformTest, ThePlatformChoosesTheShareButtonAndTheRatingPrompt)
{
    startAtHome(GetParam().platform);
    PassForm* pass = openPass();
    ASSERT_TRUE(pass);
    EXPECT_EQ(pass->getShareButton()->isVisible(), GetParam().share);
    EXPECT_EQ(form(WINDOW_ID_MESSAGE) != nullptr, GetParam().prompt);
}

// The rows cover all four combinations, so neither the share button nor the prompt follows from
// the other: 33 shares only, 2 and 38 prompt only, 0 does both and 7 neither.
INSTANTIATE_TEST_SUITE_P(Platforms, PassPlatformTest,
    ::testing::Values(PlatformLook{33, true, false}, PlatformLook{2, false, true}, PlatformLook{38, false, true},
        PlatformLook{0, true, true}, PlatformLook{7, false, false}));

TEST_F(PassFormTest, ThePictureFadesInBeforeItsButtons)
{
    startAtHome(33);
    player()->setCurrLevel(LEVEL_ID_4);
    PassForm* pass = openPass();
    EXPECT_EQ(findWidget<engine::ImageView>(pass, "Image_bg")->getPictureName(), "Story/Pass_4.png");
    // With the frame spent in openPass, this stops one frame short of 2 s; the two steps further
    // down cross that mark.
    play.step(2 * kSecond - 2);
    EXPECT_EQ(pass->getNextButton()->getOpacity(), 0);
    EXPECT_LT(pass->getShareButton()->getOpacity(), 255);
    play.step(2);
    EXPECT_EQ(pass->getShareButton()->getOpacity(), 255) << "opaque once the picture is in";
    play.step(kSecond + 1);
    EXPECT_EQ(pass->getNextButton()->getOpacity(), 255);

    BroadcastCounter result("Not_Game_Result");
    // The point is taken beforehand because the first tap may remove the form, and the second must
    // land on the same place.
    engine::Vec2 next = play.centreOf(pass->getNextButton());
    play.tapAt(next);
    play.tapAt(next);
    EXPECT_EQ(result.count, 1);
    EXPECT_FALSE(form(WINDOW_ID_PASS));
}

TEST_F(PassFormTest, ThePictureFollowsTheLevelAndTheLanguage)
{
    EXPECT_EQ(PassForm::picture(LEVEL_ID_1, FONT_TYPE_CHINESE), "Story/Pass_1.png");
    EXPECT_EQ(PassForm::picture(LEVEL_ID_10, FONT_TYPE_KOREAN), "korean/Story/Pass_10.png");
    EXPECT_EQ(PassForm::picture(LEVEL_ID_3, FONT_TYPE_ENGLISH), "english/Story/Pass_3.png");
    engine::UserDefault::instance().setIntegerForKey("GameFontType", FONT_TYPE_KOREAN);
    startAtHome(33);
    player()->setCurrLevel(LEVEL_ID_10);
    PassForm* pass = openPass();
    EXPECT_EQ(findWidget<engine::ImageView>(pass, "Image_bg")->getPictureName(), "korean/Story/Pass_10.png");
    EXPECT_TRUE(pass->getPictureRender());
}

TEST_F(PassFormTest, ARatingPaysItsGoldAndIsRememberedWithIt)
{
    startAtHome(0);
    const int gold = player()->getGameGold();
    openPass();
    play.tap("Button_yes");
    play.step(5 * kSecond - 2);
    EXPECT_EQ(player()->getGameGold(), gold);
    play.step(2);
    EXPECT_EQ(player()->getGameGold(), gold + PassForm::kRatingGold);
    EXPECT_TRUE(rated());
    play.step(kSecond);
    auto* popup = static_cast<GetRewardShowForm*>(form(WINDOW_ID_GET_REWARD_SHOW));
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->getCount(), PassForm::kRatingGold);
    EXPECT_EQ(popup->getPicture(), "res/Select/jinbi.png");

    // Both forms go, so the second pass form opens afresh and only the saved flag can hold back
    // the prompt.
    form(WINDOW_ID_PASS)->removeFromParent();
    popup->removeFromParent();
    openPass();
    EXPECT_FALSE(form(WINDOW_ID_MESSAGE)) << "asked once";
}

TEST_F(PassFormTest, LeavingBeforeTheRewardPaysNothingAndAsksAgain)
{
    startAtHome(0);
    const int gold = player()->getGameGold();
    openPass();
    play.tap("Button_yes");
    // Long enough for the next button to have faded in, yet short of the payment at 5 s; the later
    // 3 s step past that time.
    play.step(3 * kSecond + 10);
    play.tap("Button_next");
    play.step(3 * kSecond);
    EXPECT_EQ(player()->getGameGold(), gold);
    EXPECT_FALSE(rated());
    openPass();
    EXPECT_TRUE(form(WINDOW_ID_MESSAGE));
}

TEST_F(PassFormTest, ARewardWhileAPopupIsOpenStillRemembersTheRating)
{
    startAtHome(0);
    const int gold = player()->getGameGold();
    // This popup, for another reward, is already open when the rating pays, so the gold and the
    // flag must not depend on a popup of their own.
    open(UIFactory::instance()->showGetRewardShowForm("res/Store/store_tips_02.png", 2), 1);
    openPass();
    play.tap("Button_yes");
    play.step(5 * kSecond + 1);
    EXPECT_EQ(player()->getGameGold(), gold + PassForm::kRatingGold);
    EXPECT_TRUE(rated());
}

} // namespace
