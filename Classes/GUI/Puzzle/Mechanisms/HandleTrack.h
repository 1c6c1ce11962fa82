#pragma once

#include "Core/Geometry.h"

#include <optional>
#include <vector>

// A track of straight segments, open at both ends, along which a finger pulls a handle: the handle stands at
// the point of its present segment nearest the finger, and passes to a neighbouring segment only through
// their shared vertex. Vertex n is the n-th point from 1; segment n joins vertex n to vertex n + 1.
class HandleTrack {
public:
    // What a segment that is not there counts as, beside one that is.
    static constexpr float kNoSegmentDistance = 100000;

    HandleTrack() = default;
    explicit HandleTrack(std::vector<engine::Vec2> vertices);

    // Off any vertex, on segment 1.
    void reset();
    // Vertex n, or vertex 1 for a number outside the track.
    engine::Vec2 getLineStarPos(int segment) const;
    // Vertex n + 1, or vertex 1 for a number with no segment.
    engine::Vec2 getLineEndPos(int segment) const;
    engine::Vec2 getOnLinePos(const engine::Vec2& point, int segment) const;
    // The number of the last vertex exactly at the point, or 0.
    int isOnPonit(const engine::Vec2& point) const;
    void setLineTag(int segment);
    // Where the handle goes for a finger pulling it to `wanted`; none while the track has no segment.
    std::optional<engine::Vec2> place(const engine::Vec2& wanted);

    const std::vector<engine::Vec2>& getVertices() const { return vertices; }
    // The vertex the handle stands on while on a vertex, otherwise its segment.
    int getLineTag() const { return lineTag; }
    bool isOnVertex() const { return onVertex; }

private:
    std::vector<engine::Vec2> vertices;
    bool onVertex = false;
    int lineTag = 1;
};
