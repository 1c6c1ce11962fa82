#pragma once

#include "Gesture/GestureTypes.h"

namespace FingerRecognizer {

// Matches one drawn stroke against template strokes. Strokes and templates are resampled to the same number of
// evenly spaced points, each axis is stretched to a square on its own and the centroid moved to the origin; the
// template with the smallest mean point distance wins.
//
// Every step takes its point list by value and returns a new one; no caller's list changes.
class GeometricRecognizer {
public:
    // Adds the game's sixty templates, in an order that decides ties.
    void loadTemplates();
    // Normalises the points with the rotation setting in force now and keeps them under the kind. Always 0.
    int addTemplate(E_INPUT_KIND kind, Path2D points);
    const std::vector<GestureTemplate>& getTemplates() const { return templates; }

    RecognitionResult recognize(Path2D points) const;

    Path2D normalizePath(Path2D points) const;
    Path2D resample(Path2D points) const;
    Path2D rotateToZero(Path2D points) const;
    Path2D rotateBy(Path2D points, double radians) const;
    Path2D scaleToSquare(Path2D points) const;
    Path2D translateToOrigin(Path2D points) const;

    Rectangle boundingBox(const Path2D& points) const;
    Point2D centroid(const Path2D& points) const;
    double getDistance(Point2D a, Point2D b) const;
    double pathLength(const Path2D& points) const;
    // The mean distance between points of equal index, over the stroke's points. Undefined (NaN) when the template
    // has fewer points than the stroke or the stroke has none.
    double pathDistance(const Path2D& stroke, const Path2D& templatePoints) const;
    double distanceAtAngle(const Path2D& points, const GestureTemplate& gestureTemplate, double radians) const;
    // Golden-section search for the rotation within plus or minus the angle range that brings the stroke closest.
    double distanceAtBestAngle(const Path2D& points, const GestureTemplate& gestureTemplate) const;

    // Affects only templates added and strokes recognised afterwards.
    void setRotationInvariance(bool enabled);
    bool getRotationInvariance() const { return rotationInvariance; }

private:
    static constexpr double kRotationSearchRange = 15.0;

    // Mean distance at which the score reaches 0: half the diagonal of the square, 0.5 * sqrt(250^2 + 250^2).
    double halfDiagonal = 176.7766952966369;
    // Radians either side of zero that the rotation search covers; 0 while rotation invariance is off.
    double angleRange = 0.0;
    // The rotation search stops once its interval is no wider than this, in radians.
    double anglePrecision = 2.0;
    // (sqrt(5) - 1) / 2, the step of the golden-section search.
    double goldenRatio = 0.6180339887498949;
    int numPointsInGesture = 200;
    int squareSize = 250;
    bool rotationInvariance = false;
    std::vector<GestureTemplate> templates;
};

} // namespace FingerRecognizer
