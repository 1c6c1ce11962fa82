/*
 * Holds the strokes handed out by SampleGestures to written-down figures, so that a change in
 * length, end points, extent or direction fails a check. Three tables drive three tests: recorded
 * strokes are measured, reversed ones are also compared point by point with their source, and
 * lines and vees are followed along one axis. The tables hold function pointers instead of paths,
 * so each test fetches its strokes afresh and the tests share no mutable state. The checks run in
 * loops over the rows, so SCOPED_TRACE adds the row's name to a failure.
 */
#include "Gesture/SampleGestures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using namespace FingerRecognizer;
using SG = SampleGestures;

// One recorded stroke with its expected measurements. The rows are filled by position, so the
// order of the fields matters: after the two end points come both x limits, then both y limits.
struct RecordedRow {
    const char* name;
    // A plain function pointer is enough because the getters are called without a SampleGestures
    // object. The path is built when the test calls it, not when the table is set up.
    Path2D (*points)();
    std::size_t count;
    Point2D first;
    Point2D last;
    // The box has to be given apart from the end points, as a stroke may reach beyond both of
    // them. The circle starts at x 754 and ends at x 799 but spans 695 to 857.
    double minX, maxX, minY, maxY;
};

// Each recorded stroke: its number of points, its end points and its bounding box.
const RecordedRow kRecorded[] = {
    {"UpToDownLine", &SG::getGestureUpToDownLine, 15, {754, 242}, {754, 370}, 754, 754, 242, 370},
    {"UpToDownLine2", &SG::getGestureUpToDownLine2, 64, {760, 213}, {755, 342}, 755, 760, 213, 342},
    {"UpToDownLine3", &SG::getGestureUpToDownLine3, 119, {709, 235}, {709, 437}, 699, 709, 235, 437},
    {"LeftToRightLine", &SG::getGestureLeftToRightLine, 11, {704, 341}, {822, 341}, 704, 822, 341, 341},
    {"LeftToRightLine2", &SG::getGestureLeftToRightLine2, 18, {649, 454}, {819, 492}, 649, 819, 454, 494},
    {"LeftToRightLine3", &SG::getGestureLeftToRightLine3, 16, {671, 423}, {832, 364}, 671, 832, 364, 423},
    {"LeftToRightLine4", &SG::getGestureLeftToRightLine4, 15, {675, 417}, {833, 426}, 675, 833, 417, 438},
    {"LineDownDiagonal_LTR", &SG::getGestureLineDownDiagonal_LTR, 28, {45, 215}, {464, 473}, 45, 464, 215, 473},
    {"LineUpDiagonal_LTR", &SG::getGestureLineUpDiagonal_LTR, 12, {716, 382}, {841, 158}, 716, 841, 158, 382},
    {"Circle", &SG::getGestureCircle, 126, {754, 280}, {799, 282}, 695, 857, 280, 420},
    {"Delete", &SG::getGestureDelete, 53, {123, 129}, {180, 125}, 109, 188, 125, 222},
    {"Down", &SG::getGestureDown, 47, {677, 262}, {777, 253}, 677, 777, 253, 444},
    {"Up", &SG::getGestureUp, 29, {697, 430}, {832, 391}, 697, 832, 152, 430},
    {"Down2", &SG::getGestureDown2, 40, {677, 252}, {832, 189}, 677, 832, 189, 377},
    {"Up2", &SG::getGestureUp2, 30, {662, 442}, {860, 612}, 662, 860, 197, 612},
    {"Up3", &SG::getGestureUp3, 27, {686, 542}, {872, 354}, 686, 872, 148, 542},
    {"Down3", &SG::getGestureDown3, 33, {669, 196}, {817, 303}, 669, 817, 196, 492},
    {"W", &SG::getGestureW, 42, {521, 340}, {736, 323}, 521, 736, 323, 410},
    {"M", &SG::getGestureM, 92, {606, 441}, {804, 456}, 606, 805, 250, 456},
    {"VVV", &SG::getGestureVVV, 76, {585, 343}, {871, 332}, 585, 876, 332, 425},
    {"VVV2", &SG::getGestureVVV2, 59, {298, 369}, {747, 268}, 298, 747, 268, 479},
    {"E", &SG::getGestureE, 75, {806, 267}, {839, 524}, 687, 839, 265, 549},
    {"E2", &SG::getGestureE2, 104, {842, 417}, {849, 498}, 677, 849, 404, 501},
    {"E3", &SG::getGestureE3, 49, {663, 218}, {927, 444}, 506, 930, 218, 498},
    {"E4", &SG::getGestureE4, 39, {820, 249}, {877, 474}, 632, 877, 249, 474},
    {"qp", &SG::getGestureqp, 160, {655, 547}, {762, 538}, 597, 819, 334, 547},
    {"qp2", &SG::getGestureqp2, 66, {295, 485}, {667, 607}, 295, 669, 263, 611},
    {"Left", &SG::getGestureLeft, 20, {830, 281}, {831, 342}, 689, 831, 281, 342},
    {"Left2", &SG::getGestureLeft2, 19, {709, 327}, {881, 426}, 559, 881, 327, 426},
    {"Right", &SG::getGestureRight, 20, {739, 296}, {702, 392}, 702, 864, 296, 392},
    {"Z", &SG::getGestureZ, 30, {589, 243}, {768, 356}, 533, 768, 243, 356},
    {"Z2", &SG::getGestureZ2, 46, {493, 380}, {762, 486}, 445, 767, 380, 516},
    {"Z3", &SG::getGestureZ3, 29, {681, 340}, {849, 415}, 681, 849, 335, 415},
    {"Add", &SG::getGestureAdd, 69, {724, 327}, {727, 437}, 546, 727, 215, 458},
    {"12", &SG::getGesture12, 91, {620, 226}, {822, 290}, 620, 822, 101, 380},
    {"13", &SG::getGesture13, 114, {814, 140}, {697, 128}, 675, 814, 128, 374},
    {"S", &SG::getGestureS, 66, {811, 168}, {665, 440}, 625, 840, 164, 460},
    {"15", &SG::getGesture15, 36, {679, 117}, {657, 463}, 601, 750, 117, 463},
};

// Pairs a reversed stroke with the recorded one it must mirror. The count and end points are
// written out as well, so a change made to both strokes alike still fails.
struct ReversedRow {
    const char* name;
    Path2D (*points)();
    Path2D (*source)();
    std::size_t count;
    Point2D first;
    Point2D last;
};

// Each count is one less than the source's, and each first point is the source's last.
// UpToDownLine has 15 points and ends at {754, 370}, so DownToUpLine has 14 and begins there. It
// stops at {754, 249}, the source's second point, because the opening {754, 242} is left out.
const ReversedRow kReversed[] = {
    {"DownToUpLine", &SG::getGestureDownToUpLine, &SG::getGestureUpToDownLine, 14, {754, 370}, {754, 249}},
    {"DownToUpLine2", &SG::getGestureDownToUpLine2, &SG::getGestureUpToDownLine2, 63, {755, 342}, {760, 216}},
    {"DownToUpLine3", &SG::getGestureDownToUpLine3, &SG::getGestureUpToDownLine3, 118, {709, 437}, {709, 236}},
    {"RightToLeftLine", &SG::getGestureRightToLeftLine, &SG::getGestureLeftToRightLine, 10, {822, 341}, {710, 341}},
    {"RightToLeftLine2", &SG::getGestureRightToLeftLine2, &SG::getGestureLeftToRightLine2, 17, {819, 492}, {661, 458}},
    {"RightToLeftLine3", &SG::getGestureRightToLeftLine3, &SG::getGestureLeftToRightLine3, 15, {832, 364}, {681, 418}},
    {"LineDownDiagonal_RTL", &SG::getGestureLineDownDiagonal_RTL, &SG::getGestureLineDownDiagonal_LTR, 27, {464, 473},
        {45, 215}},
    {"LineUpDiagonal_RTL", &SG::getGestureLineUpDiagonal_RTL, &SG::getGestureLineUpDiagonal_LTR, 11, {841, 158},
        {725, 364}},
    {"CircleR", &SG::getGestureCircleR, &SG::getGestureCircle, 125, {799, 282}, {753, 280}},
    {"DeleteR", &SG::getGestureDeleteR, &SG::getGestureDelete, 52, {180, 125}, {123, 131}},
    {"DownR", &SG::getGestureDownR, &SG::getGestureDown, 46, {777, 253}, {678, 264}},
    {"UpR", &SG::getGestureUpR, &SG::getGestureUp, 28, {832, 391}, {701, 407}},
    {"Down2R", &SG::getGestureDown2R, &SG::getGestureDown2, 39, {832, 189}, {677, 266}},
    {"Up2R", &SG::getGestureUp2R, &SG::getGestureUp2, 29, {860, 612}, {663, 439}},
    {"Up3R", &SG::getGestureUp3R, &SG::getGestureUp3, 26, {872, 354}, {686, 528}},
    {"Down3R", &SG::getGestureDown3R, &SG::getGestureDown3, 32, {817, 303}, {674, 215}},
    {"qpR", &SG::getGestureqpR, &SG::getGestureqp, 159, {762, 538}, {656, 547}},
    {"AddR", &SG::getGestureAddR, &SG::getGestureAdd, 68, {727, 437}, {720, 336}},
    {"12R", &SG::getGesture12R, &SG::getGesture12, 90, {822, 290}, {626, 227}},
    {"13R", &SG::getGesture13R, &SG::getGesture13, 113, {697, 128}, {809, 140}},
    {"SR", &SG::getGestureSR, &SG::getGestureS, 65, {665, 440}, {810, 165}},
    {"15R", &SG::getGesture15R, &SG::getGesture15, 35, {657, 463}, {676, 132}},
};

// Compares exactly, without a tolerance, which suits coordinates that are whole numbers. A
// mismatch does not stop the calling test, so both coordinates and the remaining points are still
// checked.
void expectPoint(Point2D actual, Point2D expected)
{
    EXPECT_EQ(actual.x, expected.x);
    EXPECT_EQ(actual.y, expected.y);
}

TEST(SampleGestures, RecordedStrokesKeepTheirLengthEndsAndBoundingBox)
{
    // Adds up the points over the whole table, for the check after the loop.
    std::size_t total = 0;
    for (const RecordedRow& row : kRecorded) {
        SCOPED_TRACE(row.name);
        const Path2D points = row.points();
        // Has to be fatal and come first: front(), back() and the dereferenced extremes below need
        // a path that is not empty, and no row expects a count of zero.
        ASSERT_EQ(points.size(), row.count);
        total += points.size();
        expectPoint(points.front(), row.first);
        expectPoint(points.back(), row.last);

        // The results are iterators into points, not values, so points must stay alive and
        // unchanged until the box has been compared. When several points share an extreme it does
        // not matter which one is found, as only the coordinate on that axis is read.
        const auto [left, right]
            = std::minmax_element(points.begin(), points.end(), [](Point2D a, Point2D b) { return a.x < b.x; });
        // The smallest y is called the top because y grows downwards: UpToDownLine runs from y 242
        // to y 370.
        const auto [top, bottom]
            = std::minmax_element(points.begin(), points.end(), [](Point2D a, Point2D b) { return a.y < b.y; });
        EXPECT_EQ(left->x, row.minX);
        EXPECT_EQ(right->x, row.maxX);
        EXPECT_EQ(top->y, row.minY);
        EXPECT_EQ(bottom->y, row.maxY);

        // Looks at every point, since the length, ends and box say little about the points in
        // between. A fractional coordinate there would pass everything above.
        for (const Point2D& p : points) {
            EXPECT_EQ(p.x, std::round(p.x));
            EXPECT_EQ(p.y, std::round(p.y));
        }
    }
    // The sum of the count column. Each row has already matched its own count by now, so this one
    // guards the table itself: dropping the 15-point UpToDownLine row, for instance, would leave
    // 1970. A stroke added to the table needs its points added here.
    EXPECT_EQ(total, 1985u);
}

// Rebuilds the expected order by index from the source, so a reversed stroke cannot drift from the
// recorded one without failing.
TEST(SampleGestures, ReversedStrokesRunBackFromTheLastPointToTheSecond)
{
    for (const ReversedRow& row : kReversed) {
        SCOPED_TRACE(row.name);
        const Path2D points = row.points();
        const Path2D source = row.source();
        ASSERT_EQ(points.size(), row.count);
        // Keeps the indexing below in range and fixes how many points are dropped: exactly one. It
        // is fatal because a shorter source would be read outside its bounds.
        ASSERT_EQ(points.size() + 1, source.size());
        expectPoint(points.front(), row.first);
        expectPoint(points.back(), row.last);
        // The source index falls from its last point to 1 and does not reach 0. With 14 points
        // from a source of 15, i = 0 reads source[14] and i = 13 reads source[1].
        for (std::size_t i = 0; i < points.size(); ++i)
            expectPoint(points[i], source[source.size() - 1 - i]);
    }
}

// Names the axis a stroke is followed along and the way it runs on it. A diagonal may have a row
// for each axis, as LineDownDiagonal_LTR does.
struct OneWayRow {
    const char* name;
    Path2D (*points)();
    // The axis of the sweep, not the one on which a vee folds. Left goes from x 830 out to 689 and
    // back to 831, so only its y, from 281 to 342, can be expected to keep its direction.
    bool alongX;
    // True when the coordinate grows. LineUpDiagonal_LTR climbs from y 382 to y 158, so its row
    // along y has false here.
    bool forward;
};

// Lines and vees are drawn in one sweep: across a line or a vee the finger never turns back on the axis it travels.
const OneWayRow kOneWay[] = {
    {"UpToDownLine2", &SG::getGestureUpToDownLine2, false, true},
    {"UpToDownLine3", &SG::getGestureUpToDownLine3, false, true},
    {"LeftToRightLine2", &SG::getGestureLeftToRightLine2, true, true},
    {"LeftToRightLine3", &SG::getGestureLeftToRightLine3, true, true},
    {"LeftToRightLine4", &SG::getGestureLeftToRightLine4, true, true},
    {"LineDownDiagonal_LTR", &SG::getGestureLineDownDiagonal_LTR, true, true},
    {"LineDownDiagonal_LTR down", &SG::getGestureLineDownDiagonal_LTR, false, true},
    {"LineUpDiagonal_LTR up", &SG::getGestureLineUpDiagonal_LTR, false, false},
    {"Down", &SG::getGestureDown, true, true},
    {"Up", &SG::getGestureUp, true, true},
    {"Down2", &SG::getGestureDown2, true, true},
    {"Up2", &SG::getGestureUp2, true, true},
    {"Up3", &SG::getGestureUp3, true, true},
    {"Down3", &SG::getGestureDown3, true, true},
    {"Left", &SG::getGestureLeft, false, true},
    {"Left2", &SG::getGestureLeft2, false, true},
    {"Right", &SG::getGestureRight, false, true},
};

// Compares neighbouring points only, which is enough: if no single step goes backwards, no later
// point can lie behind an earlier one.
TEST(SampleGestures, LinesAndVeesNeverTurnBackAlongTheirSweep)
{
    for (const OneWayRow& row : kOneWay) {
        SCOPED_TRACE(row.name);
        const Path2D points = row.points();
        // Starts at 1 because each step needs the point before it. A path with fewer than two
        // points would pass without a check.
        for (std::size_t i = 1; i < points.size(); ++i) {
            const double step = row.alongX ? points[i].x - points[i - 1].x : points[i].y - points[i - 1].y;
            // Flipping the sign lets one comparison serve both directions: a climb from y 382 to y
            // 370 is a step of -12 and counts as 12. Zero is allowed, since a finger may move on
            // the other axis alone between two points.
            EXPECT_GE(row.forward ? step : -step, 0.0) << "at point " << i;
        }
    }
}

} // namespace
