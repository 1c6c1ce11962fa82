// Any bytes as a drawn stroke, two doubles a point (any bit pattern: NaN, infinities, huge and tiny values),
// recognised against the game's templates with rotation invariance off and on.
#include "Gesture/GeometricRecognizer.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

FingerRecognizer::GeometricRecognizer& recognizer(bool rotating)
{
    static auto make = [](bool on) {
        FingerRecognizer::GeometricRecognizer r;
        r.setRotationInvariance(on);
        r.loadTemplates();
        return r;
    };
    static FingerRecognizer::GeometricRecognizer still = make(false);
    static FingerRecognizer::GeometricRecognizer turning = make(true);
    return rotating ? turning : still;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FingerRecognizer::Path2D points;
    for (size_t at = 0; at + 2 * sizeof(double) <= size; at += 2 * sizeof(double)) {
        double x = 0;
        double y = 0;
        std::memcpy(&x, data + at, sizeof x);
        std::memcpy(&y, data + at + sizeof x, sizeof y);
        points.push_back({x, y});
    }
    recognizer(false).recognize(points);
    recognizer(true).recognize(points);
    return 0;
}
