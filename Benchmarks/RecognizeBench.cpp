#include "Gesture/GeometricRecognizer.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

namespace {

using FingerRecognizer::GeometricRecognizer;
using FingerRecognizer::Path2D;

// A loop drawn at finger speed: about as many points as a player's circle sends.
Path2D drawnCircle()
{
    Path2D stroke;
    constexpr int kPoints = 120;
    for (int i = 0; i < kPoints; ++i) {
        const double angle = 2 * std::numbers::pi * i / kPoints;
        stroke.push_back({400 - 80 * std::sin(angle), 300 - 70 * std::cos(angle)});
    }
    return stroke;
}

void Recognize(benchmark::State& state)
{
    GeometricRecognizer recognizer;
    recognizer.loadTemplates();
    const Path2D stroke = drawnCircle();
    for (auto _ : state)
        benchmark::DoNotOptimize(recognizer.recognize(stroke));
}
BENCHMARK(Recognize)->Unit(benchmark::kMicrosecond);

} // namespace
