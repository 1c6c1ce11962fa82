/*
 * Keeps a handle on a chain of straight segments. Between corners lineTag is the number of a
 * segment; while onVertex is set it is the number of a vertex, both counted from 1. place projects
 * the wanted point and changes between the two readings when the result equals a vertex exactly.
 * The handle can change segment only from a vertex, so it cannot cut across.
 */
#include "GUI/Puzzle/Mechanisms/HandleTrack.h"

#include "GUI/Puzzle/Mechanisms/DragMath.h"

#include <algorithm>

HandleTrack::HandleTrack(std::vector<engine::Vec2> vertices)
    : vertices(std::move(vertices))
{ }

void HandleTrack::reset()
{
    onVertex = false;
    lineTag = 1;
}

engine::Vec2 HandleTrack::getLineStarPos(int segment) const
{
    if (vertices.empty())
        return {};
    const int count = static_cast<int>(vertices.size());
    // Segment 2 runs from vertices[1] to vertices[2]; a number out of range falls back to the
    // first vertex.
    return segment >= 1 && segment <= count ? vertices[segment - 1] : vertices.front();
}

engine::Vec2 HandleTrack::getLineEndPos(int segment) const
{
    if (vertices.empty())
        return {};
    const int count = static_cast<int>(vertices.size());
    return segment >= 1 && segment < count ? vertices[segment] : vertices.front();
}

engine::Vec2 HandleTrack::getOnLinePos(const engine::Vec2& point, int segment) const
{
    return drag::onSegment(point, getLineStarPos(segment), getLineEndPos(segment));
}

int HandleTrack::isOnPonit(const engine::Vec2& point) const
{
    // 0 means no vertex; where vertices coincide, the last one's number wins.
    int found = 0;
    for (size_t i = 0; i < vertices.size(); ++i)
        if (vertices[i].x == point.x && vertices[i].y == point.y)
            found = static_cast<int>(i) + 1;
    return found;
}

void HandleTrack::setLineTag(int segment)
{
    // The top is the vertex count, since the tag may name the last vertex; the inner max keeps the
    // bounds valid on an empty track.
    lineTag = std::clamp(segment, 1, std::max(1, static_cast<int>(vertices.size())));
}

// The clamping of a segment at its ends catches the handle exactly on a vertex, where it may turn the corner.
std::optional<engine::Vec2> HandleTrack::place(const engine::Vec2& wanted)
{
    if (vertices.empty())
        return std::nullopt;
    const int count = static_cast<int>(vertices.size());
    if (onVertex) {
        const int vertex = lineTag;
        // Vertex 2 ends segment 1 and starts segment 2; 0 marks a side without a segment.
        const int previous = vertex > 1 ? vertex - 1 : 0;
        const int next = vertex < count ? vertex : 0;
        const engine::Vec2 onPrevious = previous ? getOnLinePos(wanted, previous) : engine::Vec2{};
        const engine::Vec2 onNext = next ? getOnLinePos(wanted, next) : engine::Vec2{};
        const float toPrevious = previous ? onPrevious.distance(wanted) : kNoSegmentDistance;
        const float toNext = next ? onNext.distance(wanted) : kNoSegmentDistance;
        // At corner (10, 0) between (0, 0) and (10, 10), wanting (11, 6) is 6.08 from the previous
        // segment and 1 from the next, so the next wins, as it does on a tie.
        const bool takePrevious = toPrevious < toNext;
        const int segment = takePrevious ? previous : next;
        if (segment == 0)
            return std::nullopt;
        const engine::Vec2 at = takePrevious ? onPrevious : onNext;
        if (const int k = isOnPonit(at)) {
            setLineTag(k);
        } else {
            onVertex = false;
            setLineTag(segment);
        }
        return at;
    }
    const engine::Vec2 at = getOnLinePos(wanted, lineTag);
    if (const int k = isOnPonit(at)) {
        onVertex = true;
        setLineTag(k);
    }
    return at;
}
