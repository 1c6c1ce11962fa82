#pragma once

#include "Core/Geometry.h"
#include "Core/Ref.h"
#include "Scene/Node.h"
#include "Ui/TimelineAction.h"

#include <limits>
#include <string>

// A layout file loaded with its own timeline, running on its root and posed at frame 0.
struct LayoutWithTimeline {
    // Null when the file does not load.
    engine::Node* root = nullptr;
    engine::RefPtr<engine::TimelineAction> timeline;

    // Loads "res/<name>.csb" unless the name already carries a folder and ".csb".
    static LayoutWithTimeline load(const std::string& file);
    // Plays an animation when there is a timeline; false without one or for an unknown name.
    bool play(const std::string& animation, bool loop) const;
};

// The node at a path of names below `root` ("scroll/node/picture"), when it is a T. A missing or mistyped
// node is logged once, with the path, as the map or layout fault it is.
engine::Node* childByPath(engine::Node* root, const std::string& path);
template <class T> T* childByPath(engine::Node* root, const std::string& path)
{
    return dynamic_cast<T*>(childByPath(root, path));
}

// Where a point of `node`'s own space lies in `space`'s node space (both on one tree, or both off it). When
// `space` or one of its ancestors stands at scale 0 the point has no place there and comes out not a number,
// so that no box contains it.
engine::Vec2 pointIn(const engine::Node* node, const engine::Vec2& local, const engine::Node* space);
// Where `node`'s position (its anchor) lies in `space`'s node space.
engine::Vec2 positionIn(const engine::Node* node, const engine::Node* space);
// The box of a node squashed to nothing: it contains no point and meets no rectangle.
inline constexpr engine::Rect kNoBox{std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::quiet_NaN(),
    std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::quiet_NaN()};
// `node`'s content box in `space`'s node space, as the smallest upright rectangle around it; `kNoBox` when
// either stands at scale 0.
engine::Rect boxIn(const engine::Node* node, const engine::Node* space);
// `node`'s content size, neither scaled nor turned, centred on where its anchor lies in world space; `kNoBox`
// for a node off the tree.
engine::Rect worldBoxAroundAnchor(const engine::Node* node);
