/*
 * Checks overlap tests on polygons, circles, rectangles and nodes, then the position at which a
 * moving rectangle stops. The shape cases pass plain coordinates and pair a near hit with a near
 * miss, so the boundary itself is tested. The node case builds two square nodes and changes
 * position and rotation step by step, each check relying on the state left by the one before. The
 * last case calls a separate helper that answers with a centre point and not with a corner.
 */
#include "Common/VuqCollision.h"
#include "Common/RectCollision.h"

#include "Scene/Node.h"

#include <gtest/gtest.h>

using vuq::VuqCollision;
using Circle = VuqCollision::VuqCircle;
using Square = VuqCollision::VuqRectangle;

namespace {

// Corners run around the outline, so neighbours in the list form the edges whose normals serve as
// separating axes.
VuqCollision::Polygon square(float x, float y, float side)
{
    return {{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}};
}

TEST(VuqCollisionTest, PolygonsThatShareAnEdgeOverlapAndSeparatedOnesDoNot)
{
    // The squares span 0..1 and 1..2 on x; meeting at exactly 1 counts as overlap.
    EXPECT_TRUE(VuqCollision::polygonCollision(square(0, 0, 1), square(1, 0, 1)));
    EXPECT_FALSE(VuqCollision::polygonCollision(square(0, 0, 1), square(2, 0, 1)));
    EXPECT_TRUE(VuqCollision::polygonCollision(square(0, 0, 2), square(1, 1, 2)));
    // A triangle whose slanted side passes just beyond the square's corner: only that side's normal
    // separates them, so the edges of both polygons are tried.
    VuqCollision::Polygon triangle = {{2.1f, 0}, {2.1f, 2.1f}, {0, 2.1f}};
    // Along the direction (1, 1) the square's x + y runs from 0 to 2 and the triangle's from 2.1
    // to 4.2, while their x and y ranges overlap.
    EXPECT_FALSE(VuqCollision::polygonCollision(square(0, 0, 1), triangle));
    EXPECT_FALSE(VuqCollision::polygonCollision(triangle, square(0, 0, 1)));
    EXPECT_TRUE(VuqCollision::polygonCollision(square(0, 0, 1), {{0.5f, 0.5f}})) << "a point is a polygon";
}

TEST(VuqCollisionTest, CirclesTouchingAtTheirRadiiCollide)
{
    // The limit is the sum of the radii, 2 + 3 = 5, and is itself a hit.
    EXPECT_TRUE(VuqCollision::circleCollision({{0, 0}, 2}, {{5, 0}, 3}));
    EXPECT_FALSE(VuqCollision::circleCollision({{0, 0}, 2}, {{5.01f, 0}, 3}));
}

TEST(VuqCollisionTest, ACircleBeyondARectanglesCornerMeetsItOnlyWithinItsRadiusOfTheCorner)
{
    Square box{0, 10, 10, 0};
    // The corner (10, 10) is sqrt(8) = 2.83 away, more than the radius 2.5, though each side's
    // line is just 2 away. From (11.5, 11.5) the distance is 2.12, a hit.
    EXPECT_FALSE(VuqCollision::rectangleCircleCollision(box, {{12, 12}, 2.5f}))
        << "near both sides, far from the corner";
    EXPECT_TRUE(VuqCollision::rectangleCircleCollision(box, {{11.5f, 11.5f}, 2.5f}));
    EXPECT_TRUE(VuqCollision::rectangleCircleCollision(box, {{12, 5}, 2.5f})) << "beside a side";
    EXPECT_FALSE(VuqCollision::rectangleCircleCollision(box, {{-1, -1}, 1})) << "beyond the lower left corner";
    EXPECT_FALSE(VuqCollision::rectangleCircleCollision(box, {{20, 5}, 2.5f}));
}

TEST(VuqCollisionTest, APolygonAndACircleMeetUnlessAnAxisSeparatesThem)
{
    VuqCollision::Polygon triangle = {{0, 0}, {4, 0}, {0, 4}};
    // The slanted side lies on x + y = 4, so (3, 3) is 2 / sqrt(2) = 1.41 from it: radius 1.5
    // reaches it and radius 1 does not.
    EXPECT_TRUE(VuqCollision::polygonCircleCollision(triangle, {{3, 3}, 1.5f}));
    EXPECT_FALSE(VuqCollision::polygonCircleCollision(triangle, {{3, 3}, 1}));
    EXPECT_FALSE(VuqCollision::polygonCircleCollision(triangle, {{-2, -2}, 2})) << "off the corner";
}

TEST(VuqCollisionTest, ATurnedRectangleLeavesItsOldCornersOutside)
{
    engine::Rect box{0, 0, 10, 10};
    for (engine::Vec2 p : {engine::Vec2{0.5f, 0.5f}, engine::Vec2{5, 5}, engine::Vec2{11, 5}})
        EXPECT_EQ(VuqCollision::dotPolygonCollision(p, box, 0), box.containsPoint(p));
    // Turned by 45 degrees about its centre, the box becomes a diamond reaching 7.07 from (5, 5).
    // The point (0.5, 0.5) has |dx| + |dy| = 9 and is outside; (5, -1.5) has 6.5 and is inside.
    EXPECT_FALSE(VuqCollision::dotPolygonCollision({0.5f, 0.5f}, box, 45));
    EXPECT_TRUE(VuqCollision::dotPolygonCollision({5, 5}, box, 45));
    EXPECT_TRUE(VuqCollision::dotPolygonCollision({5, -1.5f}, box, 45)) << "the turned corner reaches below";
}

TEST(VuqCollisionTest, NodesMeetByTheirTurnedBoxes)
{
    engine::RefPtr<engine::Node> a = engine::Node::create();
    engine::RefPtr<engine::Node> b = engine::Node::create();
    for (auto* node : {a.get(), b.get()}) {
        node->setContentSize({10, 10});
        // With the anchor in the middle, a position is the box's centre, so a node at (0, 0)
        // covers -5..5.
        node->setAnchorPoint({0.5f, 0.5f});
    }
    a->setPosition(0, 0);
    b->setPosition(11, 11);
    EXPECT_FALSE(VuqCollision::nodeCollision(a.get(), b.get()));
    b->setPosition(9, 9);
    EXPECT_TRUE(VuqCollision::nodeCollision(a.get(), b.get())) << "unturned: the boxes overlap";
    a->setRotation(45);
    // The nearest corner of b is (4, 4), whose sum 8 exceeds the diamond's 7.07.
    EXPECT_FALSE(VuqCollision::nodeCollision(a.get(), b.get())) << "the diamond's side passes the corner";
    EXPECT_TRUE(VuqCollision::dotNodeCollision({0, 6.5f}, a.get())) << "the diamond's top point";
    EXPECT_FALSE(VuqCollision::dotNodeCollision({4.5f, 4.5f}, a.get())) << "the old corner";
    a->setRotation(0);
    EXPECT_TRUE(VuqCollision::dotNodeCollision({4.5f, 4.5f}, a.get()));
}

TEST(RectCollisionTest, AMovingRectangleStopsFlushWithTheSideItCrosses)
{
    engine::Rect obstacle{100, 0, 50, 100};
    // Moving right into the obstacle: its right side ends on the obstacle's left.
    engine::Vec2 centre = RectCollision::getPosByRectCollision({40, 10, 50, 20}, {30, 0}, obstacle);
    // The right side would move from 90 to 120 and is held at 100; half the width back gives the
    // centre 75. The y value is 10 + 20 / 2.
    EXPECT_EQ(centre, engine::Vec2(75, 20));
    // Moving left into it from the right.
    centre = RectCollision::getPosByRectCollision({160, 10, 20, 20}, {-30, 0}, obstacle);
    EXPECT_EQ(centre, engine::Vec2(160, 20));
    // Falling onto it.
    centre = RectCollision::getPosByRectCollision({110, 110, 20, 20}, {0, -30}, obstacle);
    EXPECT_EQ(centre, engine::Vec2(120, 110));
    // A move that does not reach it.
    centre = RectCollision::getPosByRectCollision({0, 10, 50, 20}, {30, 0}, obstacle);
    EXPECT_EQ(centre, engine::Vec2(55, 20));
}

} // namespace
