#pragma once

#include "Gesture/GestureTypes.h"

namespace FingerRecognizer {

// The game's template strokes, in view coordinates and drawing order, as whole-number points. Each reversed one (name
// ending in R, or running the other way) is a recorded stroke from its last point back to its second, without its
// first. Only shape and direction matter to the recogniser; near-level and near-upright lines keep their lean or bow,
// since a straight slanted line would be stretched into a diagonal.
class SampleGestures {
public:
    static Path2D getGestureUpToDownLine();
    static Path2D getGestureUpToDownLine2();
    static Path2D getGestureUpToDownLine3();
    static Path2D getGestureDownToUpLine();
    static Path2D getGestureDownToUpLine2();
    static Path2D getGestureDownToUpLine3();

    static Path2D getGestureLeftToRightLine();
    static Path2D getGestureLeftToRightLine2();
    static Path2D getGestureLeftToRightLine3();
    static Path2D getGestureLeftToRightLine4();
    static Path2D getGestureRightToLeftLine();
    static Path2D getGestureRightToLeftLine2();
    static Path2D getGestureRightToLeftLine3();

    static Path2D getGestureLineDownDiagonal_LTR();
    static Path2D getGestureLineDownDiagonal_RTL();
    static Path2D getGestureLineUpDiagonal_LTR();
    static Path2D getGestureLineUpDiagonal_RTL();

    static Path2D getGestureCircle();
    static Path2D getGestureCircleR();
    static Path2D getGestureDelete();
    static Path2D getGestureDeleteR();

    static Path2D getGestureDown();
    static Path2D getGestureDownR();
    static Path2D getGestureDown2();
    static Path2D getGestureDown2R();
    static Path2D getGestureDown3();
    static Path2D getGestureDown3R();
    static Path2D getGestureUp();
    static Path2D getGestureUpR();
    static Path2D getGestureUp2();
    static Path2D getGestureUp2R();
    static Path2D getGestureUp3();
    static Path2D getGestureUp3R();

    static Path2D getGestureW();
    static Path2D getGestureM();
    static Path2D getGestureVVV();
    static Path2D getGestureVVV2();

    static Path2D getGestureE();
    static Path2D getGestureE2();
    static Path2D getGestureE3();
    static Path2D getGestureE4();

    static Path2D getGestureqp();
    static Path2D getGestureqp2();
    static Path2D getGestureqpR();

    // Left, Left2, Right and W are decoys: the touch layer reports them as no sign, so a stroke closest to one of
    // them pops nothing.
    static Path2D getGestureLeft();
    static Path2D getGestureLeft2();
    static Path2D getGestureRight();

    static Path2D getGestureZ();
    static Path2D getGestureZ2();
    static Path2D getGestureZ3();

    static Path2D getGestureAdd();
    static Path2D getGestureAddR();
    static Path2D getGesture12();
    static Path2D getGesture12R();
    static Path2D getGesture13();
    static Path2D getGesture13R();
    static Path2D getGestureS();
    static Path2D getGestureSR();
    static Path2D getGesture15();
    static Path2D getGesture15R();
};

} // namespace FingerRecognizer
