#pragma once

#include "Gesture/GestureTypes.h"

namespace FingerRecognizer {

// What a drawn stroke reports to the dispel stage: the sign id of the balloons it pops, or kNoGesture.
constexpr int kNoGesture = -1;

// The sign id for a recogniser answer. Lines, diagonals and the V shapes must match more closely than the other
// signs before they count; the Left, Right and W templates are decoys that never count.
int gestureKindFor(const RecognitionResult& result);

} // namespace FingerRecognizer
