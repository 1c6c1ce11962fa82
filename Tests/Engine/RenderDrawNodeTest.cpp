/*
 * Draws shapes into the scene and checks single pixels of the result. Each test sets up a
 * DrawNode, adds it to the scene, calls draw() and then samples points with at(). A later change
 * to the node shows only after another draw().
 */
#include "RenderTestSupport.h"

#include "Render/DrawNode.h"

using namespace engine;
using namespace rendertest;

namespace {

using RenderDrawNodeTest = RenderTest;

TEST_F(RenderDrawNodeTest, ShapesLandOnTheirPointsAndClearLeavesNothing)
{
    auto* lines = DrawNode::create(4);
    // All shapes move with the node: the dot at (50, 100) is looked for at (150, 200).
    lines->setPosition(100, 100);
    lines->drawLine({0, 0}, {200, 0}, Color4F{1, 1, 0, 1});
    lines->drawDot({50, 100}, 10, Color4F{0, 0, 1, 1});
    lines->drawSegment({0, 200}, {100, 300}, 5, Color4F{1, 0, 0, 1});
    scene->addChild(lines);
    draw();
    EXPECT_TRUE(near(at({200, 100}), {255, 255, 0, 255})) << at({200, 100});
    EXPECT_TRUE(near(at({200, 104}), kBlack)) << "the line is 4 wide";
    EXPECT_TRUE(near(at({150, 200}), kBlue));
    EXPECT_TRUE(near(at({150, 350}), kRed)) << "halfway along the segment";
    // The point lies 3 left of and 3 below the segment's start, about 4.2 away and so within its
    // radius of 5.
    EXPECT_TRUE(near(at({97, 297}), kRed)) << "round end";

    lines->setOpacity(0);
    draw();
    EXPECT_TRUE(near(at({200, 100}), kBlack));
    // Opacity is restored first, so that black pixels afterwards prove the clearing and not the
    // fading.
    lines->setOpacity(255);
    lines->clear();
    EXPECT_TRUE(lines->isEmpty());
    draw();
    EXPECT_TRUE(near(at({200, 100}), kBlack));
}

TEST_F(RenderDrawNodeTest, ShapesTakeTheDisplayedColourAndOpacity)
{
    auto* parent = Node::create();
    parent->setCascadeColorEnabled(true);
    parent->setCascadeOpacityEnabled(true);
    parent->setColor({255, 0, 255});
    parent->setOpacity(128);
    scene->addChild(parent);
    auto* shapes = DrawNode::create();
    shapes->drawSolidRect({100, 100}, {140, 140}, Color4F{1, 1, 1, 1});
    shapes->drawPolygon({{200, 100}, {240, 100}, {240, 140}, {200, 140}}, Color4F{0, 0, 0, 0}, 4, Color4F{1, 1, 1, 1});
    parent->addChild(shapes);
    draw();
    // White takes the parent's colour (255, 0, 255), and opacity 128 over black halves it to 128.
    EXPECT_TRUE(near(at({120, 120}), {128, 0, 128, 255})) << at({120, 120});
    EXPECT_TRUE(near(at({220, 101}), {128, 0, 128, 255})) << "the border";
    EXPECT_TRUE(near(at({220, 120}), kBlack)) << "a clear fill";
}

TEST_F(RenderDrawNodeTest, StrokesTurnWithoutNotches)
{
    // A right-angled turn at (200, 100) of a line 10 wide: the outer corner is filled round.
    auto* stroke = DrawNode::create(10);
    stroke->drawPoly({{100, 100}, {200, 100}, {200, 200}}, false, Color4F{1, 1, 1, 1});
    scene->addChild(stroke);
    draw();
    // This point is about 2.8 from the turn, within half the line's width, 5. The next is about
    // 6.4 away: a square corner would cover it, a round one does not.
    EXPECT_TRUE(near(at({202, 98}), kWhite)) << "inside the rounded corner";
    EXPECT_TRUE(near(at({204.5f, 95.5f}), kBlack)) << "beyond its radius";
}

} // namespace
