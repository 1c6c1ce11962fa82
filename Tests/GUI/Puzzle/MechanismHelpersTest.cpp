// The helpers every level's mechanisms share: dial angles, drag steps and the glide home, delayed calls,
// frame events by name, landing-only platforms, hit boxes that follow an animated node, and a loop sound
// that runs while something moves.

#include "ObstacleTestSupport.h"

#include "Common/SoundManage.h"
#include "GUI/Puzzle/Mechanisms/ActionTags.h"
#include "GUI/Puzzle/Mechanisms/DialMath.h"
#include "GUI/Puzzle/Mechanisms/DialTurn.h"
#include "GUI/Puzzle/Mechanisms/DragMath.h"
#include "GUI/Puzzle/Mechanisms/DropOnTarget.h"
#include "GUI/Puzzle/Mechanisms/FingerTurn.h"
#include "GUI/Puzzle/Mechanisms/FrameEvents.h"
#include "GUI/Puzzle/Mechanisms/Hazards.h"
#include "GUI/Puzzle/Mechanisms/HitPictures.h"
#include "GUI/Puzzle/Mechanisms/LayoutParts.h"
#include "GUI/Puzzle/Mechanisms/LoopWhileMoving.h"
#include "GUI/Puzzle/Mechanisms/MiniGamePanel.h"
#include "GUI/Puzzle/Mechanisms/PathWalk.h"
#include "GUI/Puzzle/Mechanisms/Platforms.h"
#include "GUI/Puzzle/Mechanisms/Timing.h"
#include "GUI/Puzzle/Obstacles/PlainObstacles.h"
#include "Ui/Timeline.h"
#include "Ui/TimelineAction.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using controltest::near;
using engine::Vec2;

// Checks the shared mechanism helpers against positions, angles, callbacks and log lines worked
// out by hand. Pure arithmetic, such as dial angles, drag steps and drop squares, runs in plain
// tests without a stage; helpers that need nodes, actions, sounds or logs run on this fixture,
// which takes `layer`, `play` and `wait` from its base. Such a test usually hangs nodes under
// `layer`, starts a helper and then steps time, because glides and delayed calls only progress
// while frames are stepped. Where a log line is announced with expectLog, that comes before the
// call that writes it.
class MechanismHelpersTest : public obstest::ObstacleTest {
protected:
    // A plain node of that size at that place in `parent`.
    static engine::Node* nodeIn(engine::Node* parent, const Vec2& position, const engine::Size& size = {})
    {
        // The node keeps its default anchor, the lower left corner, so `position` is the corner of
        // its box until a test sets another anchor.
        engine::Node* node = engine::Node::create();
        node->setPosition(position);
        node->setContentSize(size);
        parent->addChild(node);
        return node;
    }
};

TEST(DialMathTest, AnglesUseTheTunedPiAndTurnTheShortWay)
{
    // A quarter turn is 90 degrees by 3.14, a hair more than by pi.
    EXPECT_FLOAT_EQ(dial::degreesOf({0, 1}), static_cast<float>(std::atan2(1.0, 0.0)) * 180 / 3.14f);
    // The shorter pi makes every angle slightly too large, so a comparison with exactly 90 would
    // fail.
    EXPECT_GT(dial::degreesOf({0, 1}), 90);
    EXPECT_FLOAT_EQ(dial::degreesOf({1, 0}), 0);
    // From just above the negative x axis to just below it is a small turn, not most of a circle.
    const float across = dial::turnAbout({0, 0}, {-10, 1}, {-10, -1});
    // The two angles are about 174 and -174 degrees. Their plain difference is about -349, and
    // adding a whole turn leaves about 11, positive because the way across is counter-clockwise.
    EXPECT_GT(across, 0);
    EXPECT_LT(across, 20);
    struct Wrap {
        float degrees;
        float limit;
        float wrapped;
    };
    // Whole turns are taken off only until the value is within the limit, not until it is the
    // smallest equal angle: 5000 within 900 loses twelve turns and stays at 680. A value already
    // within the limit or exactly on it is kept. With a limit below half a turn no equal angle may
    // fit, and 30 within 10 comes back as 30.
    const Wrap wraps[] = {{190, 180, -170}, {-190, 180, 170}, {180, 180, 180}, {901, 900, 541}, {-901, 900, -541},
        {5000, 900, 680}, {-5000, 900, -680}, {30, 10, 30}};
    for (const Wrap& w : wraps)
        EXPECT_FLOAT_EQ(dial::wrapWithin(w.degrees, w.limit), w.wrapped) << w.degrees << " within " << w.limit;
    // Taking turns off an infinite angle would never bring it into range, so it counts as no turn
    // at all.
    EXPECT_EQ(dial::wrapWithin(std::numeric_limits<float>::infinity(), 900), 0);
    // The limit carries the direction: 45 bounds a turn from above, and -45 bounds one from below.
    EXPECT_EQ(dial::clampTo(70, 45), 45);
    EXPECT_EQ(dial::clampTo(-70, -45), -45);
}

TEST(DialMathTest, EachHalfOpenRangeKeepsItsOwnEndOfTheHalfTurn)
{
    using dial::HalfTurn;
    // Neither value has a place on the circle; both must give 0, whichever end the range keeps.
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInf = std::numeric_limits<float>::infinity();
    struct Row {
        float degrees;
        HalfTurn end;
        float wrapped;
    };
    // The same half turn has two names, and `end` picks the one that may come out: 540 is one and
    // a half turns and gives -180 with AtMinus180, while -540 gives 180 with AtPlus180. Away from
    // the half turn the choice makes no difference.
    const Row rows[] = {
        {180, HalfTurn::AtMinus180, -180},
        {-180, HalfTurn::AtMinus180, -180},
        {180, HalfTurn::AtPlus180, 180},
        {-180, HalfTurn::AtPlus180, 180},
        {540, HalfTurn::AtMinus180, -180},
        {-540, HalfTurn::AtPlus180, 180},
        {179.5f, HalfTurn::AtMinus180, 179.5f},
        {-179.5f, HalfTurn::AtPlus180, -179.5f},
        {190, HalfTurn::AtMinus180, -170},
        {-190, HalfTurn::AtPlus180, 170},
        {725, HalfTurn::AtPlus180, 5},
        {kNaN, HalfTurn::AtMinus180, 0},
        {kInf, HalfTurn::AtPlus180, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.degrees);
        EXPECT_EQ(dial::wrap(r.degrees, r.end), r.wrapped);
        // The float and double forms must agree exactly. The finite inputs here are whole or half
        // degrees, which both types hold without rounding, so plain equality is fair.
        EXPECT_EQ(dial::wrap(static_cast<double>(r.degrees), r.end), static_cast<double>(r.wrapped));
    }
    // The double angles take the same 3.14 in double: a quarter turn is a hair over 90 either way.
    EXPECT_EQ(dial::degreesInDoubleOf({0, 1}), std::atan2(1.0, 0.0) * 180 / 3.14);
    // A finger a quarter turn on about the hub, counter-clockwise, turns the clockwise rotation back.
    EXPECT_FLOAT_EQ(fingerturn::turnOf({10, 0}, {-10, 10}, HalfTurn::AtMinus180), -dial::degreesOf({0, 1}));
    // Half a turn lands on the end each range keeps.
    EXPECT_EQ(fingerturn::turnOf({10, 0}, {-20, 0}, HalfTurn::AtMinus180),
        dial::wrap(-dial::degreesOf({-1, 0}), HalfTurn::AtMinus180));
    // The second argument is the finger's move, not its new place: (10, 0) moved by (-20, 0) ends
    // at (-10, 0). By 3.14 that half turn measures about 180.09 degrees, so the negated -180.09
    // lies just outside the range and wraps to about 179.9. The two bounds check the sign without
    // asking for exactly 180.
    EXPECT_LT(fingerturn::turnOf({10, 0}, {-20, 0}, HalfTurn::AtPlus180), 180.1f);
    EXPECT_GT(fingerturn::turnOf({10, 0}, {-20, 0}, HalfTurn::AtPlus180), 0);
}

TEST(DragMathTest, AStepKeepsItsSignAndStaysWithinItsLimitOnEachAxis)
{
    // Each axis is cut on its own, so the direction of the step may change: (12, -3) becomes (5,
    // -3), not a shortened step along the same line.
    EXPECT_EQ(drag::limitStep({12, -3}, {5, 5}), Vec2(5, -3));
    EXPECT_EQ(drag::limitStep({-12, 30}, {5, 5}), Vec2(-5, 5));
    EXPECT_EQ(drag::limitStep({0, 0}, {5, 5}), Vec2(0, 0));
    // A limit of zero or less holds its axis still. Clamping between -limit and limit with a
    // negative limit would have crossed bounds.
    EXPECT_EQ(drag::limitStep({3, 3}, {-1, 0}), Vec2(0, 0));
}

struct DropCase {
    const char* what;
    Vec2 at;
    bool within;
};

TEST(DropOnTargetTest, ADropIsOnItsTargetWithinTheSquareEdgesAndFloatDriftIncluded)
{
    const Vec2 target{100, 200};
    // The reach of 20 is measured on each axis separately, so a corner 20 away on both still
    // counts. The tolerance lies between the 0.0005 that is let in and the 0.01 that is not.
    const DropCase cases[] = {
        {"on the target", {100, 200}, true},
        {"on the right edge", {120, 200}, true},
        {"on the lower left corner", {80, 180}, true},
        {"past the edge by the drift of many float steps", {120.0005f, 219.9995f}, true},
        {"past the top edge", {100, 220.01f}, false},
        {"past the left edge", {79.99f, 200}, false},
        {"in reach along one axis only", {110, 230}, false},
    };
    for (const DropCase& each : cases)
        EXPECT_EQ(drop::withinSquare(each.at, target, 20), each.within) << each.what;
}

TEST_F(MechanismHelpersTest, ADroppedPieceSnapsOnItsTargetOrSlidesHomeAndASecondDropReplacesTheFirst)
{
    engine::Node* piece = nodeIn(layer, {105, 95});
    std::vector<std::string> heard;
    // Each call hands over the same target, home and reach of 10; only the place of the piece
    // decides the outcome. The returned bool tells that outcome at once, while the callbacks come
    // when the slide has ended.
    auto settle = [&] {
        return drop::settle(
            piece, {100, 100}, {0, 0}, 10, drop::kSettleSeconds, [&] { heard.push_back("placed"); },
            [&] { heard.push_back("returned"); });
    };
    // The piece is 5 off on both axes, within the reach of 10.
    EXPECT_TRUE(settle());
    wait(0.15f);
    EXPECT_EQ(piece->getPosition(), Vec2(100, 100));
    EXPECT_EQ(heard, std::vector<std::string>{"placed"});

    // Now it is 50 off, so a slide home begins. It is broken off after two frames, by a drop that
    // is 5 and 8 off the target.
    piece->setPosition({150, 100});
    EXPECT_FALSE(settle());
    play.step(2);
    piece->setPosition({95, 108});
    EXPECT_TRUE(settle());
    wait(0.15f);
    EXPECT_EQ(piece->getPosition(), Vec2(100, 100));
    // No "returned" is heard: the second drop took away the first slide together with its
    // callback. Had that slide lived on, it would also have pulled the piece towards home.
    EXPECT_EQ(heard, (std::vector<std::string>{"placed", "placed"}));
}

// A panel over the stage that takes touches once its show has ended and leaves at the end of its hide.
class PlainPanel : public MiniGamePanel {
public:
    explicit PlainPanel(std::string layoutFile)
        : MiniGamePanel(WINDOW_ID_UNUSED_27, std::move(layoutFile), "board")
    { }
    bool init() override
    {
        // The base builds `layout`, so nothing may be hung on it when that has failed.
        if (!MiniGamePanel::init())
            return false;
        listenOn(layout);
        return true;
    }
    void show() { playPanel("showAnim", "endShow"); }
    void hide() { playPanel("hideAnim", "endHide"); }
    void frameCall(engine::Frame* frame) override
    {
        // The cast gives null for a null frame and for a frame that is not an event, so both fall
        // through without effect.
        const auto* event = dynamic_cast<engine::EventFrame*>(frame);
        if (event && event->getEvent() == "endShow")
            setTakingTouches(true);
        else if (event && event->getEvent() == "endHide")
            closeAndReport([this] { reported = true; });
    }
    // Returning true claims the touch, as a board in play does.
    bool onTouchBegan(engine::Touch* /*touch*/) override { return true; }
    void onTouchEnded(engine::Touch* /*touch*/) override { }

    bool reported = false;
};

TEST_F(MechanismHelpersTest, APanelWhoseLayoutNeverEndsItsShowOrHideIsLoggedAndGoesOnAsIfItHad)
{
    // The test holds its own reference, because the panel leaves its parent during hide() and is
    // still asked for `reported` and its parent afterwards.
    engine::RefPtr<PlainPanel> panel(engine::make<PlainPanel>("PuzzleTest/eventlessPanel.csb"));
    ASSERT_TRUE(panel->init());
    layer->addChild(panel.get());
    play.expectLog(R"(panel layout "PuzzleTest/eventlessPanel.csb": has no animation "showAnim" ending in "endShow")");
    panel->show();
    // No frame is stepped between show() and this check, so the missing end event has to be made
    // up for inside the call itself.
    EXPECT_TRUE(panel->isTakingTouches()) << "the board takes touches at once";
    play.expectLog(R"(panel layout "PuzzleTest/eventlessPanel.csb": has no animation "hideAnim" ending in "endHide")");
    panel->hide();
    EXPECT_TRUE(panel->reported);
    EXPECT_EQ(panel->getParent(), nullptr) << "the panel and its backdrop are gone";
}

TEST_F(MechanismHelpersTest, AGlideHomeTakesItsLargerAxisOverTheSpeedAndASpeedOfZeroGoesAtOnce)
{
    engine::Node* piece = engine::Node::create();
    layer->addChild(piece);
    piece->setPosition({300, 400});
    int done = 0;
    // The larger axis is 400, which at 200 a second takes 2 s. The checks at 1.5 s and 2.1 s
    // enclose that; going by the straight distance of 500 would take 2.5 s and fail the second
    // one.
    drag::glideHome(piece, {0, 0}, 200, [&] { ++done; });
    wait(1.5f);
    EXPECT_EQ(done, 0);
    wait(0.6f);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(piece->getPosition(), Vec2(0, 0));

    piece->setPosition({300, 400});
    // Dividing by a speed of zero would give a duration that is not finite. The glide must end
    // within two frames instead, still call back, and leave no complaint about an action's
    // duration.
    drag::glideHome(piece, {10, 10}, 0, [&] { ++done; });
    play.step(2);
    EXPECT_EQ(piece->getPosition(), Vec2(10, 10));
    EXPECT_EQ(done, 2);
    EXPECT_FALSE(play.logged("Action duration"));
}

TEST_F(MechanismHelpersTest, ADelayedCallWaitsItsTimeAndABadDelayIsTakenAsNone)
{
    engine::Node* owner = engine::Node::create();
    layer->addChild(owner);
    int calls = 0;
    callAfter(owner, 0.5f, [&] { ++calls; });
    // Half a second is 30 frames at 60 a second: after 29 the call is still waiting, and the next
    // one brings it.
    play.step(29);
    EXPECT_EQ(calls, 0);
    play.step(1);
    EXPECT_EQ(calls, 1);
    // A delay that is not a number must neither lose the call nor hold it for ever; it runs within
    // two frames and the log names callAfter.
    callAfter(owner, std::nanf(""), [&] { ++calls; });
    play.step(2);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(play.logged("callAfter"));
    // A tagged call replaces the one of its tag that was waiting.
    callAfter(owner, 0.2f, 7, [&] { calls += 10; });
    callAfter(owner, 0.2f, 7, [&] { calls += 100; });
    wait(0.5f);
    // Two earlier calls plus the 100 of the replacement. Had both tagged calls run, the sum would
    // be 112; had the first one won, 12.
    EXPECT_EQ(calls, 102);
}

TEST(FrameEventsTest, EachEventReachesItsOwnHandlerAndOtherFramesNone)
{
    std::vector<std::string> heard;
    // The map ties event names to handlers, and one function made from it serves all frames of a
    // timeline.
    auto handler
        = byFrameEvent({{"endShow", [&] { heard.push_back("show"); }}, {"endHide", [&] { heard.push_back("hide"); }}});
    engine::EventFrame show(10, nullptr, "endShow");
    engine::EventFrame other(12, nullptr, "somethingElse");
    engine::EventFrame hide(40, nullptr, "endHide");
    handler(&show);
    handler(&other);
    // A null frame is passed over like an unknown event.
    handler(nullptr);
    handler(&hide);
    EXPECT_EQ(heard, (std::vector<std::string>{"show", "hide"}));
}

TEST(PlatformsTest, OnlyALandingStaysOnALandingOnlyPlatform)
{
    const Vec2 wanted{40, 30};
    // For these kinds the obstacle must not hold the role back, so the swept place (1, 2) gives
    // way to the wanted (40, 30) and the type is cleared. The obstacle's own place is passed on
    // unchanged.
    for (int kind : {COLLISION_LEFT, COLLISION_RIGHT, COLLISION_BELOW, COLLISION_NONE, COLLISION_CONTACT}) {
        ColStruct swept{{1, 2}, {3, 4}, kind};
        ColStruct passed = landingOnly(swept, wanted);
        EXPECT_EQ(passed.colType, COLLISION_NONE) << kind;
        EXPECT_EQ(passed.rolePos, wanted);
        EXPECT_EQ(passed.obsPos, Vec2(3, 4));
    }
    // Only the contact from above keeps the place the sweep found, so the role stands on the
    // platform instead of going on to `wanted`.
    ColStruct landed{{1, 2}, {3, 4}, COLLISION_TOP};
    EXPECT_EQ(landingOnly(landed, wanted).rolePos, Vec2(1, 2));
    EXPECT_EQ(landingOnly(landed, wanted).colType, COLLISION_TOP);
}

TEST_F(MechanismHelpersTest, AnAnimatedNodesPlaceIsFoundInTheObstaclesSpace)
{
    // An obstacle at (600, 100) whose look holds a blade that its animation moves.
    engine::Node* look = engine::Node::create();
    look->setPosition({600, 100});
    layer->addChild(look);
    engine::Node* blade = engine::Node::create();
    blade->setContentSize({40, 10});
    blade->setPosition({20, 50});
    look->addChild(blade);
    EXPECT_EQ(positionIn(blade, layer), Vec2(620, 150));
    EXPECT_EQ(pointIn(blade, {0, 0}, look), Vec2(20, 50));
    // The place is worked out anew at each call, so a blade moved by its animation is found where
    // it is now.
    blade->setPosition({30, 40});
    EXPECT_EQ(positionIn(blade, layer), Vec2(630, 140));
}

// The hidden picture 40 × 20 at scale (2, 0.5) stands at (30, 50) in a holder at (100, 200) inside the
// obstacle at (10, 0): its place in the obstacle's parent is (140, 250).
TEST_F(MechanismHelpersTest, AnAnchoredBoxStandsOrHangsOnThePicturesAnchorScaledOrNot)
{
    auto* obstacle = engine::Node::create();
    obstacle->setPosition({10, 0});
    layer->addChild(obstacle);
    auto* holder = engine::Node::create();
    holder->setPosition({100, 200});
    obstacle->addChild(holder);
    auto* picture = engine::Node::create();
    picture->setContentSize({40, 20});
    picture->setAnchorPoint({0.5f, 0.5f});
    picture->setScale(2, 0.5f);
    picture->setPosition({30, 50});
    holder->addChild(picture);
    using Hang = hitpicture::AnchoredBox::Hang;
    using Scaling = hitpicture::AnchoredBox::Scaling;
    struct Case {
        Hang hang;
        Scaling scaling;
        engine::Rect box;
    };
    // Scaled, the picture measures 80 x 10 and its box starts 40 left of the anchor, at x 100;
    // unscaled it is 40 x 20 and starts 20 left, at 120. A box that stands has its lower edge at
    // the anchor's 250, and one that hangs has its upper edge there, so it starts at 240.
    const Case cases[] = {
        {Hang::FromBottomCentre, Scaling::Scaled, {100, 250, 80, 10}},
        {Hang::FromTopCentre, Scaling::Scaled, {100, 240, 80, 10}},
        {Hang::FromBottomCentre, Scaling::Unscaled, {120, 250, 40, 20}},
    };
    for (const Case& each : cases) {
        // Shown again before each case, so that the check below proves this very box hid it and
        // not the one before.
        picture->setVisible(true);
        const hitpicture::AnchoredBox box(picture, each.hang, each.scaling);
        EXPECT_FALSE(picture->isVisible()) << "it is never drawn";
        const Vec2 at = box.nowPos(obstacle);
        EXPECT_TRUE(controltest::near(at, {140, 250}));
        const engine::Rect rect = box.rectAt(at);
        EXPECT_TRUE(controltest::near(rect.origin, each.box.origin)) << rect.origin.x << ", " << rect.origin.y;
        EXPECT_TRUE(
            controltest::near({rect.size.width, rect.size.height}, {each.box.size.width, each.box.size.height}));
    }
    auto* loose = engine::Node::create();
    EXPECT_EQ(hitpicture::AnchoredBox(picture, Hang::FromBottomCentre, Scaling::Scaled).nowPos(loose), Vec2(0, 0))
        << "no place while the obstacle has no parent";
}

// One picture 40 x 10 standing on its bottom centre at (100, 100), turned a quarter clockwise: it lies from
// x 100 to 110 and from y 80 to 120. Each hit picture answers as its own rule says.
TEST_F(MechanismHelpersTest, TheTwoHitPicturesDifferForOneTurnedPicture)
{
    // This picture is tested by its turned shape and stays visible. A twin of the same size,
    // anchor and turn serves the anchored box, which hides the picture it is given.
    engine::Node* picture = nodeIn(layer, {100, 100}, {40, 10});
    picture->setAnchorPoint({0.5f, 0});
    picture->setRotation(90);

    engine::Node* obstacle = nodeIn(layer, {0, 0});
    engine::Node* hidden = nodeIn(obstacle, {100, 100}, {40, 10});
    hidden->setAnchorPoint({0.5f, 0});
    hidden->setRotation(90);
    const hitpicture::AnchoredBox anchored(
        hidden, hitpicture::AnchoredBox::Hang::FromBottomCentre, hitpicture::AnchoredBox::Scaling::Scaled);
    EXPECT_TRUE(near(anchored.nowPos(obstacle), {100, 100}));
    // The width of 40 is centred on x 100 and the height of 10 goes up from 100, as if the picture
    // had never been turned.
    EXPECT_EQ(anchored.rectAt(anchored.nowPos(obstacle)), engine::Rect(80, 100, 40, 10)) << "the turn is not taken";

    EXPECT_TRUE(hitpicture::anyPointInTurned(picture, layer, {{105, 115}}));
    EXPECT_FALSE(hitpicture::anyPointInTurned(picture, layer, {{90, 105}})) << "in the anchored box only";
    // Each point misses on one axis: 115 is right of the strip that ends at 110, and 125 is above
    // its top at 120.
    EXPECT_FALSE(hitpicture::anyPointInTurned(picture, layer, {{115, 100}, {105, 125}}));
}

TEST_F(MechanismHelpersTest, NothingLiesInANodeAtScaleZeroNorInItsBox)
{
    engine::Node* look = nodeIn(layer, {600, 100});
    engine::Node* balloon = nodeIn(look, {0, 0}, {40, 40});
    engine::Node* finger = nodeIn(layer, {0, 0});
    const engine::Rect own{{0, 0}, balloon->getContentSize()};
    // The starting point must hold first: at full scale (620, 120) is (20, 20) in the balloon,
    // well inside its 40 x 40. Otherwise the misses below would prove nothing.
    ASSERT_TRUE(own.containsPoint(pointIn(layer, {620, 120}, balloon)));
    struct Squash {
        const char* name;
        engine::Node* node;
    };
    // The scale may be lost in the node itself or in a parent above it; either way there is no way
    // back from the layer into the balloon's own space.
    for (const Squash& s : {Squash{"popped", balloon}, Squash{"its look shrunk", look}}) {
        SCOPED_TRACE(s.name);
        s.node->setScale(0);
        // Before, every point came out at the origin and so inside any box there.
        EXPECT_FALSE(own.containsPoint(pointIn(layer, {620, 120}, balloon)));
        EXPECT_FALSE(own.containsPoint(pointIn(finger, {0, 0}, balloon)));
        const engine::Rect box = boxIn(balloon, layer);
        EXPECT_FALSE(box.containsPoint(positionIn(balloon, layer)));
        // Even a rectangle covering the whole neighbourhood must not meet the box, so an empty box
        // at a real place would not do.
        EXPECT_FALSE(box.intersectsRect({0, 0, 2000, 2000}));
        // Where it shrank to is still known.
        EXPECT_EQ(positionIn(balloon, layer), Vec2(600, 100));
        // Restored so that the second case squashes only the look, and so that the last check
        // finds the ordinary box again.
        s.node->setScale(1);
    }
    EXPECT_EQ(boxIn(balloon, layer), engine::Rect(600, 100, 40, 40));
}

TEST_F(MechanismHelpersTest, ADialShowsTheWantedTurnInTheNextUpdateAndCreaksWhileItChanges)
{
    SoundManage* sound = SoundManage::instance();
    BaseObsControl* owner = make<GrondObsControl>("generics", "plain");
    engine::Node* wheel = nodeIn(layer, {0, 0});
    DialTurn turn(owner, SoundRoad::Stage, "m_level_1");
    // This sets the turn later changes are measured from and leaves the wheel alone, which is why
    // its rotation still reads 0 below.
    turn.startFrom(30);
    turn.want(50);
    EXPECT_EQ(wheel->getRotation(), 0) << "the finger's handler only wants";
    // Only show() touches the node, and by comparing with the turn it showed last it knows whether
    // the dial moved: 30 to 50 creaks, 50 to 50 does not.
    turn.show(wheel);
    EXPECT_EQ(wheel->getRotation(), 50);
    EXPECT_TRUE(turn.isCreaking());
    EXPECT_TRUE(sound->findPlaySound("m_level_1"));
    turn.show(wheel);
    EXPECT_FALSE(turn.isCreaking()) << "an update without a change is quiet";
    turn.want(40);
    turn.show(wheel);
    EXPECT_TRUE(turn.isCreaking());
    // The creak can also be ended without waiting for a quiet update, as when the finger lets go.
    turn.stopCreak();
    EXPECT_FALSE(sound->findPlaySound("m_level_1"));
    // One without a creak turns just the same.
    DialTurn silent(owner);
    silent.startFrom(0);
    silent.want(-30);
    silent.show(wheel);
    // The turn is set, not added: the wheel still stood at 40 from the first dial and ends at -30,
    // not at 10.
    EXPECT_EQ(wheel->getRotation(), -30);
    EXPECT_FALSE(silent.isCreaking());
}

TEST_F(MechanismHelpersTest, APathWalkGoesPointByPointFromWhereTheNodeStandsAndTagsItsLegs)
{
    engine::Node* rock = nodeIn(layer, {0, 0});
    std::vector<std::string> journal;
    std::vector<Vec2> arrivals;
    // Legs timed by their larger axis at 100 a second.
    pathwalk::walk(
        rock, {{100, 50}, {100, 150}, {0, 150}}, 1, 100,
        [&](size_t reached) {
            journal.push_back("reached " + std::to_string(reached));
            // The place is noted inside the callback, which proves that the rock is already
            // exactly on the point when its arrival is reported.
            arrivals.push_back(rock->getPosition());
        },
        [&] { journal.push_back("done"); });
    EXPECT_NE(rock->getActionByTag(ACTION_TAG_PATH_LEG), nullptr);
    // Starting at point 1, which is 150 up: a leg of a second and a half.
    wait(1.4f);
    EXPECT_TRUE(journal.empty());
    wait(0.2f);
    // The first leg, from (0, 0) to (100, 150), ends at 1.5 s, and the second, 100 to the left, at
    // 2.5 s. The checks fall at 1.4, 1.6 and 2.7 s.
    EXPECT_EQ(journal, std::vector<std::string>{"reached 1"});
    wait(1.1f);
    EXPECT_EQ(journal, (std::vector<std::string>{"reached 1", "reached 2", "done"}));
    EXPECT_EQ(arrivals, (std::vector<Vec2>{{100, 150}, {0, 150}}));
    EXPECT_EQ(rock->getPosition(), Vec2(0, 150));
    EXPECT_EQ(rock->getNumberOfRunningActions(), 0u);
    // Past the end there is nothing to walk.
    pathwalk::walk(rock, {{5, 5}}, 1, 100, {}, [&] { journal.push_back("again"); });
    wait(0.5f);
    // The starting index 1 is past a list of one point, so the walk neither moves the rock nor
    // calls its end. A caller that waits for the end must not rely on it here.
    EXPECT_EQ(journal.size(), 3u);
}

TEST_F(MechanismHelpersTest, ALoopSoundRunsWhileSomethingMovesAndStopsWithItsOwner)
{
    SoundManage* sound = SoundManage::instance();
    BaseObsControl* owner = make<GrondObsControl>("generics", "plain");
    {
        // The inner block ends the helper's life while it is still on, so its destructor has to
        // stop the sound.
        LoopWhileMoving creak(owner, SoundRoad::Stage, "m_level_1");
        creak.setMoving(true);
        EXPECT_TRUE(sound->findPlaySound("m_level_1"));
        // Told twice that it moves, it simply stays on, so a caller may repeat the state in each
        // update.
        creak.setMoving(true);
        EXPECT_TRUE(creak.isOn());
        creak.setMoving(false);
        EXPECT_FALSE(sound->findPlaySound("m_level_1"));
        creak.setMoving(true);
        EXPECT_TRUE(sound->findPlaySound("m_level_1"));
    }
    EXPECT_FALSE(sound->findPlaySound("m_level_1")) << "the owner went while it moved";
}

TEST_F(MechanismHelpersTest, AMissingNodeOfALayoutIsLoggedWithItsPath)
{
    BaseObsControl* cover = make<BaseObsControl>("generics", "cover");
    // The found child comes first, so a null for the longer path means a missing node and not a
    // broken search.
    EXPECT_NE(childByPath(cover->getImageNode(), "CoverImage"), nullptr);
    play.expectLog("qiqiuScroll/qiqiuNode");
    EXPECT_EQ(childByPath(cover->getImageNode(), "qiqiuScroll/qiqiuNode"), nullptr);
    EXPECT_TRUE(play.logged("qiqiuScroll/qiqiuNode"));
    LayoutWithTimeline balloon = LayoutWithTimeline::load("PuzzleTest/balloon");
    ASSERT_NE(balloon.root, nullptr);
    EXPECT_TRUE(balloon.play("chuxian", false));
    // The result tells a caller whether an animation of that name exists, so it need not wait for
    // an end that would not come.
    EXPECT_FALSE(balloon.play("noSuchAnimation", false));
}

TEST_F(MechanismHelpersTest, ASecondCallbackIntoASlotAHelperTookIsCaught)
{
    using Obstacle = BaseObsControl;
    // `helper` takes a callback slot of the obstacle, then `second` tries to take one;
    // `caughtHelper` is the name the fault has to give.
    struct Case {
        const char* what;
        std::function<void(Obstacle*)> helper;
        std::function<void(Obstacle*)> second;
        const char* caughtHelper; // null: no fault
    };
    auto collision = [](Obstacle* o) { o->setCollisionCallListener([](int) {}); };
    auto checkPoint = [](Obstacle* o) { o->setOnCheckCallListener([](int) {}); };
    // A deadly hazard fills two slots, and the check-point one is put down to
    // rearmOnEveryCheckPoint. Re-arming alone leaves the collision slot free, and a slot that was
    // cleared may be filled again, so those two cases expect no fault.
    const Case cases[] = {
        {"a collision callback over a deadly hazard's", hazard::makeDeadly, collision, "hazard::makeDeadly"},
        {"a check-point callback over a deadly hazard's", hazard::makeDeadly, checkPoint,
            "hazard::rearmOnEveryCheckPoint"},
        {"a check-point callback over a re-arming's", hazard::rearmOnEveryCheckPoint, checkPoint,
            "hazard::rearmOnEveryCheckPoint"},
        {"a collision callback over a one-shot trigger's", [](Obstacle* o) { fireOnce(o, [] {}); }, collision,
            "fireOnce"},
        {"a deadly hazard over a one-shot trigger", [](Obstacle* o) { fireOnce(o, [] {}); }, hazard::makeDeadly,
            "fireOnce"},
        {"a collision callback beside a re-arming", hazard::rearmOnEveryCheckPoint, collision, nullptr},
        {"a collision callback after the slot is cleared",
            [](Obstacle* o) {
                fireOnce(o, [] {});
                o->clearCollisionCallListener();
            },
            collision, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Obstacle* obstacle = GrondObsControl::createInst();
        obstacle->setName("slotted");
        layer->addChild(obstacle);
        c.helper(obstacle);
        // The log grows through all the cases, so only lines from this index on belong to the
        // second callback.
        const size_t linesBefore = play.logLines().size();
        if (c.caughtHelper)
            play.expectLog(std::string("the one ") + c.caughtHelper + " installed");
        c.second(obstacle);
        std::vector<std::string> faults;
        for (size_t i = linesBefore; i < play.logLines().size(); ++i)
            if (play.logLines()[i].find("Assert failed") != std::string::npos)
                faults.push_back(play.logLines()[i]);
        if (!c.caughtHelper) {
            // The message after << is evaluated only when the check fails, so front() is not
            // called on an empty list.
            EXPECT_TRUE(faults.empty()) << faults.front();
            continue;
        }
        // An ASSERT leaves the test when it fails, which keeps faults[0] below from being read
        // when there is none; the remaining cases are then not run.
        ASSERT_EQ(faults.size(), 1u);
        EXPECT_NE(faults[0].find(c.caughtHelper), std::string::npos) << faults[0];
        // The fault must also name the obstacle, so that in a full map one can tell which object
        // was given two callbacks.
        EXPECT_NE(faults[0].find("\"slotted\""), std::string::npos) << faults[0];
    }
}

} // namespace
