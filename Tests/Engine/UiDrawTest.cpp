/*
 * Draws widgets in the headless window and compares single pixels with expected colours, so a
 * wrong size, cut or opacity shows up as a wrong colour. A test writes its pictures or layout
 * first, adds the widget to the scene, calls draw() and then samples points with at(). Pixels are
 * only as new as the last draw(), so a change to a widget needs another draw() before it is
 * sampled. Sizes, percentages and picture names are read straight from the widget.
 */
#include "UiTestSupport.h"

#include "Ui/ImageView.h"
#include "Ui/LoadingBar.h"
#include "Ui/Panel.h"
#include "Ui/Text.h"

using namespace uitest;
using rendertest::kBlack;
using rendertest::kBlue;
using rendertest::kGreen;
using rendertest::kRed;
using rendertest::kWhite;
using rendertest::near;

namespace {

class UiDrawTest : public UiTest {
protected:
    // 30 x 30: red corners, green edges, a blue middle, in cells of 10.
    void ninePatch(const std::string& name)
    {
        // The pattern reads the same mirrored or upside down, so tests that use it cannot notice a
        // flipped picture.
        writePicture(name,
            rendertest::makeSurface(30, 30, 3, 3, {kRed, kGreen, kRed, kGreen, kBlue, kGreen, kRed, kGreen, kRed}));
    }
};

TEST_F(UiDrawTest, NineSlicingKeepsTheCornersAndStretchesTheRest)
{
    ninePatch("patch.png");
    auto* image = ImageView::create("patch.png");
    ASSERT_TRUE(image);
    EXPECT_EQ(image->getContentSize(), Size(30, 30)) << "outside a layout, too, it takes its picture's size";
    image->setScale9Enabled(true);
    // The insets match the 10-unit cells. The image spans x 100 to 400 and y 100 to 250, so the
    // corners stay 10 x 10 while the middle grows from 10 x 10 to 280 x 130.
    image->setCapInsets({10, 10, 10, 10});
    image->setAnchorPoint({0, 0});
    image->setPosition(100, 100);
    image->setContentSize({300, 150});
    scene->addChild(image);
    draw();
    EXPECT_TRUE(near(at({105, 105}), kRed)) << "lower left corner, 10 units";
    EXPECT_TRUE(near(at({395, 245}), kRed)) << "upper right corner";
    EXPECT_TRUE(near(at({115, 105}), kGreen)) << "past the corner: the edge";
    EXPECT_TRUE(near(at({250, 175}), kBlue)) << "the middle";
    EXPECT_TRUE(near(at({105, 175}), kGreen)) << "the left edge, stretched up";
    EXPECT_TRUE(near(at({405, 175}), kBlack)) << "nothing beyond the size";
}

TEST_F(UiDrawTest, WithoutSlicingASetSizeStretchesTheWholePicture)
{
    ninePatch("patch.png");
    auto* image = ImageView::create("patch.png");
    image->setAnchorPoint({0, 0});
    image->setPosition(100, 100);
    image->setContentSize({300, 150});
    scene->addChild(image);
    draw();
    // 300 / 3 by 150 / 3 puts the lower left cell at x 100 to 200, y 100 to 150. With slicing on,
    // the same point would lie past the insets and be blue.
    EXPECT_TRUE(near(at({150, 120}), kRed)) << "a corner cell is now 100 x 50";
    EXPECT_TRUE(near(at({250, 175}), kBlue));
    image->loadTexture("patch.png");
    EXPECT_EQ(image->getContentSize(), Size(300, 150)) << "a set size stays when the picture changes";
    // Gives the size back to the picture: the 300 x 150 set above is dropped without loading
    // anything again.
    image->ignoreContentAdaptWithSize(true);
    EXPECT_EQ(image->getContentSize(), Size(30, 30));
}

TEST_F(UiDrawTest, ALoadingBarShowsItsPercentFromItsSide)
{
    picture("bar.png", kGreen);
    auto* bar = LoadingBar::create("bar.png", 40);
    bar->setAnchorPoint({0, 0});
    bar->setPosition(100, 100);
    bar->setContentSize({200, 20});
    scene->addChild(bar);
    draw();
    // 40 % of 200 is 80, so the green ends at x = 180 and the samples at 175 and 185 lie on either
    // side of that edge. Filled from the right it covers 220 to 300.
    EXPECT_TRUE(near(at({105, 110}), kGreen));
    EXPECT_TRUE(near(at({175, 110}), kGreen));
    EXPECT_TRUE(near(at({185, 110}), kBlack)) << "cut off at 40 % of 200";
    bar->setDirection(LoadingBar::Direction::Right);
    draw();
    EXPECT_TRUE(near(at({105, 110}), kBlack));
    EXPECT_TRUE(near(at({225, 110}), kGreen)) << "filled from the right";
    // Values outside 0 to 100 are clamped to the nearer end, not refused.
    bar->setPercent(250);
    EXPECT_EQ(bar->getPercent(), 100);
    bar->setPercent(-1);
    EXPECT_EQ(bar->getPercent(), 0);
}

TEST_F(UiDrawTest, APanelsBackgroundTakesTheCascadedOpacity)
{
    auto* holder = Panel::create();
    holder->setOpacity(0);
    scene->addChild(holder);
    auto* panel = Panel::create();
    panel->setContentSize({100, 100});
    panel->setPosition(200, 200);
    panel->setBackGroundColor({255, 255, 255});
    holder->addChild(panel);
    draw();
    EXPECT_TRUE(near(at({250, 250}), kBlack)) << "the parent's opacity 0 reaches the child";
    // Only the holder changes, the panel's own opacity is never touched, so white here shows that
    // the child follows later changes of its parent too.
    holder->setOpacity(255);
    draw();
    EXPECT_TRUE(near(at({250, 250}), kWhite));
}

TEST_F(UiDrawTest, ATextsSizeIsValidAsSoonAsItsTextIsSet)
{
    auto* text = Text::create("", Text::getDefaultFont(), 20);
    EXPECT_EQ(text->getContentSize().width, 0);
    text->setString("Quillmar");
    float oneWord = text->getContentSize().width;
    EXPECT_GT(oneWord, 40);
    text->setString("Quillmar Quillmar");
    EXPECT_GT(text->getContentSize().width, oneWord * 1.8f);
    // The box has room for one word and 10 units more, not for two words, so the text must break
    // into exactly two lines.
    text->setContentSize({oneWord + 10, 200});
    EXPECT_EQ(text->getContentSize(), Size(oneWord + 10, 200)) << "a set size is the box the text wraps in";
    EXPECT_EQ(text->getVirtualRenderer()->getStringNumLines(), 2);
    EXPECT_TRUE(problems.empty());
}

TEST_F(UiDrawTest, ATimelineChangesPicturesByName)
{
    picture("red.png", kRed);
    picture("blue.png", kBlue);
    LayoutRoot* root = layout("blink.csb",
        "layout\n  image lamp pos=300,300 picture=red.png\ntimeline\n"
        "  animation blink 0 10\n  track lamp\n    picture 0:red.png 5:blue.png\n");
    ASSERT_TRUE(root);
    scene->addChild(root);
    auto* lamp = root->getChildByName<ImageView>("lamp");
    auto* timeline = loadTimeline("blink.csb");
    root->runAction(timeline);
    timeline->play("blink", false);
    // The track has keys at frames 0 and 5 and one step moves it one frame. Pictures do not blend,
    // so red holds through the fourth step and the fifth switches to blue.
    steps(4);
    EXPECT_EQ(lamp->getPictureName(), "red.png");
    steps(1);
    EXPECT_EQ(lamp->getPictureName(), "blue.png");
    draw();
    EXPECT_TRUE(near(at({300, 300}), kBlue));
}

} // namespace
