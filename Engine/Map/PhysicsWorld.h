#pragma once

#include "Core/Geometry.h"
#include "Core/Ref.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Node;

// A chain of static edges owned by a node, given in the node's own space. A closed chain joins its last
// point to its first. It answers ray casts as soon as it is added, follows its node, and goes with it.
class PhysicsEdges {
public:
    PhysicsEdges(Node* owner, std::vector<Vec2> points, bool closed);

    void setEnabled(bool on) { enabled = on; }
    bool isEnabled() const { return enabled; }
    Node* getNode() const { return owner.get(); }
    const std::vector<Vec2>& getPoints() const { return points; }
    bool isClosed() const { return closed; }
    int getTag() const { return tag; }
    void setTag(int t) { tag = t; }

private:
    WeakPtr<Node> owner;
    std::vector<Vec2> points;
    bool closed = true;
    bool enabled = true;
    int tag = 0;
};

// Where a ray meets an edge: the edges, the point, the edge's normal there and the share of the ray up to it.
struct RayCastHit {
    PhysicsEdges* edges = nullptr;
    Vec2 point;
    Vec2 normal;
    float fraction = 0;
};

// Nothing is simulated: the world is a set of static edges and a ray cast.
class PhysicsWorld {
public:
    void setGravity(Vec2 g) { gravity = g; }
    Vec2 getGravity() const { return gravity; }

    // Edges of a node; at least two finite points. Returns null (and logs) otherwise. The edges answer
    // ray casts at once, whether or not the node is on stage yet, and go when the node is destroyed.
    PhysicsEdges* addEdges(Node* owner, std::vector<Vec2> points, bool closed = true);
    // The first edges added for a node, or null.
    PhysicsEdges* getEdgesOf(const Node* owner) const;
    // Edges whose node still lives.
    size_t getEdgeCount() const;

    // Every hit along the segment, nearest first; the callback returns false to stop. It may add edges or
    // destroy nodes: hits on edges gone meanwhile are not reported.
    void rayCast(const std::function<bool(const RayCastHit&)>& callback, Vec2 start, Vec2 end) const;
    // The nearest hit, if any.
    bool rayCastNearest(Vec2 start, Vec2 end, RayCastHit& hit) const;

private:
    void forgetDeadNodes();
    bool holds(const PhysicsEdges* edges) const;

    std::vector<std::unique_ptr<PhysicsEdges>> all;
    Vec2 gravity;
};

} // namespace engine
