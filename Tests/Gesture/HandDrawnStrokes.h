#pragma once

// Strokes drawn the way a finger draws a sign on the dispel stage, made from a seed so a test can count how many the
// recogniser reads right. Each sign is an outline in a unit box: points the stroke passes, some of them corners where
// the finger turns sharply. A hand never draws the outline exactly:
//   - size and proportions change from stroke to stroke, and the whole stroke leans a few degrees;
//   - the finger does not hit the outline's points exactly, so the proportions within the sign shift a little;
//   - a straight stretch bows, as a finger pivoting on the wrist or knuckle swings an arc;
//   - the line wanders slowly off its course (a few waves over the stroke, not a jitter on every point);
//   - corners come out rounded, since a moving finger cannot turn on the spot;
//   - signs with no writing order are drawn either way round; a circle starts anywhere near its top and stops a
//     little short of its start or runs past it;
//   - the finger slows at the ends and in the turns, and touches come at even times, so the points crowd there and
//     spread out along fast straight stretches; a stroke has 30 to 150 of them.
// Points are in view coordinates, x to the right and y downward, as the touch layer hands them to the recogniser.

#include "Gesture/GestureTypes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>
#include <vector>

namespace HandDrawn {

using FingerRecognizer::Path2D;
using FingerRecognizer::Point2D;

// A point the outline passes, in the unit box; a corner is where the finger turns sharply rather than curving.
struct Mark {
    double x = 0;
    double y = 0;
    bool corner = false;
};

struct Outline {
    const char* name;
    int sign;
    // Width over height as people usually draw it.
    double aspect;
    // Whether people draw it from either end: letters keep their writing order, figures do not.
    bool eitherWay;
    std::vector<Mark> marks;
};

constexpr bool kCorner = true;

// The outlines of the signs a player can draw. A circle has no marks: it is drawn as a turn of its own.
inline const std::vector<Outline>& outlines()
{
    static const std::vector<Outline> all = {
        {"upright line", 0, 1, true, {{0, 0}, {0, 1}}},
        {"level line", 1, 1, true, {{0, 0}, {1, 0}}},
        {"peak", 2, 0.9, true, {{0, 1}, {0.5, 0, kCorner}, {1, 1}}},
        {"vee", 3, 0.9, true, {{0, 0}, {0.5, 1, kCorner}, {1, 0}}},
        {"circle", 4, 1, true, {}},
        {"zed", 5, 1, false, {{0, 0}, {1, 0, kCorner}, {0, 1, kCorner}, {1, 1}}},
        // A backward-facing pair of bowls, begun at the top right: the finger doubles back at the waist.
        {"epsilon", 6, 0.75, false,
            {{1, 0.04}, {0.6, 0}, {0.25, 0.04}, {0.05, 0.18}, {0.08, 0.36}, {0.3, 0.46}, {0.6, 0.48, kCorner},
                {0.3, 0.52}, {0.06, 0.64}, {0.02, 0.82}, {0.25, 0.97}, {0.6, 1}, {1, 0.95}}},
        // Up the stem of a q, round its bowl, along under both bowls, round the bowl of a p and down its stem.
        {"q and p", 7, 1.1, true,
            {{0.26, 1}, {0.26, 0.6}, {0.25, 0.15}, {0.13, 0}, {0.02, 0.12}, {0, 0.4}, {0.1, 0.58}, {0.5, 0.63},
                {0.9, 0.58}, {1, 0.4}, {0.98, 0.12}, {0.87, 0}, {0.76, 0.1}, {0.74, 0.6}, {0.74, 1}}},
        // Down across to the bottom right, back along the bottom, up across to the top right.
        {"crossed base", 8, 0.85, true, {{0.18, 0}, {1, 1, kCorner}, {0, 1, kCorner}, {0.9, 0}}},
        {"three vees", 9, 2, false,
            {{0, 0}, {1.0 / 6, 1, kCorner}, {2.0 / 6, 0, kCorner}, {0.5, 1, kCorner}, {4.0 / 6, 0, kCorner},
                {5.0 / 6, 1, kCorner}, {1, 0}}},
        // Down to the left, back up past the start, over a small loop at the top and down across to the right.
        {"looped cross", 10, 0.8, true,
            {{1, 0.45}, {0, 1, kCorner}, {0.75, 0.12}, {0.8, 0.02}, {0.65, 0}, {0.42, 0.05}, {0.35, 0.25}, {0.42, 0.5},
                {0.62, 0.74}, {1, 0.92}}},
        // A tick to the right into a loop at the top, across to a loop at the bottom, out along a bar to the right.
        {"two loops and bar", 11, 0.75, true,
            {{0, 0.45}, {0.35, 0.45}, {0.6, 0.35}, {0.73, 0.15}, {0.68, 0.02}, {0.45, 0}, {0.25, 0.08}, {0.22, 0.25},
                {0.35, 0.4}, {0.7, 0.6}, {0.88, 0.78}, {0.82, 0.96}, {0.55, 1}, {0.28, 0.95}, {0.2, 0.82},
                {0.3, 0.7, kCorner}, {1, 0.68}}},
        // A bar to the left into a figure eight, closed by a second bar along the top.
        {"barred eight", 12, 0.6, true,
            {{1, 0.04}, {0.45, 0.04}, {0.15, 0.1}, {0.04, 0.25}, {0.12, 0.4}, {0.5, 0.55}, {0.85, 0.68}, {0.88, 0.86},
                {0.6, 1}, {0.25, 0.97}, {0.03, 0.85}, {0.05, 0.68}, {0.45, 0.5}, {0.8, 0.33}, {0.84, 0.12}, {0.7, 0.01},
                {0.15, 0}}},
        // The same sign drawn round or sharp.
        {"ess", 14, 0.7, true,
            {{1, 0.03}, {0.55, 0}, {0.15, 0.08}, {0, 0.25}, {0.15, 0.4}, {0.5, 0.5}, {0.85, 0.6}, {1, 0.78},
                {0.85, 0.94}, {0.5, 1}, {0, 0.9}}},
        {"lightning", 14, 0.6, true, {{0.5, 0}, {0, 0.5, kCorner}, {1, 0.47, kCorner}, {0.4, 1}}},
        // Two round humps, the finger turning back up sharply between them.
        {"em", 15, 1.1, false,
            {{0, 0.95}, {0.03, 0.35}, {0.12, 0.05}, {0.22, 0}, {0.32, 0.06}, {0.44, 0.4}, {0.49, 0.95, kCorner},
                {0.55, 0.5}, {0.65, 0.12}, {0.77, 0.01}, {0.88, 0.1}, {0.96, 0.5}, {1, 1}}},
    };
    return all;
}

// Draws from a seed with arithmetic of its own, so the same seed gives the same strokes on every standard library.
class Hand {
public:
    explicit Hand(std::uint32_t seed)
        : engine(seed)
    { }

    double uniform(double low, double high)
    {
        const std::uint64_t upper = engine();
        const std::uint64_t bits = (upper << 21) ^ engine();
        return low + (high - low) * static_cast<double>(bits & ((1ULL << 53) - 1)) / static_cast<double>(1ULL << 53);
    }

    int whole(int low, int high)
    {
        return low + static_cast<int>(engine() % static_cast<std::uint32_t>(high - low + 1));
    }

    bool coin() { return (engine() & 1U) != 0; }

    // Normally distributed, cut off at three deviations.
    double normal(double deviation)
    {
        const double u = uniform(1e-12, 1.0);
        const double v = uniform(0.0, 1.0);
        const double z = std::sqrt(-2.0 * std::log(u)) * std::cos(2.0 * std::numbers::pi * v);
        return deviation * std::clamp(z, -3.0, 3.0);
    }

    // A stroke of the outline, its longer side 90 to 320 points, somewhere on a 960 by 640 view.
    Path2D draw(const Outline& outline)
    {
        const double size = uniform(90, 320);
        // Width over height of this stroke's box, and the box itself with its longer side the size.
        const double shape = outline.aspect * std::exp(normal(0.18));
        const double width = size * std::min(1.0, shape);
        const double height = size / std::max(1.0, shape);
        Path2D course = outline.marks.empty() ? circle(width, height) : trace(outline, width, height);
        if (outline.eitherWay && !outline.marks.empty() && coin())
            std::reverse(course.begin(), course.end());

        course = evenlySpaced(course, size / 100);
        wander(course, size);
        roundCorners(course, size);
        lean(course);
        place(course);
        return touches(course, size);
    }

private:
    static Point2D lerp(Point2D a, Point2D b, double t) { return {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)}; }

    static double distance(Point2D a, Point2D b) { return std::hypot(b.x - a.x, b.y - a.y); }

    // The outline's marks, shifted where the finger misses them and scaled to the stroke's size, joined by smooth
    // curves except at corners; a stretch from corner to corner (or to an end) is straight, then bowed.
    Path2D trace(const Outline& outline, double width, double height)
    {
        std::vector<Mark> marks = outline.marks;
        for (std::size_t i = 1; i + 1 < marks.size(); ++i) {
            marks[i].x += normal(0.03);
            marks[i].y += normal(0.03);
        }
        std::vector<Point2D> at;
        for (const Mark& m : marks)
            at.push_back({m.x * width, m.y * height});

        const auto sharp = [&](std::size_t i) { return i == 0 || i + 1 == marks.size() || marks[i].corner; };
        Path2D course{at.front()};
        for (std::size_t i = 0; i + 1 < at.size(); ++i) {
            const Point2D p1 = at[i];
            const Point2D p2 = at[i + 1];
            // Past a sharp end the curve carries straight on, so a stretch between two sharp ends is a line.
            const Point2D p0 = sharp(i) ? lerp(p1, p2, -1) : at[i - 1];
            const Point2D p3 = sharp(i + 1) ? lerp(p2, p1, -1) : at[i + 2];
            const double bow = sharp(i) && sharp(i + 1) ? std::clamp(normal(0.03), -0.08, 0.08) : 0.0;
            const double chord = distance(p1, p2);
            constexpr int kSteps = 48;
            for (int step = 1; step <= kSteps; ++step) {
                const double t = static_cast<double>(step) / kSteps;
                Point2D p = catmullRom(p0, p1, p2, p3, t);
                if (bow != 0.0 && chord > 0) {
                    const double lift = bow * chord * std::sin(std::numbers::pi * t);
                    p.x += lift * -(p2.y - p1.y) / chord;
                    p.y += lift * (p2.x - p1.x) / chord;
                }
                course.push_back(p);
            }
        }
        return course;
    }

    // Centripetal, so the curve neither loops nor overshoots where marks crowd.
    static Point2D catmullRom(Point2D p0, Point2D p1, Point2D p2, Point2D p3, double u)
    {
        const auto knot = [](Point2D a, Point2D b) { return std::max(std::sqrt(distance(a, b)), 1e-6); };
        const double t1 = knot(p0, p1);
        const double t2 = t1 + knot(p1, p2);
        const double t3 = t2 + knot(p2, p3);
        const double t = t1 + u * (t2 - t1);
        const auto mix
            = [](Point2D a, Point2D b, double ta, double tb, double t) { return lerp(a, b, (t - ta) / (tb - ta)); };
        const Point2D a1 = mix(p0, p1, 0, t1, t);
        const Point2D a2 = mix(p1, p2, t1, t2, t);
        const Point2D a3 = mix(p2, p3, t2, t3, t);
        const Point2D b1 = mix(a1, a2, 0, t2, t);
        const Point2D b2 = mix(a2, a3, t1, t3, t);
        return mix(b1, b2, t1, t2, t);
    }

    // Begun anywhere within forty-five degrees of the top, either way round, stopping up to about an eighth of a turn
    // short of the start or running past it by as much; the radius drifts over the turn, so the ends rarely meet.
    Path2D circle(double width, double height)
    {
        const double start = uniform(-std::numbers::pi / 4, std::numbers::pi / 4);
        const double way = coin() ? 1.0 : -1.0;
        const double turn = way * 2.0 * std::numbers::pi * (1.0 + std::clamp(normal(0.05), -0.12, 0.12));
        const double drift = normal(0.05);
        const double rx = width / 2;
        const double ry = height / 2;
        Path2D course;
        constexpr int kSteps = 360;
        for (int step = 0; step <= kSteps; ++step) {
            const double part = static_cast<double>(step) / kSteps;
            const double angle = start + turn * part;
            const double r = 1.0 + drift * part;
            // Angle 0 is the top; y grows downward.
            course.push_back({rx * r * std::sin(angle), -ry * r * std::cos(angle)});
        }
        return course;
    }

    static double length(const Path2D& course)
    {
        double total = 0;
        for (std::size_t i = 1; i < course.size(); ++i)
            total += distance(course[i - 1], course[i]);
        return total;
    }

    static Path2D evenlySpaced(const Path2D& course, double spacing)
    {
        const int count = std::max(2, static_cast<int>(length(course) / spacing));
        const double step = length(course) / count;
        Path2D even{course.front()};
        double walked = 0;
        double next = step;
        for (std::size_t i = 1; i < course.size(); ++i) {
            const double piece = distance(course[i - 1], course[i]);
            while (piece > 0 && walked + piece >= next && static_cast<int>(even.size()) < count) {
                even.push_back(lerp(course[i - 1], course[i], (next - walked) / piece));
                next += step;
            }
            walked += piece;
        }
        even.push_back(course.back());
        return even;
    }

    // A few slow waves on each axis, together a half to two and a half hundredths of the size (root mean square), a
    // third to one and a bit waves for every size-length of stroke.
    void wander(Path2D& course, double size)
    {
        const double reach = size * uniform(0.005, 0.025);
        struct Wave {
            double amplitude, perSize, phase;
        };
        const auto waves = [&] {
            std::vector<Wave> set;
            for (int k = 0; k < 3; ++k)
                set.push_back({uniform(0.3, 1.0), uniform(0.3, 1.2), uniform(0, 2 * std::numbers::pi)});
            double power = 0;
            for (const Wave& w : set)
                power += w.amplitude * w.amplitude / 2;
            for (Wave& w : set)
                w.amplitude *= reach / std::sqrt(power);
            return set;
        };
        const std::vector<Wave> across = waves();
        const std::vector<Wave> down = waves();
        const auto at = [&](const std::vector<Wave>& set, double along) {
            double sum = 0;
            for (const Wave& w : set)
                sum += w.amplitude * std::sin(2 * std::numbers::pi * w.perSize * along / size + w.phase);
            return sum;
        };
        const Path2D steady = course;
        double along = 0;
        for (std::size_t i = 0; i < course.size(); ++i) {
            if (i > 0)
                along += distance(steady[i - 1], steady[i]);
            course[i].x += at(across, along);
            course[i].y += at(down, along);
        }
    }

    // Averages each point with its neighbours along the stroke over one and a half to four hundredths of the size,
    // mirroring the stroke past its ends so they stay where the finger put them.
    void roundCorners(Path2D& course, double size)
    {
        const double spacing = length(course) / static_cast<double>(course.size() - 1);
        const double reach = size * uniform(0.015, 0.04) / spacing;
        const int half = static_cast<int>(std::ceil(3 * reach));
        const int last = static_cast<int>(course.size()) - 1;
        const auto point = [&](int i) {
            if (i < 0)
                return Point2D{2 * course.front().x - course[std::min(-i, last)].x,
                    2 * course.front().y - course[std::min(-i, last)].y};
            if (i > last)
                return Point2D{2 * course.back().x - course[std::max(2 * last - i, 0)].x,
                    2 * course.back().y - course[std::max(2 * last - i, 0)].y};
            return course[static_cast<std::size_t>(i)];
        };
        std::vector<double> weight;
        double weights = 0;
        for (int k = -half; k <= half; ++k) {
            weight.push_back(std::exp(-0.5 * k * k / (reach * reach)));
            weights += weight.back();
        }
        Path2D smooth;
        for (int i = 0; i <= last; ++i) {
            double x = 0;
            double y = 0;
            for (int k = -half; k <= half; ++k) {
                const Point2D p = point(i + k);
                x += weight[static_cast<std::size_t>(k + half)] * p.x;
                y += weight[static_cast<std::size_t>(k + half)] * p.y;
            }
            smooth.push_back({x / weights, y / weights});
        }
        course = std::move(smooth);
    }

    void lean(Path2D& course)
    {
        const double angle = normal(3.0) * std::numbers::pi / 180;
        const double c = std::cos(angle);
        const double s = std::sin(angle);
        for (Point2D& p : course)
            p = {p.x * c - p.y * s, p.x * s + p.y * c};
    }

    void place(Path2D& course)
    {
        double minX = course.front().x;
        double minY = course.front().y;
        double maxX = minX;
        double maxY = minY;
        for (const Point2D& p : course) {
            minX = std::min(minX, p.x);
            maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y);
            maxY = std::max(maxY, p.y);
        }
        const double dx = uniform(20, std::max(20.0, 940 - (maxX - minX))) - minX;
        const double dy = uniform(20, std::max(20.0, 620 - (maxY - minY))) - minY;
        for (Point2D& p : course)
            p = {p.x + dx, p.y + dy};
    }

    // Touches come at even times while the finger's speed changes: it speeds up from the start, slows into the end,
    // slows in turns (harder the tighter the turn) and drifts faster and slower on its own.
    Path2D touches(const Path2D& course, double size)
    {
        const std::size_t n = course.size();
        const double total = length(course);
        const double drift = uniform(0.1, 0.35);
        const double drifts = uniform(0.5, 2.0);
        const double phase = uniform(0, 2 * std::numbers::pi);
        std::vector<double> elapsed(n, 0.0);
        double along = 0;
        for (std::size_t i = 1; i < n; ++i) {
            const double piece = distance(course[i - 1], course[i]);
            along += piece;
            const double part = along / total;
            double turn = 0;
            if (i + 1 < n) {
                const double a1 = std::atan2(course[i].y - course[i - 1].y, course[i].x - course[i - 1].x);
                const double a2 = std::atan2(course[i + 1].y - course[i].y, course[i + 1].x - course[i].x);
                turn = std::fabs(std::remainder(a2 - a1, 2 * std::numbers::pi)) / std::max(piece, 1e-9);
            }
            const double ends = 0.2 + std::pow(std::sin(std::numbers::pi * part), 0.6);
            const double turning = std::pow(1.0 + turn * size / 6, -1.0 / 3);
            const double own = std::exp(drift * std::sin(2 * std::numbers::pi * drifts * part + phase));
            elapsed[i] = elapsed[i - 1] + piece / (ends * turning * own);
        }

        const int count = whole(30, 150);
        Path2D points;
        std::size_t i = 1;
        for (int k = 0; k < count; ++k) {
            const double t = elapsed.back() * k / (count - 1);
            while (i + 1 < n && elapsed[i] < t)
                ++i;
            const double span = elapsed[i] - elapsed[i - 1];
            points.push_back(
                lerp(course[i - 1], course[i], span > 0 ? std::clamp((t - elapsed[i - 1]) / span, 0.0, 1.0) : 1.0));
        }
        return points;
    }

    std::mt19937 engine;
};

} // namespace HandDrawn
