#include "Gesture/GeometricRecognizer.h"
#include "Gesture/GestureKind.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace FingerRecognizer;

struct DrawnStroke {
    int sign = kNoGesture;
    Path2D points;
};

// One stroke a line: the sign meant, then x y pairs; lines starting with # are notes.
std::vector<DrawnStroke> readStrokes(const char* path)
{
    std::vector<DrawnStroke> strokes;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line.front() == '#')
            continue;
        std::istringstream fields(line);
        DrawnStroke stroke;
        fields >> stroke.sign;
        Point2D p;
        while (fields >> p.x >> p.y)
            stroke.points.push_back(p);
        strokes.push_back(std::move(stroke));
    }
    return strokes;
}

class HumanStrokes : public testing::Test {
protected:
    void SetUp() override
    {
        strokes = readStrokes(HUMAN_STROKES_FILE);
        ASSERT_FALSE(strokes.empty()) << "no strokes in " << HUMAN_STROKES_FILE;
        recognizer.loadTemplates();
    }

    std::vector<DrawnStroke> strokes;
    GeometricRecognizer recognizer;
};

// Strokes that people drew for the signs on the balloons: the templates alone must read most of them right.
TEST_F(HumanStrokes, AtLeastEightyFivePercentPopTheBalloonsTheyWereDrawnFor)
{
    std::size_t right = 0;
    std::map<int, std::pair<int, int>> missedOfSign;
    std::ostringstream misses;
    for (std::size_t i = 0; i < strokes.size(); ++i) {
        const RecognitionResult result = recognizer.recognize(strokes[i].points);
        const int sign = gestureKindFor(result);
        auto& [missed, drawn] = missedOfSign[strokes[i].sign];
        ++drawn;
        if (sign == strokes[i].sign) {
            ++right;
        } else {
            ++missed;
            misses << "  stroke " << i << ": sign " << strokes[i].sign << " read as " << sign << " (template kind "
                   << result.kind << ", score " << result.score << ")\n";
        }
    }

    std::ostringstream bySign;
    for (const auto& [sign, counts] : missedOfSign)
        bySign << "  sign " << sign << ": " << counts.first << " of " << counts.second << " missed\n";
    const double share = static_cast<double>(right) / static_cast<double>(strokes.size());
    RecordProperty("correct", static_cast<int>(right));
    EXPECT_GE(share, 0.85) << right << " of " << strokes.size() << " right\n" << bySign.str() << misses.str();
}

} // namespace
