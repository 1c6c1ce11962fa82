// The swept test of the heroine's box against an obstacle's, worked out from its rules: which edge of hers
// was clear of the obstacle's old box and is past its new one, sides before top and bottom.

#include "GUI/Puzzle/PuzzlePublic.h"

#include <gtest/gtest.h>

namespace {

using engine::Rect;
using engine::Vec2;

constexpr float kRoleWidth = 20;
constexpr float kRoleHeight = 40;

// A box standing on its bottom centre, as every position of the stage is.
Rect standing(Vec2 at, float width, float height)
{
    return {at.x - width / 2, at.y, width, height};
}
Rect role(Vec2 at)
{
    return standing(at, kRoleWidth, kRoleHeight);
}

struct SweptCase {
    const char* what;
    Vec2 roleNow;
    Vec2 roleNext;
    Rect obsBefore;
    Rect obsNow;
    int kind;
    Vec2 corrected;
};

// A slab 100 wide and 20 high standing at the origin, and the same at other places.
const Rect kSlab = standing({0, 0}, 100, 20);

const SweptCase kCases[] = {
    {"already inside and still inside walks out freely", {0, 5}, {5, 5}, kSlab, kSlab, COLLISION_NONE, {5, 5}},
    {"standing just above the top sinks and lands again", {0, 20.01f}, {0, 19.5f}, kSlab, kSlab, COLLISION_TOP,
        {0, 20.01f}},
    {"a platform rising 5 under her lifts her onto its new top", {0, 22}, {0, 22}, kSlab, standing({0, 5}, 100, 20),
        COLLISION_TOP, {0, 25.01f}},
    {"an obstacle coming at her from her right meets her at its left side", {0, 0}, {0, 0}, standing({62, 0}, 100, 20),
        standing({58, 0}, 100, 20), COLLISION_LEFT, {8 - 10 - 1, 0}},
    {"an obstacle coming at her from her left meets her at its right side", {0, 0}, {0, 0}, standing({-62, 0}, 100, 20),
        standing({-58, 0}, 100, 20), COLLISION_RIGHT, {-8 + 10 + 1, 0}},
    {"falling onto a top corner from the side pushes her back and does not land her", {35, 25}, {45, 15},
        standing({100, 0}, 100, 20), standing({100, 0}, 100, 20), COLLISION_LEFT, {50 - 10 - 1, 15}},
    {"boxes that only touch along an edge meet", {30, 0}, {40, 0}, standing({100, 0}, 100, 20),
        standing({100, 0}, 100, 20), COLLISION_LEFT, {50 - 10 - 1, 0}},
    {"walking left into the right side", {162, 0}, {158, 0}, standing({100, 0}, 100, 20), standing({100, 0}, 100, 20),
        COLLISION_RIGHT, {150 + 10 + 1, 0}},
    {"jumping up into the underside", {0, 55}, {0, 65}, standing({0, 100}, 100, 20), standing({0, 100}, 100, 20),
        COLLISION_BELOW, {0, 100 - 40 - 0.01f}},
    {"an obstacle of no size is a point that a box can meet", {-20, 0}, {-5, 0}, Rect{0, 0, 0, 0}, Rect{0, 0, 0, 0},
        COLLISION_LEFT, {0 - 10 - 1, 0}},
    {"apart, nothing happens", {-200, 0}, {-190, 0}, kSlab, kSlab, COLLISION_NONE, {-190, 0}},
};

TEST(SweptCollisionTest, KindAndCorrectionFollowTheEdgesThatCrossed)
{
    for (const SweptCase& c : kCases) {
        SCOPED_TRACE(c.what);
        Vec2 corrected = c.roleNext;
        const int kind = PuzzlePublic::sweptKind(role(c.roleNow), role(c.roleNext), c.obsBefore, c.obsNow, corrected);
        EXPECT_EQ(kind, c.kind);
        EXPECT_FLOAT_EQ(corrected.x, c.corrected.x);
        EXPECT_FLOAT_EQ(corrected.y, c.corrected.y);
    }
}

} // namespace
