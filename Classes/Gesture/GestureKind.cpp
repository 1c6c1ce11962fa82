/*
 * Turns a recogniser answer into a sign id in two steps: the score must reach the percentage its
 * kind requires, and the kind must then map to a sign. Several kinds share one sign, so a shape
 * counts in whichever direction or variant it was drawn.
 */
#include "Gesture/GestureKind.h"

namespace FingerRecognizer {

namespace {

// In the recogniser's square of side 250, 70 percent allows a mean distance of about 53, 75
// percent about 44 and 59 percent about 72.
constexpr int kLinePercent = 70;
constexpr int kDiagonalAndVeePercent = 75;
constexpr int kAnyPercent = 59;

// Compares enum values as ranges, so it relies on their numbering: 2 to 13, 14 to 17 and 20 to 27.
// A kind numbered inside a range takes on its threshold.
int requiredPercent(E_INPUT_KIND kind)
{
    if (kind >= INPUT_UP_TO_DOWN_LINE && kind <= INPUT_RIGHT_TO_LEFT_LINE3)
        return kLinePercent;
    if ((kind >= INPUT_LINE_DOWN_DIAGONAL_LTR && kind <= INPUT_LINE_UP_DIAGONAL_RTL)
        || (kind >= INPUT_DOWN && kind <= INPUT_UP2_R))
        return kDiagonalAndVeePercent;
    return kAnyPercent;
}

int signOf(E_INPUT_KIND kind)
{
    switch (kind) {
    case INPUT_UP_TO_DOWN_LINE:
    case INPUT_DOWN_TO_UP_LINE:
    case INPUT_UP_TO_DOWN_LINE2:
    case INPUT_UP_TO_DOWN_LINE3:
    case INPUT_DOWN_TO_UP_LINE2:
    case INPUT_DOWN_TO_UP_LINE3:
        return 0;
    case INPUT_LEFT_TO_RIGHT_LINE:
    case INPUT_RIGHT_TO_LEFT_LINE:
    case INPUT_LEFT_TO_RIGHT_LINE2:
    case INPUT_LEFT_TO_RIGHT_LINE3:
    case INPUT_RIGHT_TO_LEFT_LINE2:
    case INPUT_RIGHT_TO_LEFT_LINE3:
    case INPUT_LINE_DOWN_DIAGONAL_LTR:
    case INPUT_LINE_DOWN_DIAGONAL_RTL:
    case INPUT_LINE_UP_DIAGONAL_LTR:
    case INPUT_LINE_UP_DIAGONAL_RTL:
        return 1;
    case INPUT_UP:
    case INPUT_UP_R:
    case INPUT_UP2:
    case INPUT_UP2_R:
        return 2;
    case INPUT_DOWN:
    case INPUT_DOWN_R:
    case INPUT_DOWN2:
    case INPUT_DOWN2_R:
        return 3;
    case INPUT_CIRCLE:
    case INPUT_CIRCLE_R:
        return 4;
    case INPUT_Z:
    case INPUT_Z2:
        return 5;
    case INPUT_E:
        return 6;
    case INPUT_QP:
    case INPUT_QP_R:
        return 7;
    case INPUT_DELETE:
    case INPUT_DELETE_R:
        return 8;
    case INPUT_VVV:
        return 9;
    case INPUT_ADD:
    case INPUT_ADD_R:
        return 10;
    case INPUT_12:
    case INPUT_12_R:
        return 11;
    case INPUT_13:
    case INPUT_13_R:
        return 12;
    // No sign bears 13.
    case INPUT_S:
    case INPUT_S_R:
    case INPUT_15:
    case INPUT_15_R:
        return 14;
    case INPUT_M:
        return 15;
    // Also catches INPUT_NO_MATCH, which can arrive with a score of 1 and so pass the percentage
    // test.
    default:
        return kNoGesture;
    }
}

} // namespace

int gestureKindFor(const RecognitionResult& result)
{
    // The score is judged as a whole percentage, truncated.
    const int percent = result.score >= 0.0 && result.score <= 1.0 ? static_cast<int>(result.score * 100) : 0;
    // Truncation makes 0.699 count as 69, which fails a line. Negative, NaN or above-1 scores
    // became 0 and fail every threshold.
    if (percent < requiredPercent(result.kind))
        return kNoGesture;
    return signOf(result.kind);
}

} // namespace FingerRecognizer
