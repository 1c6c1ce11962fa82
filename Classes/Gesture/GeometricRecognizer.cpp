/*
 * Recognises a drawn stroke by bringing it to the same size, place and point count as the stored
 * templates and picking the nearest on average. loadTemplates runs the sample strokes through
 * normalizePath once and keeps the results; recognize puts each new stroke through the same steps,
 * then asks distanceAtBestAngle how far it lies from every template. The two sides are comparable
 * only when normalised under the same rotation setting, so setRotationInvariance belongs before
 * loadTemplates. Points are paired by index, which makes drawing direction part of the shape. NaN
 * stands for a distance that cannot be measured.
 */
#include "Gesture/GeometricRecognizer.h"

#include "Gesture/SampleGestures.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <limits>

// A stroke whose points all coincide resamples through 0 / 0, and the NaN it makes must stay a NaN: comparisons
// with it fail, the bounding box skips it and the square scaling then zeroes it.
#if defined(__FAST_MATH__) || (defined(__FINITE_MATH_ONLY__) && __FINITE_MATH_ONLY__)
#error "The gesture recogniser needs IEEE NaN semantics; build it without fast or finite-only math."
#endif

namespace FingerRecognizer {

namespace {

// Starting value for a search for a minimum, and negated for a maximum, so that the first ordinary
// number replaces it.
constexpr double kLargest = std::numeric_limits<double>::max();
constexpr double kUndefined = std::numeric_limits<double>::quiet_NaN();

// Holds a function instead of points, so a sample stroke is built only when loadTemplates calls it
// and just its normalised form is kept.
struct TemplateSource {
    E_INPUT_KIND kind;
    Path2D (*points)();
};

// Earlier rows win ties.
const TemplateSource kTemplateSources[] = {
    {INPUT_UP_TO_DOWN_LINE, &SampleGestures::getGestureUpToDownLine},
    {INPUT_DOWN_TO_UP_LINE, &SampleGestures::getGestureDownToUpLine},
    {INPUT_UP_TO_DOWN_LINE2, &SampleGestures::getGestureUpToDownLine2},
    {INPUT_UP_TO_DOWN_LINE3, &SampleGestures::getGestureUpToDownLine3},
    {INPUT_DOWN_TO_UP_LINE2, &SampleGestures::getGestureDownToUpLine2},
    {INPUT_DOWN_TO_UP_LINE3, &SampleGestures::getGestureDownToUpLine3},
    {INPUT_LEFT_TO_RIGHT_LINE, &SampleGestures::getGestureLeftToRightLine},
    {INPUT_RIGHT_TO_LEFT_LINE, &SampleGestures::getGestureRightToLeftLine},
    {INPUT_LEFT_TO_RIGHT_LINE2, &SampleGestures::getGestureLeftToRightLine2},
    {INPUT_LEFT_TO_RIGHT_LINE3, &SampleGestures::getGestureLeftToRightLine3},
    {INPUT_LEFT_TO_RIGHT_LINE3, &SampleGestures::getGestureLeftToRightLine4},
    {INPUT_RIGHT_TO_LEFT_LINE2, &SampleGestures::getGestureRightToLeftLine2},
    {INPUT_RIGHT_TO_LEFT_LINE3, &SampleGestures::getGestureRightToLeftLine3},
    {INPUT_LINE_DOWN_DIAGONAL_LTR, &SampleGestures::getGestureLineDownDiagonal_LTR},
    {INPUT_LINE_DOWN_DIAGONAL_RTL, &SampleGestures::getGestureLineDownDiagonal_RTL},
    {INPUT_LINE_UP_DIAGONAL_LTR, &SampleGestures::getGestureLineUpDiagonal_LTR},
    {INPUT_LINE_UP_DIAGONAL_RTL, &SampleGestures::getGestureLineUpDiagonal_RTL},
    {INPUT_CIRCLE, &SampleGestures::getGestureCircle},
    {INPUT_CIRCLE_R, &SampleGestures::getGestureCircleR},
    {INPUT_DELETE, &SampleGestures::getGestureDelete},
    {INPUT_DELETE_R, &SampleGestures::getGestureDeleteR},
    {INPUT_DOWN, &SampleGestures::getGestureDown},
    {INPUT_DOWN_R, &SampleGestures::getGestureDownR},
    {INPUT_UP, &SampleGestures::getGestureUp},
    {INPUT_UP_R, &SampleGestures::getGestureUpR},
    {INPUT_DOWN2, &SampleGestures::getGestureDown2},
    {INPUT_DOWN2_R, &SampleGestures::getGestureDown2R},
    {INPUT_UP2, &SampleGestures::getGestureUp2},
    {INPUT_UP2_R, &SampleGestures::getGestureUp2R},
    {INPUT_UP, &SampleGestures::getGestureUp3},
    {INPUT_UP_R, &SampleGestures::getGestureUp3R},
    {INPUT_DOWN, &SampleGestures::getGestureDown3},
    {INPUT_DOWN_R, &SampleGestures::getGestureDown3R},
    {INPUT_W, &SampleGestures::getGestureW},
    {INPUT_M, &SampleGestures::getGestureM},
    {INPUT_VVV, &SampleGestures::getGestureVVV},
    {INPUT_VVV, &SampleGestures::getGestureVVV2},
    {INPUT_E, &SampleGestures::getGestureE},
    {INPUT_E, &SampleGestures::getGestureE2},
    {INPUT_E, &SampleGestures::getGestureE3},
    {INPUT_E, &SampleGestures::getGestureE4},
    {INPUT_QP, &SampleGestures::getGestureqp},
    {INPUT_QP, &SampleGestures::getGestureqp2},
    {INPUT_QP_R, &SampleGestures::getGestureqpR},
    {INPUT_LEFT, &SampleGestures::getGestureLeft},
    {INPUT_LEFT, &SampleGestures::getGestureLeft2},
    {INPUT_RIGHT, &SampleGestures::getGestureRight},
    {INPUT_Z, &SampleGestures::getGestureZ},
    {INPUT_Z2, &SampleGestures::getGestureZ2},
    {INPUT_Z2, &SampleGestures::getGestureZ3},
    {INPUT_ADD, &SampleGestures::getGestureAdd},
    {INPUT_ADD_R, &SampleGestures::getGestureAddR},
    {INPUT_12, &SampleGestures::getGesture12},
    {INPUT_12_R, &SampleGestures::getGesture12R},
    {INPUT_13, &SampleGestures::getGesture13},
    {INPUT_13_R, &SampleGestures::getGesture13R},
    {INPUT_S, &SampleGestures::getGestureS},
    {INPUT_S_R, &SampleGestures::getGestureSR},
    {INPUT_15, &SampleGestures::getGesture15},
    {INPUT_15_R, &SampleGestures::getGesture15R},
};

} // namespace

// Appends to whatever is already held, so a second call would store each template again and
// lengthen every later recognition.
void GeometricRecognizer::loadTemplates()
{
    for (const TemplateSource& source : kTemplateSources)
        addTemplate(source.kind, source.points());
}

int GeometricRecognizer::addTemplate(E_INPUT_KIND kind, Path2D points)
{
    templates.emplace_back(kind, normalizePath(std::move(points)));
    return 0;
}

// Callers must tell failure by the kind, not the score: INPUT_NO_MATCH comes with 0 for no
// templates or an empty stroke, but with 1 when no template could be measured.
RecognitionResult GeometricRecognizer::recognize(Path2D points) const
{
    if (templates.empty()) {
        std::cout << "No templates loaded so no symbols to match." << std::endl;
        return {INPUT_NO_MATCH, 0.0};
    }
    // The touch layer never sends an empty stroke; should one come, it matches nothing.
    if (points.empty())
        return {INPUT_NO_MATCH, 0.0};

    points = normalizePath(std::move(points));

    double bestDistance = kLargest;
    int bestIndex = -1;
    for (std::size_t i = 0; i < templates.size(); ++i) {
        const double distance = distanceAtBestAngle(points, templates[i]);
        // A NaN distance fails this test, so a template that cannot be measured never wins.
        if (distance < bestDistance) {
            bestDistance = distance;
            bestIndex = static_cast<int>(i);
        }
    }

    // A mean distance of 0 scores 1, 44.19 scores 0.75 and 176.78 scores 0. If nothing was
    // measured, bestDistance is still kLargest and this score is discarded by the test below.
    const double score = 1.0 - bestDistance / halfDiagonal;
    if (bestIndex == -1) {
        std::cout << "Couldn't find a good match." << std::endl;
        return {INPUT_NO_MATCH, 1.0};
    }
    return {templates[static_cast<std::size_t>(bestIndex)].kind, score};
}

// The order matters. Even spacing comes first so that the centroid does not lean towards slowly
// drawn parts with many points; turning comes before scaling because the bounding box depends on
// the orientation; moving to the origin comes last because scaling multiplies the coordinates and
// so shifts the centroid.
Path2D GeometricRecognizer::normalizePath(Path2D points) const
{
    points = resample(std::move(points));
    if (rotationInvariance)
        points = rotateToZero(std::move(points));
    points = scaleToSquare(std::move(points));
    return translateToOrigin(std::move(points));
}

// Walks along the stroke and drops a point each time one interval has been covered. A stroke of a
// single point never enters the walk and comes back as that one point.
Path2D GeometricRecognizer::resample(Path2D points) const
{
    if (points.empty())
        return {};

    // 200 points enclose 199 gaps: a straight stroke 398 long gets a point every 2 units, its
    // first point included in the count.
    const double interval = pathLength(points) / (numPointsInGesture - 1);
    double walked = 0;
    Path2D result{points.front()};
    // Each new point becomes the start of the next measurement, as if it were inserted into the stroke before the
    // point being approached.
    Point2D from = points.front();
    std::size_t next = 1;
    // Where the interval is below the coordinates' rounding, an inserted point lands on the one it starts from
    // and the walk makes no progress; the count of points is what ends it then.
    const auto most = static_cast<std::size_t>(std::max(numPointsInGesture, 1));
    while (next < points.size() && result.size() < most) {
        const Point2D to = points[next];
        const double step = getDistance(from, to);
        // walked is below the interval whenever a segment is begun, unless the whole path has
        // length 0, so step cannot be 0 here for a stroke that moves and t stays between 0 and 1.
        if (walked + step >= interval) {
            // With an interval of 10, 4 already walked and 12 to the next point, t is 6 / 12, so
            // the new point lies halfway. The remaining 6 are then measured afresh from it, with
            // next unchanged because a long segment can take several points.
            const double t = (interval - walked) / step;
            const Point2D inserted{from.x + t * (to.x - from.x), from.y + t * (to.y - from.y)};
            result.push_back(inserted);
            from = inserted;
            walked = 0;
        } else {
            // The segment ends before the interval is full, so its length carries over to the next
            // one and spacing follows the path around corners.
            walked += step;
            from = to;
            ++next;
        }
    }
    // Rounding can leave the last interval a hair short of full length.
    if (result.size() == static_cast<std::size_t>(numPointsInGesture - 1))
        result.push_back(points.back());
    return result;
}

// Turns the stroke until its centroid lies level with its first point and to the right of it. With
// the first point at (0, 0) and the centroid at (0, 10), theta is a quarter turn, and undoing it
// puts the first point at (-10, 10).
Path2D GeometricRecognizer::rotateToZero(Path2D points) const
{
    if (points.empty())
        return points;
    const Point2D c = centroid(points);
    const double theta = std::atan2(c.y - points.front().y, c.x - points.front().x);
    return rotateBy(std::move(points), -theta);
}

// Turns about the centroid, which therefore stays in place while the points move around it.
Path2D GeometricRecognizer::rotateBy(Path2D points, double radians) const
{
    const Point2D c = centroid(points);
    const double cosine = std::cos(radians);
    const double sine = std::sin(radians);
    for (Point2D& p : points) {
        const double dx = p.x - c.x;
        const double dy = p.y - c.y;
        p = {dx * cosine - dy * sine + c.x, dx * sine + dy * cosine + c.y};
    }
    return points;
}

Path2D GeometricRecognizer::scaleToSquare(Path2D points) const
{
    const Rectangle box = boundingBox(points);
    // Each axis is stretched on its own, so a flat or upright stroke spans the square just as a round one does.
    for (Point2D& p : points) {
        // Only the extent is set here, not the position: x from 100 to 150 has width 50 and
        // becomes 500 to 750, and translateToOrigin removes the offset. A width of 0 would divide
        // by zero, so such an axis collapses to 0.
        p.x = box.width == 0 ? 0 : p.x * squareSize / box.width;
        p.y = box.height == 0 ? 0 : p.y * squareSize / box.height;
    }
    return points;
}

Path2D GeometricRecognizer::translateToOrigin(Path2D points) const
{
    const Point2D c = centroid(points);
    for (Point2D& p : points)
        p = {p.x - c.x, p.y - c.y};
    return points;
}

// For an empty list the bounds keep their starting values and the extents come out as negative
// infinity; scaleToSquare then has no point to apply them to.
Rectangle GeometricRecognizer::boundingBox(const Path2D& points) const
{
    double minX = kLargest;
    double minY = kLargest;
    double maxX = -kLargest;
    double maxY = -kLargest;
    for (const Point2D& p : points) {
        if (p.x < minX)
            minX = p.x;
        if (p.x > maxX)
            maxX = p.x;
        if (p.y < minY)
            minY = p.y;
        if (p.y > maxY)
            maxY = p.y;
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

// An empty list gives 0 / 0, so NaN coordinates. The callers here either return before asking or
// have no points to move by the result.
Point2D GeometricRecognizer::centroid(const Path2D& points) const
{
    double sumX = 0;
    double sumY = 0;
    for (const Point2D& p : points) {
        sumX += p.x;
        sumY += p.y;
    }
    const auto count = static_cast<double>(points.size());
    return {sumX / count, sumY / count};
}

double GeometricRecognizer::getDistance(Point2D a, Point2D b) const
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    return std::sqrt(dx * dx + dy * dy);
}

double GeometricRecognizer::pathLength(const Path2D& points) const
{
    double length = 0;
    for (std::size_t i = 1; i < points.size(); ++i)
        length += getDistance(points[i - 1], points[i]);
    return length;
}

// Pairing by index tells directions apart. A level line and its reverse, both spanning -125 to
// 125, lie about 126 apart on average, which would score only about 0.29.
double GeometricRecognizer::pathDistance(const Path2D& stroke, const Path2D& templatePoints) const
{
    if (stroke.empty() || templatePoints.size() < stroke.size())
        return kUndefined;
    double sum = 0;
    for (std::size_t i = 0; i < stroke.size(); ++i)
        sum += getDistance(stroke[i], templatePoints[i]);
    return sum / static_cast<double>(stroke.size());
}

double GeometricRecognizer::distanceAtAngle(
    const Path2D& points, const GestureTemplate& gestureTemplate, double radians) const
{
    // The same arithmetic as rotateBy followed by pathDistance, without building the rotated copy: this runs twice
    // for every template on every stroke.
    const Path2D& target = gestureTemplate.points;
    // Each point needs a partner at its own index, so a shorter template is refused before it
    // could be read past its end. Surplus points of a longer template are ignored.
    if (points.empty() || target.size() < points.size())
        return kUndefined;
    const Point2D c = centroid(points);
    const double cosine = std::cos(radians);
    const double sine = std::sin(radians);
    double sum = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const double dx = points[i].x - c.x;
        const double dy = points[i].y - c.y;
        const Point2D turned{dx * cosine - dy * sine + c.x, dx * sine + dy * cosine + c.y};
        sum += getDistance(turned, target[i]);
    }
    return sum / static_cast<double>(points.size());
}

// Keeps two probes inside the interval from a to b and drops the end beyond the worse one. This
// finds the lowest point only where the distance falls and then rises across the range; with
// several dips it may settle in any of them.
double GeometricRecognizer::distanceAtBestAngle(const Path2D& points, const GestureTemplate& gestureTemplate) const
{
    double a = -angleRange;
    double b = angleRange;
    double x1 = goldenRatio * a + (1.0 - goldenRatio) * b;
    double f1 = distanceAtAngle(points, gestureTemplate, x1);
    double x2 = (1.0 - goldenRatio) * a + goldenRatio * b;
    // Without rotation both probes sit at angle 0; the second measurement would repeat the first.
    double f2 = x2 == x1 ? f1 : distanceAtAngle(points, gestureTemplate, x2);
    // With rotation on, the interval starts 30 wide and shrinks by 0.618 each round to 1.67 after
    // six, so a template costs two measurements plus six. With rotation off its width is 0 and the
    // loop is skipped.
    while (std::fabs(b - a) > anglePrecision) {
        if (f1 < f2) {
            // The golden ratio lets the old x1 serve as the new x2, saving a measurement: from -15
            // to 15 the probes are -3.54 and 3.54, and once b is 3.54 the new x2 falls at -3.54.
            // The old values must be handed over before x1 is overwritten.
            b = x2;
            x2 = x1;
            f2 = f1;
            x1 = goldenRatio * a + (1.0 - goldenRatio) * b;
            f1 = distanceAtAngle(points, gestureTemplate, x1);
        } else {
            // Mirror case, also taken on a tie: the lower end moves up to x1, and the old x2 with
            // its distance becomes the new x1.
            a = x1;
            x1 = x2;
            f1 = f2;
            x2 = (1.0 - goldenRatio) * a + goldenRatio * b;
            f2 = distanceAtAngle(points, gestureTemplate, x2);
        }
    }
    return f1 < f2 ? f1 : f2;
}

void GeometricRecognizer::setRotationInvariance(bool enabled)
{
    // The flag and the range have to change together: the flag makes normalizePath turn strokes by
    // rotateToZero, and the range opens the search in distanceAtBestAngle.
    rotationInvariance = enabled;
    angleRange = enabled ? kRotationSearchRange : 0.0;
}

} // namespace FingerRecognizer
