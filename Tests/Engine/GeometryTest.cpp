/*
 * Checks the geometry of the scene tree against numbers worked out by hand: points taken between
 * node and world space, hit tests, rectangle edges, child lookups, drawing order and opacity. The
 * fixture runs an empty scene through the Director and resets the Director afterwards; tests that
 * need a stage hang their nodes under that scene. Conversions are asked for right after nodes are
 * changed, with no step between, so they must follow the tree as it stands and not as it was last
 * drawn.
 */
#include "Core/Director.h"
#include "Scene/Scene.h"
#include "Ui/Widget.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Node space, conversions, containment, lookups and drawing order: what hit boxes and planks stand on.
class GeometryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        scene = Scene::create();
        Director::instance().runWithScene(scene);
        Director::instance().step();
    }
    void TearDown() override { Director::instance().reset(); }

    // For results that passed through turns and scales, where float rounding rules out an exact
    // match.
    static bool near(Vec2 a, Vec2 b, float tolerance) { return a.distance(b) <= tolerance; }

    Scene* scene = nullptr;
};

TEST_F(GeometryTest, NodeSpaceBeginsAtTheLowerLeftWhateverTheAnchorAndTurnsClockwise)
{
    auto* plain = Node::create();
    EXPECT_EQ(plain->getContentSize(), Size(0, 0)) << "a plain node has size 0";

    auto* box = Node::create();
    box->setContentSize({100, 50});
    box->setAnchorPoint({0.5f, 0.5f});
    box->setPosition(200, 100);
    scene->addChild(box);
    // The anchor of a 100 x 50 box at (0.5, 0.5) is the point (50, 25). It sits on (200, 100), so
    // the lower left corner is at (150, 75).
    EXPECT_EQ(box->convertToWorldSpace({0, 0}), Vec2(150, 75));
    EXPECT_EQ(box->convertToWorldSpace({50, 25}), Vec2(200, 100)) << "the anchor sits on the position";

    box->setRotation(90);
    // (60, 25) lies 10 to the right of the anchor. A clockwise quarter turns (10, 0) into (0,
    // -10), which gives (200, 90).
    EXPECT_EQ(box->convertToWorldSpace({60, 25}), Vec2(200, 90)) << "+x points down after a clockwise quarter";
    for (float degrees : {725.5f, -400.f, 360.f, 1e6f}) {
        box->setRotation(degrees);
        EXPECT_EQ(box->getRotation(), degrees) << "read back as set, never wrapped";
    }
}

// A hand turned over: its x axis alone turns, so it shows mirrored while its y axis stays upright. A later
// rotation turns both axes again.
TEST_F(GeometryTest, TurningTheXAxisAloneMirrorsANodeUntilItIsRotatedAgain)
{
    auto* hand = Node::create();
    hand->setContentSize({40, 20});
    hand->setAnchorPoint({0.5f, 0.5f});
    hand->setPosition(100, 100);
    scene->addChild(hand);
    hand->setRotationSkewX(180);
    EXPECT_EQ(hand->getRotationSkewX(), 180);
    EXPECT_EQ(hand->getRotation(), 0) << "the rotation is left as it was";
    // The corner is (-20, -10) from the anchor. Only the x part is turned over, giving (20, -10)
    // and so (120, 90).
    EXPECT_EQ(hand->convertToWorldSpace({0, 0}), Vec2(120, 90)) << "its left edge now shows on the right";
    EXPECT_EQ(hand->convertToWorldSpace({40, 20}), Vec2(80, 110)) << "its top stays up";
    EXPECT_EQ(hand->convertToNodeSpace({80, 110}), Vec2(40, 20)) << "and back";

    hand->setRotationSkewX(90);
    // (40, 10) is 20 to the right of the anchor and now hangs 20 below it. The next point is 10
    // above the anchor and stays there, since the y axis has not turned.
    EXPECT_EQ(hand->convertToWorldSpace({40, 10}), Vec2(100, 80)) << "x points down, as a clockwise quarter";
    EXPECT_EQ(hand->convertToWorldSpace({20, 20}), Vec2(100, 110)) << "y still points up";

    hand->setRotation(90);
    EXPECT_EQ(hand->getRotationSkewX(), 90) << "a rotation turns the x axis with it";
    // Shows that a rotation replaces the turn of the x axis instead of adding to it: both values
    // go back to 0.
    hand->setRotation(0);
    EXPECT_EQ(hand->getRotationSkewX(), 0);
    EXPECT_EQ(hand->convertToWorldSpace({0, 0}), Vec2(80, 90)) << "upright again";
}

// Anchor-relative conversions measure node space from the anchor, so a node's own position converts to
// the origin, whatever its size, anchor and turn.
TEST_F(GeometryTest, AnchorRelativeConversionsMeasureFromTheAnchor)
{
    // An anchor paired with a turn; size and position are the same in all the cases.
    struct Case {
        Vec2 anchor;
        float rotation;
    };
    const Case cases[] = {{{0, 0}, 0}, {{0.5f, 0.5f}, 0}, {{0.5f, 0}, 90}, {{1, 1}, 180}};
    for (const Case& c : cases) {
        auto* holder = Node::create();
        holder->setPosition(30, 40);
        auto* box = Node::create();
        box->setContentSize({100, 50});
        box->setAnchorPoint(c.anchor);
        box->setRotation(c.rotation);
        box->setPosition(200, 100);
        holder->addChild(box);
        scene->addChild(holder);
        // The holder is neither turned nor scaled, so the box's position is simply added to its
        // own: (30 + 200, 40 + 100).
        EXPECT_EQ(box->convertToWorldSpaceAR({0, 0}), Vec2(230, 140)) << c.anchor.x << "," << c.rotation;
        EXPECT_EQ(box->convertToNodeSpaceAR({230, 140}), Vec2(0, 0)) << c.anchor.x << "," << c.rotation;
        const Vec2 offAnchor{10, 5};
        // The plain conversion counts from the lower left, so adding the anchor in points names
        // the same spot. With the anchor in the middle, (10, 5) becomes (60, 30).
        EXPECT_EQ(
            box->convertToWorldSpaceAR(offAnchor), box->convertToWorldSpace(offAnchor + box->getAnchorPointInPoints()));
        EXPECT_TRUE(near(box->convertToNodeSpaceAR(box->convertToWorldSpaceAR(offAnchor)), offAnchor, 1e-4f));
    }
}

TEST_F(GeometryTest, ConversionsAreRightAtOnceHiddenOffStageAndBeforeAnyDrawing)
{
    // Never drawn, never stepped: each case converts straight after the tree is built.
    struct Case {
        const char* name;
        bool hidden;
        bool onStage;
    };
    for (Case c : {Case{"on stage", false, true}, Case{"hidden", true, true}, Case{"off stage", false, false}}) {
        SCOPED_TRACE(c.name);
        auto* outer = Node::create();
        outer->setPosition(300, 200);
        outer->setScale(2);
        auto* inner = Node::create();
        inner->setPosition(10, 0);
        inner->setRotation(90);
        outer->addChild(inner);
        outer->setVisible(!c.hidden);
        // Without this, `outer` is the top of its own tree, and the numbers must come out the same
        // as on the stage.
        if (c.onStage)
            scene->addChild(outer);
        // (5, 0) in the inner node: turned to (0, -5), moved to (10, -5), doubled and moved to (320, 190).
        EXPECT_EQ(inner->convertToWorldSpace({5, 0}), Vec2(320, 190));
        // The way back has to undo the turn, the move and the doubling in reverse order.
        EXPECT_EQ(inner->convertToNodeSpace({320, 190}), Vec2(5, 0));
        if (c.onStage)
            outer->removeFromParent();
    }
}

TEST_F(GeometryTest, APlankMapsItsOwnEdgeThereAndBackWithAHundredthToSpare)
{
    // A plank on the screen, deep in a map scrolled far along: large offsets that cancel, turns and scales
    // on the way. A point a hundredth inside its edge maps back inside, one a hundredth outside stays out.
    auto* map = Node::create();
    map->setPosition(-61234.56f, -20458.3f);
    map->setRotation(-17.3f);
    map->setScale(1.37f);
    auto* holder = Node::create();
    holder->setPosition(41234.5f, 27654.3f);
    holder->setRotation(33.7f);
    holder->setScale(1.9f, 0.6f);
    auto* plank = Node::create();
    plank->setContentSize({600, 18});
    plank->setAnchorPoint({0.5f, 0.5f});
    plank->setRotation(-71.1f);
    scene->addChild(map);
    map->addChild(holder);
    holder->addChild(plank);
    // Finds the place in the holder that shows at (568, 320). The holder must already hang in the
    // map and the map in the scene, or the offsets above it would be left out.
    plank->setPosition(holder->convertToNodeSpace({568, 320}));
    // A node's position is where its anchor sits, so the middle of the plank has to land on that
    // point.
    ASSERT_TRUE(near(plank->convertToWorldSpace(plank->getAnchorPointInPoints()), {568, 320}, 0.01f));

    const Size& size = plank->getContentSize();
    Rect box{{0, 0}, size};
    constexpr float kSpare = 0.01f;
    const Vec2 corners[] = {{0, 0}, {size.width, 0}, {size.width, size.height}, {0, size.height}};
    // Directions towards the middle, in the same order as the corners. At (600, 0) the point
    // inside is (599.99, 0.01) and the one outside is (600.01, -0.01).
    const Vec2 inward[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    for (int i = 0; i < 4; ++i) {
        Vec2 edge = corners[i];
        Vec2 inside = edge + inward[i] * kSpare;
        Vec2 outside = edge - inward[i] * kSpare;
        Vec2 back = plank->convertToNodeSpace(plank->convertToWorldSpace(edge));
        // The way there and back may lose a thousandth at most, a tenth of the spare, so rounding
        // cannot carry a point across the edge.
        EXPECT_TRUE(near(back, edge, kSpare / 10)) << i << ": " << back.x << ", " << back.y;
        EXPECT_TRUE(box.containsPoint(plank->convertToNodeSpace(plank->convertToWorldSpace(inside)))) << i;
        EXPECT_FALSE(box.containsPoint(plank->convertToNodeSpace(plank->convertToWorldSpace(outside)))) << i;
    }
}

TEST_F(GeometryTest, ANodeAtScaleZeroOrUnderOneContainsNoPoint)
{
    auto* parent = Node::create();
    auto* child = Widget::create();
    child->setAnchorPoint({0, 0});
    child->setContentSize({40, 40});
    parent->addChild(child);
    scene->addChild(parent);
    Vec2 corner = child->convertToWorldSpace({0, 0});
    // Proves that the corner is hit at scale 1, so the misses below come from the scale alone.
    ASSERT_TRUE(child->hitTest(corner));
    // The rows squash the child in both directions, the child in x alone, and the parent in y
    // alone. One zero axis is enough, as the way back to node space would divide by zero.
    struct Squash {
        const char* name;
        Node* node;
        float sx, sy;
    };
    for (Squash s :
        {Squash{"itself", child, 0, 0}, Squash{"its width", child, 0, 1}, Squash{"its parent", parent, 1, 0}}) {
        SCOPED_TRACE(s.name);
        s.node->setScale(s.sx, s.sy);
        EXPECT_FALSE(Rect(0, 0, 40, 40).containsPoint(child->convertToNodeSpace(corner)));
        EXPECT_FALSE(child->hitTest(corner));
        // The same through the transforms, as code maps a point of one node into another.
        EXPECT_FALSE(Rect(0, 0, 40, 40).containsPoint(child->getWorldToNodeTransform().apply(corner)));
        // Goes from the scene to the world and on into the child as one product, so having no way
        // back must survive multiplication with a good transform.
        EXPECT_FALSE(
            Rect(0, 0, 40, 40)
                .containsPoint((child->getWorldToNodeTransform() * scene->getNodeToWorldTransform()).apply({0, 0})));
        // The next row squashes a node in its own way, so this one must be whole again first.
        s.node->setScale(1);
    }
    // What maps to no point makes a rectangle of no place, which meets nothing either.
    const Vec2 nowhere = Transform::nowhere().apply({0, 0});
    // An ordinary empty rectangle holds its own corner, as the next test shows. This one must not
    // hold even the point it was made from.
    const Rect noPlace{nowhere, {0, 0}};
    EXPECT_FALSE(noPlace.containsPoint(nowhere));
    EXPECT_FALSE(noPlace.intersectsRect({0, 0, 40, 40}));
    EXPECT_FALSE(Rect(0, 0, 40, 40).intersectsRect(noPlace));
}

TEST_F(GeometryTest, ContainmentAndIntersectionIncludeTheEdgesAlsoOfAnEmptyRectangle)
{
    // Begins at (10, 20) and is 30 x 40, so the far corner is (40, 60). The points in the rows lie
    // on corners and edges, then a hundredth beyond the left and the top edge.
    Rect box{10, 20, 30, 40};
    struct Row {
        Vec2 point;
        bool inside;
    };
    for (Row r : {Row{{10, 20}, true}, Row{{40, 60}, true}, Row{{40, 20}, true}, Row{{25, 60}, true},
             Row{{9.99f, 30}, false}, Row{{25, 60.01f}, false}})
        EXPECT_EQ(box.containsPoint(r.point), r.inside) << r.point.x << ", " << r.point.y;

    Rect dot{40, 60, 0, 0};
    EXPECT_TRUE(dot.containsPoint({40, 60})) << "an empty rectangle holds its own corner";
    EXPECT_TRUE(box.intersectsRect(dot)) << "touching at a corner";
    EXPECT_TRUE(dot.intersectsRect(box));
    // The other rectangle spans x 40 to 45 and y 0 to 20, so the two share just the point (40,
    // 20).
    EXPECT_TRUE(box.intersectsRect({40, 0, 5, 20})) << "touching corner to corner";
    EXPECT_TRUE(Rect(5, 5, 0, 0).intersectsRect({5, 5, 0, 0}));
    EXPECT_FALSE(box.intersectsRect({40.01f, 20, 5, 5}));
    Rect line{10, 10, 0, 50};
    EXPECT_TRUE(line.containsPoint({10, 35})) << "a rectangle of no width still holds its line";
}

TEST_F(GeometryTest, LookupsAreOneLevelDeepAndCaseSensitive)
{
    auto* parent = Node::create();
    auto* child = Node::create();
    auto* grandchild = Node::create();
    parent->addChild(child, 0, "Door");
    // The knob hangs under the door, so looking it up by name or tag from the top must find
    // nothing, while the door finds it.
    child->addChild(grandchild, 0, "knob");
    grandchild->setTag(7);
    EXPECT_EQ(parent->getChildByName("Door"), child);
    EXPECT_EQ(parent->getChildByName("door"), nullptr);
    EXPECT_EQ(parent->getChildByName("knob"), nullptr);
    EXPECT_EQ(parent->getChildByTag(7), nullptr);
    EXPECT_EQ(child->getChildByTag(7), grandchild);
}

TEST_F(GeometryTest, EqualZKeepsInsertionOrderAndNegativeZDrawsBehindTheParent)
{
    std::vector<std::string> drawn;
    // Puts its label on a list when it is drawn, so the list shows the order in which visit()
    // reaches the nodes. The list belongs to the test and must outlive the drawing.
    struct Recorder : Node {
        Recorder(std::vector<std::string>* into, std::string label)
            : into(into)
            , label(std::move(label))
        { }
        void draw(Renderer&, const Transform&) override { into->push_back(label); }
        std::vector<std::string>* into;
        std::string label;
    };
    auto* parent = make<Recorder>(&drawn, "parent");
    // Added out of z order on purpose of the check: -1 must come before the parent, then 0, then
    // the three at 1 in the order a, b, c.
    parent->addChild(make<Recorder>(&drawn, "a"), 1);
    parent->addChild(make<Recorder>(&drawn, "behind"), -1);
    parent->addChild(make<Recorder>(&drawn, "b"), 1);
    parent->addChild(make<Recorder>(&drawn, "zero"), 0);
    parent->addChild(make<Recorder>(&drawn, "c"), 1);
    scene->addChild(parent);
    // visit() takes a renderer, so a small window is opened without a display to get one. Recorder
    // itself never uses it.
    ASSERT_TRUE(Director::instance().openWindow("geometry", 64, 64, /*headless*/ true));
    parent->visit(*Director::instance().getRenderer(), Transform{});
    EXPECT_EQ(drawn, (std::vector<std::string>{"behind", "parent", "zero", "a", "b", "c"}));
}

TEST_F(GeometryTest, OpacityReadsAsTheNodesOwnAndCascadesInPlainNodesOnlyOnceSwitchedOn)
{
    auto* plain = Node::create();
    auto* child = Node::create();
    plain->addChild(child);
    plain->setOpacity(128);
    child->setOpacity(200);
    EXPECT_EQ(child->getOpacity(), 200);
    EXPECT_EQ(child->getDisplayedOpacity(), 200) << "a plain node passes nothing on by default";
    // Takes effect on opacities that are already set: 200 * 128 / 255 is about 100.4 and shows as
    // 100, while the child's own value stays 200.
    plain->setCascadeOpacityEnabled(true);
    EXPECT_EQ(child->getOpacity(), 200);
    EXPECT_EQ(child->getDisplayedOpacity(), 100);

    auto* widget = Widget::create();
    auto* inWidget = Node::create();
    widget->addChild(inWidget);
    // The child was never given an opacity, so its own stays at 255 while what it shows drops to
    // 0.
    widget->setOpacity(0);
    EXPECT_EQ(inWidget->getOpacity(), 255);
    EXPECT_EQ(inWidget->getDisplayedOpacity(), 0) << "a widget passes its opacity on by default";
}

} // namespace
