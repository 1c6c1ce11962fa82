/*
 * Drives scroll, list and page views with touches queued one step at a time, then checks where the
 * inner container stands and which events were reported. The content moves, not the box: the inner
 * container's position is 0 at the lower or left end and goes negative as the view shows what lies
 * higher or further right. Journalled touch events are numbers: 0 for the press, 1 for a move, 2
 * for a release inside, 3 for a cancelled touch. Glides, timed scrolls and page turns need further
 * steps after the release, so tests run steps() before they read a resting position.
 */
#include "UiTestSupport.h"

#include "Ui/Button.h"
#include "Ui/ImageView.h"
#include "Ui/ListView.h"
#include "Ui/PageView.h"

using namespace uitest;

namespace {

// Scrolling down to the content's end brings the container to y = 0, and its top is at 100 - 400 =
// -300, so y stays between -300 and 0.
class UiScrollTest : public UiTest {
protected:
    // A vertical view of 200 x 100 at (100, 100) on a content 200 x 400 high, with a button near the top.
    void SetUp() override
    {
        UiTest::SetUp();
        view = ScrollView::create();
        view->setContentSize({200, 100});
        view->setInnerContainerSize({200, 400});
        view->setPosition(100, 100);
        scene->addChild(view);
        button = Button::create();
        button->setContentSize({60, 30});
        button->setPosition(100, 360); // Inner space: the top 100 units show first.
        // The child goes into the inner container, not under the view itself, which is why its
        // position counts in inner space. At the start inner y 360 is 360 - 300 = 60 above the
        // view's lower edge.
        view->addChild(button);
        journal(button, events);
    }

    ScrollView* view = nullptr;
    Button* button = nullptr;
    std::vector<int> events;
};

TEST_F(UiScrollTest, TheViewStartsAtTheTopOfItsContent)
{
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, -300));
    EXPECT_EQ(button->getParent(), view->getInnerContainer());
    EXPECT_EQ(view->getChildByName<Button>(""), nullptr);
}

TEST_F(UiScrollTest, ASmallMoveOnAButtonIsStillAClick)
{
    Vec2 at = middleOf(button);
    press(at);
    // One unit short of the threshold: the button still gets the move and the release, and the
    // view leaves the touch to it.
    move(at + Vec2{0, ScrollView::kDragThreshold - 1});
    release(at + Vec2{0, ScrollView::kDragThreshold - 1});
    EXPECT_EQ(events, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, -300)) << "the view did not scroll";
}

TEST_F(UiScrollTest, ADragBeyondTheThresholdScrollsAndEndsTheButtonsPress)
{
    // Without this the content could glide on after the release and the exact position below would
    // not hold.
    view->setInertiaScrollEnabled(false);
    Vec2 at = middleOf(button);
    press(at);
    move(at + Vec2{0, 30});
    EXPECT_EQ(events, (std::vector<int>{0, 3})) << "the press ends at once with event 3";
    EXPECT_FALSE(button->isHighlighted());
    move(at + Vec2{0, 50});
    release(at + Vec2{0, 50});
    EXPECT_EQ(events, (std::vector<int>{0, 3})) << "nothing more of that touch";
    // The full 50 units count, -300 + 50 = -250; the distance spent on reaching the threshold is
    // not lost.
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, -250)) << "the content followed the finger";
}

TEST_F(UiScrollTest, ScrollingStopsAtTheEdges)
{
    view->setInertiaScrollEnabled(false);
    press({200, 150});
    // Dragging down by 50 would lead to -350, past the top, so the container stays at -300.
    move({200, 100});
    release({200, 100});
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, -300)) << "no further than the top";
    press({200, 150});
    // Dragging up by 450 would lead to 150 and is held at 0. The finger ends far outside the box,
    // and the view follows the touch all the same.
    move({200, 600});
    release({200, 600});
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, 0)) << "no further than the bottom";
}

TEST_F(UiScrollTest, AFlickGlidesOnWithInertia)
{
    press({200, 120});
    move({200, 140});
    move({200, 160});
    float lifted = view->getInnerContainerPosition().y;
    // While the finger is down the content follows it exactly: -300 + 40. Only what comes after
    // the release is inertia.
    EXPECT_EQ(lifted, -260);
    release({200, 160});
    steps(30);
    EXPECT_GT(view->getInnerContainerPosition().y, lifted + 20);
    // The glide obeys the same limit as a drag and may not carry the content past its lower end.
    EXPECT_LE(view->getInnerContainerPosition().y, 0);
}

TEST_F(UiScrollTest, AButtonScrolledOutOfTheBoxTakesNoTouch)
{
    // A time of 0 jumps at once, with no step needed. The button's position is then at 100 + 360 =
    // 460 on the screen, far above the box, which ends at 200.
    view->scrollTo({0, 0}, 0); // the bottom of the inner container
    Vec2 hidden = middleOf(button);
    EXPECT_GT(hidden.y, 200) << "the button is above the view's box now";
    // The point is inside the button's own content box, so only the clipping by the view can keep
    // the touch from it.
    tap(hidden);
    EXPECT_TRUE(events.empty());
}

TEST_F(UiScrollTest, AScrollViewDrawsOnlyInsideItsBox)
{
    picture("red.png");
    auto* big = ImageView::create("red.png");
    // Far larger than the view's box of x 100 to 300 and y 100 to 200, so the picture reaches
    // beyond it and has to be cut.
    big->setContentSize({1000, 1000});
    big->setPosition(100, 200);
    view->addChild(big);
    draw();
    EXPECT_TRUE(rendertest::near(at({200, 150}), rendertest::kRed));
    EXPECT_TRUE(rendertest::near(at({200, 250}), rendertest::kBlack)) << "clipped above the box";
    EXPECT_TRUE(rendertest::near(at({50, 150}), rendertest::kBlack)) << "clipped left of the box";
}

TEST_F(UiScrollTest, ScrollingToAPlaceTakesItsTimeAndEndsExactly)
{
    view->scrollTo({0, -150}, 0.5f);
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, -300)) << "it begins in the next step";
    steps(15);
    float halfway = view->getInnerContainerPosition().y;
    EXPECT_GT(halfway, -300);
    EXPECT_LT(halfway, -150);
    // Together with the 15 before, more steps than the half second needs: the scroll must land on
    // its target and stay there, without a rounding remainder.
    steps(20);
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, -150));
}

class UiListTest : public UiTest { };

TEST_F(UiListTest, ItemsStackFromTheTopWithTheirMarginAndTappingOneSelectsIt)
{
    auto* list = ListView::create();
    list->setContentSize({100, 100});
    list->setItemsMargin(10);
    list->setPosition(300, 300);
    scene->addChild(list);
    for (int i = 0; i < 3; ++i) {
        auto* row = Panel::create();
        row->setContentSize({80, 40});
        row->setTouchEnabled(true);
        list->pushBackCustomItem(row);
    }
    // Three rows of 40 and two margins of 10 make 140; there is no margin before the first row or
    // after the last.
    EXPECT_EQ(list->getInnerContainerSize(), Size(100, 140));
    // Across, (100 - 80) / 2 = 10. Down, the first row starts at 140 - 40 = 100, and each next one
    // sits 40 + 10 lower.
    EXPECT_EQ(list->getItem(0)->getPosition(), Vec2(10, 100)) << "centred across, at the top";
    EXPECT_EQ(list->getItem(1)->getPosition(), Vec2(10, 50));
    EXPECT_EQ(list->getItem(2)->getPosition(), Vec2(10, 0));

    std::vector<int> events;
    list->addEventListener([&](Widget*, ListView::EventType event) { events.push_back(static_cast<int>(event)); });
    tap(middleOf(list->getItem(1)));
    // Event 0 comes with the press on an item and 1 with the release that selects it.
    EXPECT_EQ(events, (std::vector<int>{0, 1}));
    EXPECT_EQ(list->getCurSelectedIndex(), 1);

    events.clear();
    Vec2 at = middleOf(list->getItem(0));
    press(at);
    move(at + Vec2{0, 30});
    release(at + Vec2{0, 30});
    EXPECT_EQ(events, (std::vector<int>{0})) << "a drag selects nothing at its end";

    list->getItem(0)->removeFromParent();
    EXPECT_EQ(list->getItems().size(), 2u) << "an item that leaves by itself leaves the list";
    // Two rows and one margin need only 90, but the inner container is never smaller than the
    // list's own box, so its height is 100.
    EXPECT_EQ(list->getInnerContainerSize(), Size(100, 100));
}

class UiPageTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        pages = PageView::create();
        pages->setContentSize({300, 200});
        pages->setPosition(100, 100);
        scene->addChild(pages);
        for (int i = 0; i < 3; ++i) {
            auto* page = Panel::create();
            page->setContentSize({300, 200});
            pages->addPage(page);
        }
        // Added after the pages are in, so that turns counts only what a test itself sets off.
        pages->addEventListener([this](Widget*, PageView::EventType) { ++turns; });
    }
    // Moves in two steps so that the drag has a speed when the finger lifts. A negative dx pulls
    // the content left, towards the next page.
    void swipe(float dx)
    {
        press({250, 200});
        move({250 + dx / 2, 200});
        move({250 + dx, 200});
        release({250 + dx, 200});
    }

    PageView* pages = nullptr;
    int turns = 0;
};

TEST_F(UiPageTest, ASwipeTurnsOnePageAndTheIndexChangesOnTheRelease)
{
    EXPECT_EQ(pages->getCurrentPageIndex(), 0);
    EXPECT_EQ(pages->getPage(2)->getPositionX(), 600);
    swipe(-100);
    // 100 units are only a third of a page, yet a quick swipe turns it. The index is the new one
    // from the release on, while the event waits until the slide has ended.
    EXPECT_EQ(pages->getCurrentPageIndex(), 1);
    EXPECT_EQ(turns, 0) << "the page is still sliding";
    steps(30);
    EXPECT_EQ(turns, 1);
    EXPECT_EQ(pages->getInnerContainerPosition(), Vec2(-300, 0));
    swipe(100);
    steps(30);
    EXPECT_EQ(pages->getCurrentPageIndex(), 0);
    EXPECT_EQ(pages->getInnerContainerPosition(), Vec2(0, 0));
    swipe(100);
    steps(30);
    EXPECT_EQ(pages->getCurrentPageIndex(), 0) << "no page before the first";
}

TEST_F(UiPageTest, ASlowShortDragSlidesBack)
{
    press({250, 200});
    for (int i = 1; i <= 10; ++i)
        move({250.f - 4 * i, 200});
    // The finger rests for ten steps before it lifts, so no speed is left, and 40 of 300 units are
    // too few to turn the page by distance.
    steps(10);
    release({210, 200});
    steps(30);
    EXPECT_EQ(pages->getCurrentPageIndex(), 0);
    EXPECT_EQ(pages->getInnerContainerPosition(), Vec2(0, 0));
}

TEST_F(UiPageTest, CodeTurnsPagesToo)
{
    // The index jumps to the target at once, as with a swipe, and a slide over two pages still
    // reports a single turn.
    pages->scrollToPage(2);
    EXPECT_EQ(pages->getCurrentPageIndex(), 2);
    steps(30);
    EXPECT_EQ(pages->getInnerContainerPosition(), Vec2(-600, 0));
    EXPECT_EQ(turns, 1);
    pages->setCurrentPageIndex(1);
    EXPECT_EQ(pages->getInnerContainerPosition(), Vec2(-300, 0)) << "at once";
    EXPECT_EQ(turns, 1) << "and without the turning event";
    pages->scrollToPage(7);
    EXPECT_EQ(pages->getCurrentPageIndex(), 2) << "clamped to the pages there are";
}

} // namespace
