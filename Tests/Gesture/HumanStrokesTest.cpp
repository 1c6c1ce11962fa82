#include "Gesture/GeometricRecognizer.h"
#include "Gesture/GestureKind.h"
#include "HandDrawnStrokes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <sstream>
#include <string>

namespace {

using namespace FingerRecognizer;

// Every sign is drawn as often as every other; a sign people draw in two ways splits its strokes between them.
constexpr int kStrokesPerSign = 120;

// The least share of a figure's strokes that must be read right. Each figure has a template for every way round it is
// drawn, and nearly all its strokes are read right; one that lost the templates of a direction would fall to about
// half.
constexpr double kFigureFloor = 0.90;

// The signs the templates read poorly. These floors only keep them from getting worse.
const std::map<int, double> kWeakSignFloors = {
    // The recogniser stretches the narrow side of a line to the full square, so the line's lean and bow become its
    // shape. An upright line that leans turns into a diagonal, which counts as the level line; only one that bows to
    // the left or hooks at its foot comes close to an upright template.
    {0, 0.12},
    // A level line that leans turns into a diagonal and counts; one that bows upward, or bows at all when drawn
    // leftward, comes closest to a peak or a vee.
    {1, 0.30},
    // The circle templates begin at the top: a circle begun more than about thirty degrees either side of it is too
    // far off, point for point, to count.
    {4, 0.50},
};

struct Tally {
    int drawn = 0;
    int right = 0;
    // How the misses were read, by the way the sign was drawn.
    std::map<std::string, std::map<std::string, int>> misses;

    double share() const { return static_cast<double>(right) / drawn; }
};

std::string readingOf(const RecognitionResult& result)
{
    const int sign = gestureKindFor(result);
    std::ostringstream out;
    if (sign == kNoGesture)
        out << "nothing";
    else
        out << "sign " << sign;
    out << " (template kind " << result.kind << ")";
    return out.str();
}

std::string describe(int sign, const Tally& tally)
{
    std::ostringstream out;
    out << "  sign " << sign << ": " << tally.right << " of " << tally.drawn << " right\n";
    for (const auto& [drawing, readings] : tally.misses)
        for (const auto& [reading, count] : readings)
            out << "    " << drawing << " read as " << reading << ": " << count << "\n";
    return out.str();
}

class HandDrawnSigns : public testing::TestWithParam<std::uint32_t> {
protected:
    static void SetUpTestSuite() { recognizer.loadTemplates(); }

    static GeometricRecognizer recognizer;
};

GeometricRecognizer HandDrawnSigns::recognizer;

TEST_P(HandDrawnSigns, MostAreReadAsTheSignTheyWereDrawnFor)
{
    std::map<int, int> drawingsOfSign;
    for (const HandDrawn::Outline& outline : HandDrawn::outlines())
        ++drawingsOfSign[outline.sign];

    HandDrawn::Hand hand(GetParam());
    std::map<int, Tally> bySign;
    for (const HandDrawn::Outline& outline : HandDrawn::outlines()) {
        Tally& tally = bySign[outline.sign];
        for (int i = 0; i < kStrokesPerSign / drawingsOfSign[outline.sign]; ++i) {
            const RecognitionResult result = recognizer.recognize(hand.draw(outline));
            ++tally.drawn;
            if (gestureKindFor(result) == outline.sign)
                ++tally.right;
            else
                ++tally.misses[outline.name][readingOf(result)];
        }
    }

    int drawn = 0;
    int right = 0;
    std::string report;
    for (const auto& [sign, tally] : bySign) {
        drawn += tally.drawn;
        right += tally.right;
        report += describe(sign, tally);
        const auto weak = kWeakSignFloors.find(sign);
        EXPECT_GE(tally.share(), weak == kWeakSignFloors.end() ? kFigureFloor : weak->second) << describe(sign, tally);
    }
    EXPECT_GE(static_cast<double>(right) / drawn, 0.85) << right << " of " << drawn << " right\n" << report;
}

INSTANTIATE_TEST_SUITE_P(Seeds, HandDrawnSigns, testing::Values(1u, 2u));

} // namespace
