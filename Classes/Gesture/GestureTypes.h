#pragma once

#include <utility>
#include <vector>

namespace FingerRecognizer {

// A touch or template point in view coordinates: x to the right, y downward.
struct Point2D {
    double x = 0;
    double y = 0;
};

// A bounding box: its minimum corner and its extents.
struct Rectangle {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

// The kind a template carries, and that the recogniser answers. Several templates may share a kind; the touch layer
// also keeps 0 here for "nothing judged yet", which no template carries.
enum E_INPUT_KIND : int {
    INPUT_UP_TO_DOWN_LINE = 2,
    INPUT_DOWN_TO_UP_LINE = 3,
    INPUT_LEFT_TO_RIGHT_LINE = 4,
    INPUT_RIGHT_TO_LEFT_LINE = 5,
    INPUT_UP_TO_DOWN_LINE2 = 6,
    INPUT_UP_TO_DOWN_LINE3 = 7,
    INPUT_DOWN_TO_UP_LINE2 = 8,
    INPUT_DOWN_TO_UP_LINE3 = 9,
    INPUT_LEFT_TO_RIGHT_LINE2 = 10,
    INPUT_LEFT_TO_RIGHT_LINE3 = 11,
    INPUT_RIGHT_TO_LEFT_LINE2 = 12,
    INPUT_RIGHT_TO_LEFT_LINE3 = 13,
    INPUT_LINE_DOWN_DIAGONAL_LTR = 14,
    INPUT_LINE_DOWN_DIAGONAL_RTL = 15,
    INPUT_LINE_UP_DIAGONAL_LTR = 16,
    INPUT_LINE_UP_DIAGONAL_RTL = 17,
    INPUT_CIRCLE = 18,
    INPUT_CIRCLE_R = 19,
    INPUT_DOWN = 20,
    INPUT_DOWN_R = 21,
    INPUT_UP = 22,
    INPUT_UP_R = 23,
    INPUT_DOWN2 = 24,
    INPUT_DOWN2_R = 25,
    INPUT_UP2 = 26,
    INPUT_UP2_R = 27,
    INPUT_LEFT = 28,
    INPUT_RIGHT = 29,
    INPUT_VVV = 30,
    INPUT_W = 31,
    INPUT_M = 32,
    INPUT_E = 33,
    INPUT_QP = 34,
    INPUT_QP_R = 35,
    INPUT_Z = 36,
    INPUT_Z2 = 37,
    INPUT_DELETE = 38,
    INPUT_DELETE_R = 39,
    INPUT_ADD = 40,
    INPUT_ADD_R = 41,
    INPUT_12 = 42,
    INPUT_12_R = 43,
    INPUT_13 = 44,
    INPUT_13_R = 45,
    INPUT_S = 46,
    INPUT_S_R = 47,
    INPUT_15 = 48,
    INPUT_15_R = 49,
    INPUT_NO_MATCH = 50,
};

// A list of points in drawing order.
using Path2D = std::vector<Point2D>;

// What the recogniser answers for a stroke: the closest template's kind, and a score that is 1 for a perfect match,
// falls as the stroke moves away from the template, and goes negative far from it.
struct RecognitionResult {
    RecognitionResult(E_INPUT_KIND kind, double score)
        : kind(kind)
        , score(score)
    { }

    E_INPUT_KIND kind = INPUT_NO_MATCH;
    double score = 0;
};

// A template stroke under its kind. The recogniser keeps its templates' points already normalised.
struct GestureTemplate {
    GestureTemplate(E_INPUT_KIND kind, Path2D points)
        : kind(kind)
        , points(std::move(points))
    { }

    E_INPUT_KIND kind = INPUT_NO_MATCH;
    Path2D points;
};

} // namespace FingerRecognizer
