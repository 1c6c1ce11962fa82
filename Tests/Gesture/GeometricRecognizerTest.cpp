/*
 * Checks the recogniser's scoring and its normalising steps against values worked out by hand. A
 * stroke is normally resampled to 200 points, stretched to a 250-unit box and moved so that its
 * centroid is the origin; recognize pairs its points with a template's by index, and the expected
 * score is 1 minus the mean distance over half the box's diagonal. Templates have to be added
 * before recognize is called, and their order settles ties. The sixty loaded templates serve the
 * broad checks, small hand-made ones the exact distances.
 */
#include "Gesture/GeometricRecognizer.h"
#include "Gesture/SampleGestures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>

namespace {

using namespace FingerRecognizer;

// Half the diagonal of the 250 by 250 box, 250 * sqrt(2) / 2. A mean distance of this much scores
// 0, and a larger one scores below zero.
constexpr double kHalfDiagonal = 176.7766952966369;
// Room for the rounding that builds up over 200 points; checks with more arithmetic behind them
// use 1e-6 instead.
constexpr double kTolerance = 1e-9;

// Normalised points have their centroid at the origin, so for them this is the distance from the
// centroid.
double norm(Point2D p)
{
    return std::hypot(p.x, p.y);
}

// The raw stroke is fetched through a function pointer, so a test can call it afresh and feed it
// to normalizePath or recognize. The kind is not unique to a row: Up and Up3 both carry 22.
struct TemplateRow {
    const char* name;
    Path2D (*points)();
    int kind;
};

// The sixty templates in the order that breaks ties, with the kinds the game's signs are looked up by.
const TemplateRow kLoadOrder[] = {
    {"UpToDownLine", &SampleGestures::getGestureUpToDownLine, 2},
    {"DownToUpLine", &SampleGestures::getGestureDownToUpLine, 3},
    {"UpToDownLine2", &SampleGestures::getGestureUpToDownLine2, 6},
    {"UpToDownLine3", &SampleGestures::getGestureUpToDownLine3, 7},
    {"DownToUpLine2", &SampleGestures::getGestureDownToUpLine2, 8},
    {"DownToUpLine3", &SampleGestures::getGestureDownToUpLine3, 9},
    {"LeftToRightLine", &SampleGestures::getGestureLeftToRightLine, 4},
    {"RightToLeftLine", &SampleGestures::getGestureRightToLeftLine, 5},
    {"LeftToRightLine2", &SampleGestures::getGestureLeftToRightLine2, 10},
    {"LeftToRightLine3", &SampleGestures::getGestureLeftToRightLine3, 11},
    {"LeftToRightLine4", &SampleGestures::getGestureLeftToRightLine4, 11},
    {"RightToLeftLine2", &SampleGestures::getGestureRightToLeftLine2, 12},
    {"RightToLeftLine3", &SampleGestures::getGestureRightToLeftLine3, 13},
    {"LineDownDiagonal_LTR", &SampleGestures::getGestureLineDownDiagonal_LTR, 14},
    {"LineDownDiagonal_RTL", &SampleGestures::getGestureLineDownDiagonal_RTL, 15},
    {"LineUpDiagonal_LTR", &SampleGestures::getGestureLineUpDiagonal_LTR, 16},
    {"LineUpDiagonal_RTL", &SampleGestures::getGestureLineUpDiagonal_RTL, 17},
    {"Circle", &SampleGestures::getGestureCircle, 18},
    {"CircleR", &SampleGestures::getGestureCircleR, 19},
    {"Delete", &SampleGestures::getGestureDelete, 38},
    {"DeleteR", &SampleGestures::getGestureDeleteR, 39},
    {"Down", &SampleGestures::getGestureDown, 20},
    {"DownR", &SampleGestures::getGestureDownR, 21},
    {"Up", &SampleGestures::getGestureUp, 22},
    {"UpR", &SampleGestures::getGestureUpR, 23},
    {"Down2", &SampleGestures::getGestureDown2, 24},
    {"Down2R", &SampleGestures::getGestureDown2R, 25},
    {"Up2", &SampleGestures::getGestureUp2, 26},
    {"Up2R", &SampleGestures::getGestureUp2R, 27},
    {"Up3", &SampleGestures::getGestureUp3, 22},
    {"Up3R", &SampleGestures::getGestureUp3R, 23},
    {"Down3", &SampleGestures::getGestureDown3, 20},
    {"Down3R", &SampleGestures::getGestureDown3R, 21},
    {"W", &SampleGestures::getGestureW, 31},
    {"M", &SampleGestures::getGestureM, 32},
    {"VVV", &SampleGestures::getGestureVVV, 30},
    {"VVV2", &SampleGestures::getGestureVVV2, 30},
    {"E", &SampleGestures::getGestureE, 33},
    {"E2", &SampleGestures::getGestureE2, 33},
    {"E3", &SampleGestures::getGestureE3, 33},
    {"E4", &SampleGestures::getGestureE4, 33},
    {"qp", &SampleGestures::getGestureqp, 34},
    {"qp2", &SampleGestures::getGestureqp2, 34},
    {"qpR", &SampleGestures::getGestureqpR, 35},
    {"Left", &SampleGestures::getGestureLeft, 28},
    {"Left2", &SampleGestures::getGestureLeft2, 28},
    {"Right", &SampleGestures::getGestureRight, 29},
    {"Z", &SampleGestures::getGestureZ, 36},
    {"Z2", &SampleGestures::getGestureZ2, 37},
    {"Z3", &SampleGestures::getGestureZ3, 37},
    {"Add", &SampleGestures::getGestureAdd, 40},
    {"AddR", &SampleGestures::getGestureAddR, 41},
    {"12", &SampleGestures::getGesture12, 42},
    {"12R", &SampleGestures::getGesture12R, 43},
    {"13", &SampleGestures::getGesture13, 44},
    {"13R", &SampleGestures::getGesture13R, 45},
    {"S", &SampleGestures::getGestureS, 46},
    {"SR", &SampleGestures::getGestureSR, 47},
    {"15", &SampleGestures::getGesture15, 48},
    {"15R", &SampleGestures::getGesture15R, 49},
};

// Down the left side, then along the bottom: its points lie far from its centroid.
const Path2D kCorner{{0, 0}, {0, 250}, {250, 250}};
// Its mirror through the centre: up the right side, then back along the top.
const Path2D kMirroredCorner{{250, 250}, {250, 0}, {0, 0}};
// Normalised it keeps its height of 250 and runs from y = -125 to y = 125 at x = 0, with
// neighbouring points 250 / 199, about 1.256, apart.
const Path2D kDownLine{{0, 0}, {0, 250}};

// Rows may share a kind, so kinds alone would not reveal two swapped templates; the points are
// compared as well. Exact equality holds because both sides come from the same arithmetic on the
// same input.
TEST(GeometricRecognizer, LoadsTheSixtyTemplatesNormalisedInTieBreakingOrder)
{
    GeometricRecognizer recognizer;
    recognizer.loadTemplates();

    const auto& templates = recognizer.getTemplates();
    // Has to stop the test on a mismatch, since the loop indexes kLoadOrder by the template count.
    ASSERT_EQ(templates.size(), std::size(kLoadOrder));
    for (std::size_t i = 0; i < templates.size(); ++i) {
        SCOPED_TRACE(kLoadOrder[i].name);
        EXPECT_EQ(templates[i].kind, kLoadOrder[i].kind);
        const Path2D expected = recognizer.normalizePath(kLoadOrder[i].points());
        ASSERT_EQ(templates[i].points.size(), expected.size());
        for (std::size_t j = 0; j < expected.size(); ++j) {
            EXPECT_EQ(templates[i].points[j].x, expected[j].x);
            EXPECT_EQ(templates[i].points[j].y, expected[j].y);
        }
    }
}

// A raw stroke normalises to exactly its own template, so the distance is 0 and the score 1. A
// template with the same points but another kind, placed earlier in the order, would win the tie
// and fail this test for the later row.
TEST(GeometricRecognizer, RecognisesEveryTemplateStrokeAsItsOwnKindWithFullScore)
{
    GeometricRecognizer recognizer;
    recognizer.loadTemplates();

    for (const TemplateRow& row : kLoadOrder) {
        SCOPED_TRACE(row.name);
        const RecognitionResult result = recognizer.recognize(row.points());
        EXPECT_EQ(result.kind, row.kind);
        EXPECT_NEAR(result.score, 1.0, kTolerance);
    }
}

TEST(GeometricRecognizer, WithoutTemplatesAnswersNoMatchAndSaysSo)
{
    GeometricRecognizer recognizer;

    testing::internal::CaptureStdout();
    const RecognitionResult result = recognizer.recognize({{10, 10}, {20, 40}});
    // Capturing ends before the expectations, so that a failure message is printed rather than
    // swallowed into the captured text.
    const std::string printed = testing::internal::GetCapturedStdout();

    EXPECT_EQ(result.kind, INPUT_NO_MATCH);
    EXPECT_EQ(result.score, 0.0);
    EXPECT_EQ(printed, "No templates loaded so no symbols to match.\n");
}

// Here the no-match kind comes with score 0, unlike the unmeasurable strokes of the next test,
// which get the same kind with score 1.
TEST(GeometricRecognizer, EmptyStrokeMatchesNothing)
{
    GeometricRecognizer recognizer;
    recognizer.loadTemplates();

    const RecognitionResult result = recognizer.recognize({});

    EXPECT_EQ(result.kind, INPUT_NO_MATCH);
    EXPECT_EQ(result.score, 0.0);
}

// Neither case yields a usable distance: NaN coordinates make every comparison with the distance
// false, and a one-point template has no partners for the 200 points of the down line. The score
// is 1 although nothing matched, so a caller has to look at the kind before trusting the score.
TEST(GeometricRecognizer, StrokeThatCannotBeMeasuredFindsNoGoodMatch)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* what;
        Path2D templatePoints;
        Path2D stroke;
    };
    const Case cases[] = {
        {"stroke with undefined coordinates", kDownLine, {{nan, nan}, {1, 1}}},
        {"template shorter than the stroke", {{3, 3}}, kDownLine},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GeometricRecognizer recognizer;
        recognizer.addTemplate(INPUT_UP_TO_DOWN_LINE, c.templatePoints);

        testing::internal::CaptureStdout();
        const RecognitionResult result = recognizer.recognize(c.stroke);
        const std::string printed = testing::internal::GetCapturedStdout();

        EXPECT_EQ(result.kind, INPUT_NO_MATCH);
        EXPECT_EQ(result.score, 1.0);
        EXPECT_EQ(printed, "Couldn't find a good match.\n");
    }
}

// Two templates whose first points lie at different distances from their centroids: the corner's first point is
// far out, the down line's sits 125 above its centre.
class TwoTemplates : public testing::Test {
protected:
    // The corner goes in first, so when the down line wins it does so by distance and not by the
    // tie rule.
    void SetUp() override
    {
        recognizer.addTemplate(INPUT_CIRCLE, kCorner);
        recognizer.addTemplate(INPUT_UP_TO_DOWN_LINE, kDownLine);
    }

    GeometricRecognizer recognizer;
};

TEST_F(TwoTemplates, SinglePointStrokeMatchesTheTemplateWhoseFirstPointIsNearestTheCentre)
{
    // A single point has no length to divide into intervals, so it stays one point, and centring
    // moves it to the origin wherever it was drawn.
    EXPECT_EQ(recognizer.normalizePath({{40, 70}}).size(), 1u);

    const RecognitionResult result = recognizer.recognize({{40, 70}});

    EXPECT_EQ(result.kind, INPUT_UP_TO_DOWN_LINE);
    // Only the first points are paired. The down line's is 125 from the origin, giving about
    // 0.293; the corner's lies near (-62.5, -187.5), about 198 away, which would score below zero.
    EXPECT_NEAR(result.score, 1.0 - 125.0 / kHalfDiagonal, kTolerance);
}

TEST_F(TwoTemplates, StrokeOfCoincidentPointsBecomesTwoPointsAtTheOrigin)
{
    const Path2D normalised = recognizer.normalizePath({{5, 5}, {5, 5}, {5, 5}});

    ASSERT_EQ(normalised.size(), 2u);
    for (const Point2D& p : normalised) {
        EXPECT_EQ(p.x, 0.0);
        EXPECT_EQ(p.y, 0.0);
    }

    // Compared with the first two points of the down line: 125 and 125 - 250 / 199 from the origin.
    const RecognitionResult result = recognizer.recognize({{5, 5}, {5, 5}, {5, 5}});
    EXPECT_EQ(result.kind, INPUT_UP_TO_DOWN_LINE);
    // The mean of the two distances is 125 - 125 / 199, about 124.37, which gives a score of about
    // 0.296.
    EXPECT_NEAR(result.score, 1.0 - (125.0 - 125.0 / 199) / kHalfDiagonal, kTolerance);
}

// An upright stroke has a box of zero width, so stretching x to 250 as well would divide by zero.
// Only the long axis is scaled: the upright one grows from 128 to 250, the flat one from 118 to
// 250.
TEST(GeometricRecognizer, UprightAndFlatStrokesStretchAlongOneAxisOnly)
{
    struct Case {
        const char* what;
        Path2D stroke;
        bool upright;
    };
    const Case cases[] = {
        {"upright", {{754, 242}, {754, 300}, {754, 370}}, true},
        {"flat", {{822, 341}, {760, 341}, {704, 341}}, false},
    };
    GeometricRecognizer recognizer;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Path2D normalised = recognizer.normalizePath(c.stroke);
        ASSERT_EQ(normalised.size(), 200u);
        // Both start far outside the normalised range, so the first point replaces them.
        double low = 1e9;
        double high = -1e9;
        for (const Point2D& p : normalised) {
            EXPECT_EQ(c.upright ? p.x : p.y, 0.0);
            low = std::min(low, c.upright ? p.y : p.x);
            high = std::max(high, c.upright ? p.y : p.x);
        }
        EXPECT_NEAR(high - low, 250.0, kTolerance);
    }
}

TEST(GeometricRecognizer, ResamplesToTwoHundredEvenlySpacedPointsFromTheFirst)
{
    GeometricRecognizer recognizer;
    const Path2D stroke{{0, 0}, {3, 0}, {100, 0}, {100, 50}, {100, 51}, {60, 51}};
    // Leg lengths 100, 51 and 40 add up to 191, and 200 points leave 199 gaps, so the interval is
    // about 0.96. The marks at (3, 0) and (100, 50) lie inside straight legs and must not disturb
    // the spacing.
    const double interval = (100.0 + 51 + 40) / 199;

    const Path2D resampled = recognizer.resample(stroke);

    ASSERT_EQ(resampled.size(), 200u);
    EXPECT_EQ(resampled.front().x, 0.0);
    EXPECT_EQ(resampled.front().y, 0.0);
    EXPECT_NEAR(resampled.back().x, 60.0, kTolerance);
    EXPECT_NEAR(resampled.back().y, 51.0, kTolerance);
    // Across the corners the chord is shorter than the walked interval, so only points on one leg are compared.
    for (std::size_t i = 1; i < resampled.size(); ++i) {
        // Each leg runs along one axis, so two points on the same leg share a coordinate exactly.
        const bool sameLeg = resampled[i - 1].x == resampled[i].x || resampled[i - 1].y == resampled[i].y;
        if (sameLeg) {
            EXPECT_NEAR(recognizer.getDistance(resampled[i - 1], resampled[i]), interval, 1e-6) << "at " << i;
        }
    }
}

TEST(GeometricRecognizer, StrokesWhoseIntervalIsBelowTheirRoundingStillEndInAtMostTwoHundredPoints)
{
    struct Case {
        const char* what;
        Path2D stroke;
    };
    // The second stroke spans about 3.05e-5, so its interval is about 1.5e-7, while neighbouring
    // doubles at that size are about 1.2e-7 apart. Each step is rounded to a whole number of
    // those, and the walked length drifts away from the planned one.
    const Case cases[] = {
        // Doubles near 1e16 are two apart: every point inserted one interval on rounds back onto its start.
        {"two apart near 1e16", {{1e16, 0}, {1e16 + 2, 0}}},
        {"a few rounding steps apart", {{653422529.0000001, 3.3e-322}, {653422529.0000305, 3.3e-322}}},
        {"a span whose squares underflow",
            {{-2.5301706769775303e-98, -2.5301706769843864e-98}, {-2.5301706769843864e-98, -2.5301706769843864e-98}}},
    };
    GeometricRecognizer recognizer;
    recognizer.loadTemplates();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Path2D resampled = recognizer.resample(c.stroke);
        ASSERT_FALSE(resampled.empty());
        EXPECT_LE(resampled.size(), 200u);
        EXPECT_EQ(resampled.front().x, c.stroke.front().x);

        testing::internal::CaptureStdout();
        const RecognitionResult result = recognizer.recognize(c.stroke);
        testing::internal::GetCapturedStdout();
        // Which template wins such a stroke is left open; the kind only has to lie between these
        // bounds.
        EXPECT_GE(result.kind, INPUT_UP_TO_DOWN_LINE);
        EXPECT_LE(result.kind, INPUT_NO_MATCH);
    }
}

TEST(GeometricRecognizer, EqualDistancesGoToTheTemplateAddedFirst)
{
    // Running both orders shows that position decides the tie: a rule based on the kind's value
    // would pick the same winner twice.
    for (const auto& [first, second] : {std::pair{INPUT_E, INPUT_QP}, std::pair{INPUT_QP, INPUT_E}}) {
        GeometricRecognizer recognizer;
        recognizer.addTemplate(first, kCorner);
        recognizer.addTemplate(second, kCorner);

        EXPECT_EQ(recognizer.recognize(kCorner).kind, first);
    }
}

TEST(GeometricRecognizer, StrokeFarFromEveryTemplateScoresBelowZero)
{
    GeometricRecognizer recognizer;
    recognizer.addTemplate(INPUT_DOWN, kCorner);

    // The mirrored stroke puts each point opposite its partner, twice as far away as the partner is from the
    // centre.
    double meanRadius = 0;
    for (const Point2D& p : recognizer.getTemplates().front().points)
        meanRadius += norm(p) / 200;

    const RecognitionResult result = recognizer.recognize(kMirroredCorner);

    // The nearest template is reported however far away it is, so turning down poor matches is
    // left to whoever reads the score.
    EXPECT_EQ(result.kind, INPUT_DOWN);
    // The corner's mean radius is about 106, so the mean distance is about 212 and the score about
    // -0.2.
    EXPECT_NEAR(result.score, 1.0 - 2 * meanRadius / kHalfDiagonal, 1e-6);
    EXPECT_LT(result.score, 0.0);
}

TEST(GeometricRecognizer, RotationInvarianceChangesOnlyWhatIsAddedOrRecognisedAfterIt)
{
    GeometricRecognizer recognizer;
    recognizer.addTemplate(INPUT_DOWN, kCorner);
    // A copy, so that it still holds the old points after the second addTemplate has changed the
    // template list.
    const Path2D loadedBefore = recognizer.getTemplates().front().points;

    recognizer.setRotationInvariance(true);
    EXPECT_TRUE(recognizer.getRotationInvariance());
    recognizer.addTemplate(INPUT_DOWN, kCorner);

    // Taken only after both templates are in, because adding to a vector may move its elements and
    // leave earlier references dangling.
    const Path2D& kept = recognizer.getTemplates()[0].points;
    const Path2D& rotated = recognizer.getTemplates()[1].points;
    ASSERT_EQ(kept.size(), loadedBefore.size());
    for (std::size_t i = 0; i < kept.size(); ++i) {
        EXPECT_EQ(kept[i].x, loadedBefore[i].x);
        EXPECT_EQ(kept[i].y, loadedBefore[i].y);
    }
    // Turned so that the centroid lies straight to the right of the first point.
    EXPECT_NEAR(rotated.front().y, 0.0, 1e-6);
    EXPECT_LT(rotated.front().x, 0.0);
    // Both templates came from the same corner, so a clear shift of the first point shows that the
    // rotation really took place.
    EXPECT_GT(norm({rotated.front().x - kept.front().x, rotated.front().y - kept.front().y}), 1.0);
}

TEST(GeometricRecognizer, RotatesAboutTheCentroid)
{
    GeometricRecognizer recognizer;
    const Path2D square{{0, 0}, {2, 0}, {2, 2}, {0, 2}};

    // The centroid is (1, 1). Corner (0, 0) is (-1, -1) from it, a quarter turn makes that (1,
    // -1), and adding the centroid back gives (2, 0). Turning about the origin would have left (0,
    // 0) in place.
    const Path2D turned = recognizer.rotateBy(square, std::numbers::pi / 2);

    // With y downward a positive angle turns clockwise on screen: each corner moves to the next one.
    const Path2D expected{{2, 0}, {2, 2}, {0, 2}, {0, 0}};
    ASSERT_EQ(turned.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(turned[i].x, expected[i].x, kTolerance);
        EXPECT_NEAR(turned[i].y, expected[i].y, kTolerance);
    }
}

} // namespace
