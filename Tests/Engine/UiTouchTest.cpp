/*
 * Checks which widget gets a touch and which events it reports, from the hit test up to whole
 * touches that are blocked, cancelled or cut short. Touches go through the director's event
 * dispatcher, where a widget that takes the press keeps that touch to its end. Journalled events
 * are numbers: 0 for the press, 1 for a move, 2 for a release inside, 3 for a release outside or a
 * cancelled touch. A plain tap has no move and therefore reads 0, 2. Visibility, the touch switch
 * and the enabled state are independent conditions, and the tests turn them one at a time.
 */
#include "UiTestSupport.h"

#include <functional>

#include "Input/EventListener.h"
#include "Ui/Button.h"
#include "Ui/ImageView.h"
#include "Ui/Panel.h"

using namespace uitest;

namespace {

class UiTouchTest : public UiTest {
protected:
    // A 100 x 50 widget with its lower left corner at (200, 100).
    template <class W> W* placed(W* widget)
    {
        // The anchor goes to the lower left corner so that position and content box start at the
        // same point: the widget covers x 200 to 300 and y 100 to 150. Widgets placed one after
        // another overlap unless a test moves them.
        widget->setAnchorPoint({0, 0});
        widget->setContentSize({100, 50});
        widget->setPosition(200, 100);
        scene->addChild(widget);
        return widget;
    }
};

TEST_F(UiTouchTest, TheHitTestIsTheContentBoxWithItsEdgesUnderEveryAncestorsTransform)
{
    auto* holder = Node::create();
    holder->setPosition(100, 100);
    holder->setScale(2);
    // Both transforms apply at once: the button's local (40, 20) becomes (80, 40) by the scale,
    // (40, -80) by the turn, and (140, 20) on the screen.
    holder->setRotation(90); // Clockwise: the holder's +x points down the screen.
    scene->addChild(holder);
    auto* button = Button::create();
    button->setAnchorPoint({0, 0});
    button->setContentSize({40, 20});
    holder->addChild(button);
    struct Row {
        Vec2 local;
        bool inside;
    };
    // Points on the edges and corners count as inside, so going to the screen and back must not
    // lose them to rounding. Half a unit further out is already a miss.
    for (Row row : {Row{{0, 0}, true}, Row{{40, 20}, true}, Row{{40, 0}, true}, Row{{20, 10}, true},
             Row{{40.5f, 10}, false}, Row{{-0.5f, 10}, false}, Row{{20, 20.5f}, false}}) {
        Vec2 world = button->convertToWorldSpace(row.local);
        EXPECT_EQ(button->hitTest(world), row.inside) << row.local.x << ", " << row.local.y;
    }
    // A scale of 0 squeezes the whole button into one point and has no inverse to map a touch back
    // with. The test asks for that very point and still expects no hit.
    button->setScale(0);
    EXPECT_FALSE(button->hitTest(button->convertToWorldSpace({0, 0}))) << "a node at scale 0 holds no point";
}

TEST_F(UiTouchTest, ButtonsTakeTouchesByDefaultPicturesAndPanelsOnlyWhenTold)
{
    auto* image = placed(ImageView::create());
    auto* panel = placed(Panel::create());
    // The three widgets come from placed() at the same spot; heights 100, 300 and 500 keep a tap
    // on one from reaching another.
    panel->setPositionY(300);
    auto* button = placed(Button::create());
    button->setPositionY(500);
    std::vector<int> imageEvents, panelEvents, buttonEvents;
    journal(image, imageEvents);
    journal(panel, panelEvents);
    journal(button, buttonEvents);
    for (Widget* w : std::initializer_list<Widget*>{image, panel, button})
        tap(middleOf(w));
    // The image and the panel were tapped as well; without the touch switch they do not take the
    // press, so nothing at all is journalled.
    EXPECT_TRUE(imageEvents.empty());
    EXPECT_TRUE(panelEvents.empty());
    EXPECT_EQ(buttonEvents, (std::vector<int>{0, 2}));
    image->setTouchEnabled(true);
    panel->setTouchEnabled(true);
    tap(middleOf(image));
    tap(middleOf(panel));
    EXPECT_EQ(imageEvents, (std::vector<int>{0, 2}));
    EXPECT_EQ(panelEvents, (std::vector<int>{0, 2}));
}

TEST_F(UiTouchTest, TheEventsOfATouchInOrder)
{
    auto* button = placed(Button::create());
    std::vector<int> events;
    int clicks = 0;
    journal(button, events);
    button->addClickEventListener([&](Widget*) { ++clicks; });

    press(middleOf(button));
    EXPECT_TRUE(button->isHighlighted());
    move({10, 10});
    EXPECT_FALSE(button->isHighlighted()) << "the finger left the button";
    move(middleOf(button));
    release(middleOf(button));
    // The first 1 is the move to (10, 10), the second the way back. Only the place of the release
    // decides between 2 and 3, so leaving the button for a while does not spoil the click.
    EXPECT_EQ(events, (std::vector<int>{0, 1, 1, 2})) << "moves are reported also outside";
    EXPECT_EQ(clicks, 1);

    events.clear();
    press(middleOf(button));
    move({10, 10});
    release({10, 10});
    EXPECT_EQ(events, (std::vector<int>{0, 1, 3})) << "released outside";

    events.clear();
    press(middleOf(button));
    // Queued like any other input, so the cancelling arrives in the next step and not within this
    // call.
    Director::instance().getEventDispatcher().queueFocusLost();
    steps();
    EXPECT_EQ(events, (std::vector<int>{0, 3})) << "cancelled";
    // Still the click of the first touch: a release outside and a cancelled touch report 3 and
    // click nothing.
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiTouchTest, TouchOffAndDisabledAreSeparateAndNeitherIsInherited)
{
    auto* panel = placed(Panel::create());
    panel->setTouchEnabled(true);
    auto* button = Button::create();
    button->setAnchorPoint({0, 0});
    button->setContentSize({20, 20});
    panel->addChild(button);
    std::vector<int> events;
    journal(button, events);

    // Both switches of the parent are off before the child is tapped, so one tap covers the two
    // cases.
    panel->setEnabled(false);
    panel->setTouchEnabled(false);
    tap(middleOf(button));
    EXPECT_EQ(events, (std::vector<int>{0, 2})) << "a disabled parent with its touch off leaves its child alone";

    events.clear();
    button->setEnabled(false);
    tap(middleOf(button));
    EXPECT_TRUE(events.empty()) << "disabled";
    EXPECT_TRUE(button->isTouchEnabled()) << "disabling leaves the touch switch";
    // The button is enabled again before its touch goes off, so the second silence comes from the
    // touch switch alone.
    button->setEnabled(true);
    button->setTouchEnabled(false);
    tap(middleOf(button));
    EXPECT_TRUE(events.empty()) << "touch off";
    EXPECT_TRUE(button->isEnabled()) << "and the touch switch leaves it enabled";
}

TEST_F(UiTouchTest, AHiddenAncestorStopsTouchesButOpacityZeroDoesNot)
{
    auto* outer = Node::create();
    auto* inner = Node::create();
    scene->addChild(outer);
    outer->addChild(inner);
    auto* button = Button::create();
    button->setAnchorPoint({0, 0});
    button->setContentSize({50, 50});
    button->setPosition(300, 300);
    inner->addChild(button);
    std::vector<int> events;
    journal(button, events);

    // The hidden node is the grandparent, so the whole chain of ancestors has to be looked at, not
    // just the direct parent.
    outer->setVisible(false);
    tap({325, 325});
    EXPECT_TRUE(events.empty());
    outer->setVisible(true);
    // Opacity is a matter of drawing only: with the ancestor and the button both at 0 the button
    // cannot be seen, but it takes the tap.
    outer->setOpacity(0);
    button->setOpacity(0);
    tap({325, 325});
    EXPECT_EQ(events, (std::vector<int>{0, 2}));
}

TEST_F(UiTouchTest, AWidgetSwallowsTheTouchItTakes)
{
    auto* below = EventListenerTouchOneByOne::create();
    int heardBelow = 0;
    below->onTouchBegan = [&](Touch*) {
        ++heardBelow;
        return true;
    };
    // Bound to the scene, which lies below its children, so the button in front is asked first and
    // this listener hears only what the button lets through.
    Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(below, scene);
    auto* button = placed(Button::create());
    tap(middleOf(button));
    EXPECT_EQ(heardBelow, 0);
    tap({10, 10});
    EXPECT_EQ(heardBelow, 1) << "a touch beside the button goes on down";
    // The button still takes the touch; it merely no longer keeps it from the listeners below, so
    // the count goes from 1 to 2.
    button->setSwallowTouches(false);
    tap(middleOf(button));
    EXPECT_EQ(heardBelow, 2);
}

TEST_F(UiTouchTest, ATouchUnderWayIsNotCutOffByABlockerThatAppears)
{
    auto* button = placed(Button::create());
    auto* blocker = Panel::create();
    // Covers the button's whole area and, with the higher order of 10, lies in front of it once it
    // is visible.
    blocker->setContentSize({1136, 640});
    blocker->setVisible(false);
    scene->addChild(blocker, 10);
    std::vector<int> events, blocked;
    journal(button, events);
    journal(blocker, blocked);

    press(middleOf(button));
    // The finger is already down. The button claimed the touch at the press, and the move and
    // release go to that owner without a new search for the topmost widget.
    blocker->setVisible(true);
    blocker->setTouchEnabled(true);
    move(middleOf(button) + Vec2{2, 0});
    release(middleOf(button));
    EXPECT_EQ(events, (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(blocked.empty());
    tap(middleOf(button));
    EXPECT_EQ(blocked, (std::vector<int>{0, 2})) << "the next touch meets the blocker";
    // The second tap adds nothing to the button's three events, as the blocker in front swallows
    // it.
    EXPECT_EQ(events.size(), 3u);
}

TEST_F(UiTouchTest, AButtonMayRemoveItselfFromItsOwnHandler)
{
    auto* button = placed(Button::create());
    // Watches the button without keeping it alive, so that the last check can tell whether it was
    // destroyed.
    WeakPtr<Button> weak(button);
    int clicks = 0;
    button->addTouchEventListener([&](Widget* sender, Widget::TouchEventType event) {
        if (event == Widget::TouchEventType::Ended)
            sender->removeFromParent();
    });
    button->addClickEventListener([&](Widget*) { ++clicks; });
    // After this the scene holds the only lasting reference. Without the step the pool would still
    // own the button and hide a premature release.
    steps(); // The pool lets go of the new button.
    // On the release the touch handler takes the button out of the scene, and the click handler
    // runs after that. Something must therefore hold the button until the dispatch is over.
    tap(middleOf(button));
    EXPECT_EQ(clicks, 1) << "the click still arrives after the handler removed the button";
    EXPECT_FALSE(weak) << "and the button is gone once the dispatch returns";
}

TEST_F(UiTouchTest, AWidgetAddedAgainAfterCleanUpTakesTouchesAgain)
{
    auto* button = placed(Button::create());
    // Removing the button drops the scene's reference; this one keeps it alive until it is added
    // again.
    RefPtr<Button> keep(button);
    std::vector<int> events;
    journal(button, events);
    button->removeFromParent();
    // The removal cleaned up the button's place in the dispatcher, so entering the scene has to
    // bring its touch listening back. The journal callback set before survives.
    scene->addChild(button);
    tap(middleOf(button));
    EXPECT_EQ(events, (std::vector<int>{0, 2}));
}

TEST_F(UiTouchTest, AWidgetThatMissedTheEndOfItsTouchTakesTheNextOne)
{
    // One way to make a button miss its release: something done to it while the finger is down,
    // and the step that undoes it afterwards.
    struct Miss {
        const char* name;
        std::function<void(Button*)> during; // While the finger is down.
        std::function<void(Button*)> after; // Once it is up.
    };
    const Miss misses[] = {
        {"touch switched off and on", [](Button* b) { b->setTouchEnabled(false); },
            [](Button* b) { b->setTouchEnabled(true); }},
        {"paused and resumed", [](Button* b) { b->pause(); }, [](Button* b) { b->resume(); }},
        {"removed with clean-up and added again", [](Button* b) { b->removeFromParent(); },
            [this](Button* b) { scene->addChild(b); }},
    };
    for (const Miss& miss : misses) {
        SCOPED_TRACE(miss.name);
        RefPtr<Button> button(placed(Button::create()));
        std::vector<int> events;
        journal(button.get(), events);
        press(middleOf(button.get()));
        miss.during(button.get());
        // A removed button has no parent but keeps its position, and its former parent was the
        // scene, so the middle is still worked out as the same point.
        release(middleOf(button.get()));
        miss.after(button.get());
        EXPECT_EQ(events, (std::vector<int>{0})) << "it heard nothing of the end";
        tap(middleOf(button.get()));
        // The second 0 is the point of the test: a touch remembered as still under way must not
        // make the button refuse the next press.
        EXPECT_EQ(events, (std::vector<int>{0, 0, 2}));
        EXPECT_FALSE(button->isHighlighted());
        // The next round places its button at the same spot, so this one has to go first.
        button->removeFromParent();
    }
}

TEST_F(UiTouchTest, APressedButtonShowsItsPressedPictureAndADisabledOneItsDisabledPicture)
{
    picture("n.png", rendertest::kRed);
    picture("p.png", rendertest::kGreen);
    picture("d.png", rendertest::kBlue);
    auto* button = Button::create("n.png", "p.png", "d.png");
    button->setPosition(300, 300);
    scene->addChild(button);
    EXPECT_EQ(button->getShownPicture().getName(), "n.png");
    press({300, 300});
    EXPECT_EQ(button->getShownPicture().getName(), "p.png");
    draw();
    EXPECT_TRUE(rendertest::near(at({300, 300}), rendertest::kGreen));
    release({300, 300});
    // Not bright only changes the look to the disabled picture. The button is made bright again
    // before it is disabled, so that the second check rests on the enabled state alone.
    button->setBright(false);
    EXPECT_EQ(button->getShownPicture().getName(), "d.png");
    button->setBright(true);
    button->setEnabled(false);
    EXPECT_EQ(button->getShownPicture().getName(), "d.png");
    draw();
    EXPECT_TRUE(rendertest::near(at({300, 300}), rendertest::kBlue));
}

TEST_F(UiTouchTest, ACloneCopiesTheWidgetTreeAndItsListeners)
{
    picture("n.png");
    auto* panel = Panel::create();
    panel->setName("card");
    panel->setContentSize({80, 80});
    panel->setBackGroundColor({1, 2, 3});
    auto* button = Button::create("n.png");
    button->setName("go");
    button->setPosition(40, 40);
    button->setTag(5);
    panel->addChild(button);
    panel->addChild(Node::create()); // Not a widget: not copied.
    int clicks = 0;
    button->addClickEventListener([&](Widget*) { ++clicks; });

    auto* copy = static_cast<Panel*>(panel->clone());
    EXPECT_EQ(copy->getName(), "card");
    EXPECT_EQ(copy->getContentSize(), Size(80, 80));
    EXPECT_EQ(copy->getBackGroundColor(), (Color3B{1, 2, 3}));
    // Two children went in and one comes out: the plain node is left behind.
    ASSERT_EQ(copy->getChildrenCount(), 1u);
    auto* copiedButton = copy->getChildByName<Button>("go");
    ASSERT_TRUE(copiedButton);
    EXPECT_NE(copiedButton, button);
    EXPECT_EQ(copiedButton->getTag(), 5);
    EXPECT_EQ(copiedButton->getNormalPicture().getName(), "n.png");
    // No size was set on the original button, so the copy also has that of its 20 x 20 picture.
    EXPECT_EQ(copiedButton->getContentSize(), Size(20, 20));
    copy->setPosition(500, 300);
    scene->addChild(copy);
    // The original panel was never added to the scene, so the click can only come from the copy,
    // through the listener it took over.
    tap(middleOf(copiedButton));
    EXPECT_EQ(clicks, 1);
}

} // namespace
