/*
 * Checks the looping hints that show the player a gesture: the hand, its text box, and the arrow,
 * ring or trail that goes with the kind. The fixture builds a hint and puts it at mid-screen, and
 * the expected places are in the hint's own coordinates, so that spot doesn't enter them. Layout
 * is read straight after creation. Motion is checked by stepping exact frame counts, at 60 a
 * second, to known points of the path and then on into the next cycle.
 */
#include "ControlTestSupport.h"

#include "GUI/Controls/TouchTiShiControl.h"
#include "Platform/SDKMgr.h"
#include "Render/ParticleSystem.h"
#include "Render/Sprite.h"
#include "Ui/Text.h"

namespace {

using controltest::near;
using engine::Vec2;

class TouchTiShiControlTest : public controltest::ControlTest {
protected:
    TouchTiShiControl* hint(TouchTiShiType type, TouchTiShiPos pos = TOUCH_TISHI_POS_UP_LEFT)
    {
        TouchTiShiControl* made = TouchTiShiControl::createInst(type, pos);
        EXPECT_NE(made, nullptr);
        made->setPosition(568, 320);
        stage->addChild(made);
        return made;
    }
};

TEST_F(TouchTiShiControlTest, TapHintBoxStandsWhereItsPositionSays)
{
    struct Case {
        TouchTiShiPos pos;
        bool boxShown;
        Vec2 box;
    };
    const Case cases[] = {
        {TOUCH_TISHI_POS_UP_LEFT, true, {-10, 50}},
        {TOUCH_TISHI_POS_BELOW, true, {0, -200}},
        {TOUCH_TISHI_POS_LEFT, true, {-100, -62}},
        {TOUCH_TISHI_POS_UP_RIGHT, true, {150, 50}},
        {TOUCH_TISHI_POS_NONE, false, {}},
    };
    for (const Case& c : cases) {
        TouchTiShiControl* tap = hint(TOUCH_TISHI_TAP, c.pos);
        EXPECT_TRUE(tap->getHand()->isVisible());
        EXPECT_EQ(tap->getTextBox()->isVisible(), c.boxShown) << "position " << c.pos;
        // A hidden box has no place worth checking. Its text must still exist, which the assert
        // below covers for that case too.
        if (c.boxShown) {
            EXPECT_EQ(tap->getTextBox()->getPosition(), c.box) << "position " << c.pos;
        }
        ASSERT_NE(tap->getTextLabel(), nullptr);
        EXPECT_FALSE(tap->getTextLabel()->getString().empty());
        EXPECT_EQ(tap->getArrow(), nullptr);
    }
}

TEST_F(TouchTiShiControlTest, SwipeHintsShowTheirArrowsAndTheOthersNone)
{
    TouchTiShiControl* upRight = hint(TOUCH_TISHI_SWIPE_UP_RIGHT);
    ASSERT_NE(upRight->getArrow(), nullptr);
    // The arrow hangs by the end where the swipe begins: the lower left corner for up-right, the
    // middle of the top edge for down.
    EXPECT_EQ(upRight->getArrow()->getAnchorPoint(), Vec2(0, 0));
    EXPECT_EQ(upRight->getArrow()->getPosition(), Vec2(10, 35));
    EXPECT_TRUE(upRight->getArrow()->isVisible());

    TouchTiShiControl* down = hint(TOUCH_TISHI_SWIPE_DOWN);
    ASSERT_NE(down->getArrow(), nullptr);
    EXPECT_EQ(down->getArrow()->getAnchorPoint(), Vec2(0.5f, 1));
    EXPECT_EQ(down->getArrow()->getPosition(), Vec2(0, -50));
    // The fixture passed the up-left position, which puts a tap's box at (-10, 50). A downward
    // swipe has a place of its own instead, and so has the circle below.
    EXPECT_EQ(down->getTextBox()->getPosition(), Vec2(-100, -62));

    EXPECT_EQ(hint(TOUCH_TISHI_CIRCLE)->getArrow(), nullptr);
    EXPECT_EQ(hint(TOUCH_TISHI_V)->getArrow(), nullptr);
    EXPECT_EQ(hint(TOUCH_TISHI_CIRCLE)->getTextBox()->getPosition(), Vec2(-180, -50));
}

TEST_F(TouchTiShiControlTest, SomePlatformsShowNoTextBox)
{
    struct Case {
        int platform;
        bool boxShown;
    };
    for (const Case c : {Case{0, true}, Case{4, false}, Case{35, false}, Case{36, false}, Case{5, true}}) {
        // Set before the hints are built, because the box is looked at right after creation.
        // Platform 5 shows it although 4 doesn't, so the rule is a choice of single values and not
        // a limit.
        SDKMgr::instance()->setPlatfrom(c.platform);
        for (TouchTiShiType type : {TOUCH_TISHI_TAP, TOUCH_TISHI_CIRCLE, TOUCH_TISHI_SWIPE_DOWN, TOUCH_TISHI_V})
            EXPECT_EQ(hint(type)->getTextBox()->isVisible(), c.boxShown)
                << "platform " << c.platform << ", kind " << type;
    }
}

TEST_F(TouchTiShiControlTest, TapCyclePressesBurstsTheRingAndRestsASecond)
{
    TouchTiShiControl* tap = hint(TOUCH_TISHI_TAP);
    engine::Sprite* hand = tap->getHand();
    engine::Sprite* ring = tap->getRing();
    EXPECT_FALSE(ring->isVisible());
    EXPECT_EQ(hand->getPosition(), Vec2(28, -20));
    shoot("touch_tap");

    play.step(3);
    EXPECT_TRUE(near(hand->getPosition(), {28, -23}));
    EXPECT_TRUE(ring->isVisible());
    play.step(3);
    EXPECT_TRUE(near(hand->getPosition(), {28, -20}));
    play.step(4);
    // The ring bursts by growing to full size while it fades, and ten frames into the cycle it is
    // fully clear.
    EXPECT_FLOAT_EQ(ring->getScale(), 1);
    EXPECT_EQ(ring->getOpacity(), 0);

    // A cycle is 1.1 s: press, return, a second's rest; then the next press.
    play.step(56);
    EXPECT_TRUE(near(hand->getPosition(), {28, -20}));
    play.step(3);
    EXPECT_TRUE(near(hand->getPosition(), {28, -23}));
    // Each press has to make the ring opaque again. Left at the 0 of its last burst, it would be
    // seen in the first cycle only.
    EXPECT_EQ(ring->getOpacity(), 255);
}

TEST_F(TouchTiShiControlTest, CircleHandTurnsAntiClockwiseFromTheRightPointThenRests)
{
    TouchTiShiControl* circle = hint(TOUCH_TISHI_CIRCLE);
    engine::Sprite* hand = circle->getHand();
    // The circle has its centre at (-42, -20) and a radius of 50. The hand starts at its right
    // point (8, -20) and takes 15 frames for a quarter: top, left, then after 60 frames back at
    // the start.
    play.step(15);
    EXPECT_TRUE(near(hand->getPosition(), {-42, 30}, 0.2f)) << hand->getPosition();
    play.step(15);
    EXPECT_TRUE(near(hand->getPosition(), {-92, -20}, 0.2f)) << hand->getPosition();
    play.step(30);
    EXPECT_TRUE(near(hand->getPosition(), {8, -20}, 0.2f)) << hand->getPosition();
    play.step(60);
    EXPECT_TRUE(near(hand->getPosition(), {8, -20}, 0.2f)) << "rests a second";
    play.step(15);
    EXPECT_TRUE(near(hand->getPosition(), {-42, 30}, 0.2f)) << "and turns again";
}

TEST_F(TouchTiShiControlTest, SwipeDownPressesSlidesLiftsAndStartsAgainFromRest)
{
    TouchTiShiControl* down = hint(TOUCH_TISHI_SWIPE_DOWN);
    engine::Sprite* hand = down->getHand();
    play.step(3);
    EXPECT_TRUE(near(hand->getPosition(), {28, -23}));
    play.step(30);
    EXPECT_TRUE(near(hand->getPosition(), {28, -223}));
    play.step(3);
    // The slide took the hand 200 points down in 30 frames. The lift doesn't end there but at the
    // rest place, so the next cycle starts from the same spot and the hint doesn't wander off.
    EXPECT_TRUE(near(hand->getPosition(), {28, -20}));
    play.step(60);
    EXPECT_TRUE(near(hand->getPosition(), {28, -20}));
    play.step(3);
    EXPECT_TRUE(near(hand->getPosition(), {28, -23}));
}

TEST_F(TouchTiShiControlTest, VStrokeLeavesOneTrailFromTheFingertipAndLaterStrokesStartAtTheOrigin)
{
    TouchTiShiControl* v = hint(TOUCH_TISHI_V);
    engine::Sprite* hand = v->getHand();
    // Stops the test before front() could be called on an empty list.
    ASSERT_EQ(hand->getChildrenCount(), 1u);
    auto* trail = dynamic_cast<engine::ParticleSystem*>(hand->getChildren().front());
    ASSERT_NE(trail, nullptr);
    const engine::Size size = hand->getContentSize();
    EXPECT_EQ(trail->getPosition(), Vec2(0.1f * size.width, 0.9f * size.height));

    play.step(30);
    // Each leg takes 30 frames and moves by (80, -200), then (80, 200). The first stroke starts
    // from rest: (28, -20) becomes (108, -220), then (188, -20).
    EXPECT_TRUE(near(hand->getPosition(), {108, -220}));
    play.step(30);
    EXPECT_TRUE(near(hand->getPosition(), {188, -20}));
    shoot("touch_v");
    play.step(30);
    // Frame 90 finds the hand at the origin, so the same first leg now ends at (80, -200) and not
    // at (108, -220).
    EXPECT_TRUE(near(hand->getPosition(), {0, 0}));
    EXPECT_EQ(hand->getChildrenCount(), 1u) << "the old trail is cleared for the new one";
    play.step(30);
    EXPECT_TRUE(near(hand->getPosition(), {80, -200}));
}

TEST_F(TouchTiShiControlTest, UnknownKindShowsTheHandAndDoesNotMove)
{
    TouchTiShiControl* odd = hint(static_cast<TouchTiShiType>(9));
    EXPECT_TRUE(odd->getTextBox()->isVisible());
    play.step(90);
    EXPECT_EQ(odd->getHand()->getPosition(), Vec2(28, -20));
    // No running action shows that no animation was begun at all. The position alone could also be
    // that of a hand at rest between two cycles.
    EXPECT_EQ(odd->getHand()->getNumberOfRunningActions(), 0u);
}

} // namespace
