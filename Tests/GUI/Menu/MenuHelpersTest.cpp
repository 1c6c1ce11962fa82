/*
 * Pins the small helpers the menus share: picking a picture by language, wiring a button's
 * release, and building counter rows and share pictures. The language lookup is checked on its
 * own, while the other tests start the game at home, because they hang nodes on the live scene or
 * form or touch a button there.
 */
#include "MenuTestSupport.h"

#include "GUI/Controls/GoldControl.h"
#include "GUI/Controls/ReviveControl.h"
#include "GUI/Controls/TipControl.h"
#include "GUI/Menu/CounterRow.h"
#include "GUI/Menu/LanguagePicture.h"
#include "GUI/Menu/MenuButton.h"
#include "GUI/Menu/SharePicture.h"
#include "Render/RenderTexture.h"
#include "Ui/Button.h"
#include "Ui/ImageView.h"
#include "Ui/Text.h"

using namespace menutest;

namespace {

TEST(LanguagePictureTest, EachLanguageHasItsListedFileAndOthersKeepTheLayouts)
{
    constexpr menu::LanguagePicture kListed{"Play/ditu.png", "english/Play/ditu.png", "Play/ditu.png"};
    EXPECT_STREQ(menu::pictureFor(kListed, FONT_TYPE_CHINESE), "Play/ditu.png");
    EXPECT_STREQ(menu::pictureFor(kListed, FONT_TYPE_ENGLISH), "english/Play/ditu.png");
    EXPECT_STREQ(menu::pictureFor(kListed, FONT_TYPE_KOREAN), "Play/ditu.png");
    // A value outside the three listed languages gives null instead of a fallback path, so a
    // caller can tell that it has nothing to set.
    EXPECT_EQ(menu::pictureFor(kListed, static_cast<EGameFontType>(5)), nullptr);
}

class MenuHelpersTest : public MenuTest {
protected:
    // A button of ours over an empty part of the home screen, above everything.
    static constexpr engine::Vec2 kSpot{950, 330};
    engine::Button* addButton()
    {
        auto* button = engine::Button::create("Play/btn_home.png");
        button->setPosition(kSpot);
        SceneManager::instance()->getCurrScene()->addChild(button, 5000);
        // One frame passes before the button is handed out, so that a tap does not meet a node
        // added in the same frame.
        play.step();
        return button;
    }
};

TEST_F(MenuHelpersTest, AMenuButtonActsWhenTheTouchEndsOnIt)
{
    startAtHome();
    engine::Button* button = addButton();
    int acted = 0;
    menu::onRelease(button, [&] { ++acted; });
    play.tap(button);
    play.tap(button);
    EXPECT_EQ(acted, 2);
    // A touch that slides off the button is no press.
    play.dragFrom(kSpot, {0, -200}, 6);
    // The drag starts at the button's centre and ends 200 units away, so the finger lifts outside
    // it and the count stays at 2.
    EXPECT_EQ(acted, 2);
}

TEST_F(MenuHelpersTest, AButtonThatActsOnceTakesNoSecondTouch)
{
    startAtHome();
    engine::Button* button = addButton();
    int acted = 0;
    menu::onRelease(
        button, [&] { ++acted; }, menu::Acting::Once, menu::PressSound::Silent);
    play.tap(button);
    play.tap(button);
    EXPECT_EQ(acted, 1);
    // Touch is switched off on the button itself, which is why the second tap cannot reach the
    // action.
    EXPECT_FALSE(button->isTouchEnabled());
}

TEST_F(MenuHelpersTest, ACountGroupIsCentredOnItsParent)
{
    startAtHome();
    EXPECT_EQ(menu::countText(7), "x7");
    auto* group = engine::make<engine::Node>();
    auto* label = engine::Text::create("x123", "", 24);
    label->setAnchorPoint({0, 0.5f});
    label->setPosition(40, 0);
    group->addChild(label);
    menu::centreCountGroup(group, label);
    // The label is anchored at its left edge, so the group reaches from 0 to 40 plus the label's
    // width. A label 60 wide gives a span of 100, and the group moves to -50.
    EXPECT_FLOAT_EQ(group->getPositionX(), -(40 + label->getContentSize().width) / 2);
}

TEST_F(MenuHelpersTest, TheCounterRowStandsLeftOfTheGoldAtItsHeight)
{
    startAtHome();
    auto* holder = engine::make<engine::Node>();
    SceneManager::instance()->getCurrScene()->addChild(holder);
    menu::CounterRow row = menu::addCounterRow(holder, GOLD_CTR_TOTAL, PROP_CTR_TOTAL, 0, 1);
    ASSERT_TRUE(row.gold && row.props && row.tips && row.revives);
    engine::Vec2 gold = row.gold->getPosition();
    EXPECT_EQ(row.props->getPosition(), engine::Vec2(gold.x - 150, gold.y));
    EXPECT_EQ(row.tips->getPosition(), engine::Vec2(gold.x - 300, gold.y));
    EXPECT_EQ(row.revives->getPosition(), engine::Vec2(gold.x - 450, gold.y));
    EXPECT_EQ(row.props->getLocalZOrder(), 1);
}

TEST_F(MenuHelpersTest, TheSharePictureIsTheWindowsSizeAndLeavesNothingBehind)
{
    startAtHome();
    Form* home = form(WINDOW_ID_HOME);
    size_t children = home->getChildrenCount();
    engine::RenderTexture* picture = menu::renderSharePicture(home, "Play/ditu.png", menu::PictureFit::StretchToWindow);
    ASSERT_TRUE(picture);
    engine::Size window = engine::Director::instance().getWinSize();
    EXPECT_EQ(picture->getTexture()->getPixelsWide(), static_cast<int>(window.width));
    EXPECT_EQ(picture->getTexture()->getPixelsHigh(), static_cast<int>(window.height));
    EXPECT_EQ(home->getChildrenCount(), children + 1) << "the picture stands behind the form while it is drawn";
    play.step(3);
    EXPECT_EQ(home->getChildrenCount(), children);
    // The missing file is expected to leave a log line, so it is announced before the call that
    // causes it.
    play.expectLog("no_such_picture");
    EXPECT_FALSE(menu::renderSharePicture(home, "Play/no_such_picture.png", menu::PictureFit::AsDrawn));
}

} // namespace
