/*
 * Loads a layout with its timeline, and converts places in one node's space to places in
 * another's. `pointIn`, `positionIn` and `boxIn` share one combined transform, so their answers
 * agree with each other. `worldBoxAroundAnchor` stands apart: it converts the node's position
 * alone and takes the content size as it is.
 */
#include "GUI/Puzzle/Mechanisms/LayoutParts.h"

#include "Core/Log.h"
#include "Ui/LayoutLoader.h"
#include "Ui/NodeLookup.h"
#include "Ui/TimelineAction.h"

#include <algorithm>

LayoutWithTimeline LayoutWithTimeline::load(const std::string& file)
{
    // The ending alone decides: "door" becomes "res/door.csb", while "res/door.csb" is used as it
    // stands. The length test comes first, because `compare` with a start beyond the end of a
    // short name would throw.
    const bool complete = file.size() > 4 && file.compare(file.size() - 4, 4, ".csb") == 0;
    const std::string path = complete ? file : "res/" + file + ".csb";
    LayoutWithTimeline layout;
    layout.root = engine::loadLayout(path);
    if (!layout.root)
        return layout;
    // A layout without a timeline still comes back with its root, and `play` on it answers false.
    if (engine::TimelineAction* timeline = engine::loadTimeline(path)) {
        layout.timeline = timeline;
        timeline->gotoFrameAndPause(0);
        layout.root->runAction(timeline);
    }
    return layout;
}

bool LayoutWithTimeline::play(const std::string& animation, bool loop) const
{
    if (!timeline || !timeline->hasAnimation(animation))
        return false;
    timeline->play(animation, loop);
    return true;
}

engine::Node* childByPath(engine::Node* root, const std::string& path)
{
    if (!root)
        return nullptr;
    engine::Node* found = engine::findNodeByPath(root, path);
    if (!found)
        engine::logResourceError("layout node \"" + root->getName() + "\"", "has no node at \"" + path + "\" below it");
    return found;
}

namespace {

// One transform in double, so that a point taken there and back keeps its digits. Into a node at scale 0
// there is no way, and every point comes out as no point.
engine::Transform fromNodeToSpace(const engine::Node* node, const engine::Node* space)
{
    // Reads from right to left: out of the node's own space into the world, then from the world
    // into `space`.
    return space->getWorldToNodeTransform() * node->getNodeToWorldTransform();
}

} // namespace

engine::Vec2 pointIn(const engine::Node* node, const engine::Vec2& local, const engine::Node* space)
{
    // With either node missing the point comes back unconverted, so `positionIn` without a space
    // gives the anchor in the node's own space.
    if (!node || !space)
        return local;
    return fromNodeToSpace(node, space).apply(local);
}

engine::Vec2 positionIn(const engine::Node* node, const engine::Node* space)
{
    if (!node)
        return {};
    // The anchor, in the node's own space.
    return pointIn(node, node->getAnchorPointInPoints(), space);
}

engine::Rect boxIn(const engine::Node* node, const engine::Node* space)
{
    if (!node || !space)
        return {};
    const engine::Transform toSpace = fromNodeToSpace(node, space);
    // A node squashed to nothing has no box: not even the point it shrank to is in it.
    if (!toSpace.invertible())
        return kNoBox;
    const engine::Size size = node->getContentSize();
    // All four corners are converted, because a turn can make any of them the outermost: a 40 by
    // 20 node turned by a quarter comes out 20 wide and 40 high.
    const engine::Vec2 corners[] = {toSpace.apply({0, 0}), toSpace.apply({size.width, 0}),
        toSpace.apply({size.width, size.height}), toSpace.apply({0, size.height})};
    // Starts from a real corner, not from 0, or a box away from the origin would stretch to reach
    // it.
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const engine::Vec2& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

engine::Rect worldBoxAroundAnchor(const engine::Node* node)
{
    if (!node || !node->getParent())
        return kNoBox;
    // A node's position is given in its parent's space, so the parent converts it.
    const engine::Vec2 centre = node->getParent()->convertToWorldSpace(node->getPosition());
    const engine::Size size = node->getContentSize();
    return {centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height};
}
