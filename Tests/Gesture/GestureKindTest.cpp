#include "Gesture/GestureKind.h"

#include <gtest/gtest.h>

namespace {

using namespace FingerRecognizer;

TEST(GestureKind, EveryTemplateKindReportsItsSignWhenMatchedPerfectly)
{
    // Indexed by template kind, 2 to 49.
    const int expectedSign[] = {
        -1, -1, // no template carries 0 or 1
        0, 0, 1, 1, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, // the lines and diagonals, 2 to 17
        4, 4, // circles
        3, 3, 2, 2, 3, 3, 2, 2, // V and inverted V shapes, 20 to 27
        -1, -1, 9, -1, 15, 6, 7, 7, 5, 5, 8, 8, 10, 10, 11, 11, 12, 12, 14, 14, 14, 14, // 28 to 49
    };
    for (int kind = 0; kind < static_cast<int>(std::size(expectedSign)); ++kind) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(gestureKindFor({static_cast<E_INPUT_KIND>(kind), 1.0}), expectedSign[kind]);
    }
}

TEST(GestureKind, ScoresBelowTheKindsThresholdReportNoSign)
{
    struct Case {
        int kind;
        double score;
        int expected;
    };
    const Case cases[] = {
        {INPUT_UP_TO_DOWN_LINE, 0.6999, kNoGesture},
        {INPUT_UP_TO_DOWN_LINE, 0.70, 0},
        {INPUT_RIGHT_TO_LEFT_LINE3, 0.69, kNoGesture},
        {INPUT_RIGHT_TO_LEFT_LINE3, 0.70, 1},
        {INPUT_LINE_DOWN_DIAGONAL_LTR, 0.7499, kNoGesture},
        {INPUT_LINE_DOWN_DIAGONAL_LTR, 0.75, 1},
        {INPUT_DOWN, 0.74, kNoGesture},
        {INPUT_DOWN, 0.75, 3},
        {INPUT_UP2_R, 0.74, kNoGesture},
        {INPUT_UP2_R, 0.75, 2},
        {INPUT_CIRCLE, 0.58, kNoGesture},
        {INPUT_CIRCLE, 0.59, 4},
        {INPUT_M, 0.5899, kNoGesture},
        {INPUT_M, 0.59, 15},
        {INPUT_CIRCLE, -0.3, kNoGesture},
        // A stroke no template could be measured against scores 1 under the no-match kind.
        {INPUT_NO_MATCH, 1.0, kNoGesture},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " score " << c.score);
        EXPECT_EQ(gestureKindFor({static_cast<E_INPUT_KIND>(c.kind), c.score}), c.expected);
    }
}

} // namespace
