/*
 * Keeps chains of edges tied to scene nodes and finds where a segment crosses them. A ray cast
 * first collects all hits in world space, then sorts them, and only then calls back, so a callback
 * can change the world without disturbing the walk over the chains. The world owns the chains
 * while each chain holds its node weakly; chains of dead nodes are skipped by queries and erased
 * by the next addEdges.
 */
#include "Map/PhysicsWorld.h"

#include "Core/Log.h"
#include "Scene/Node.h"

#include <algorithm>
#include <cmath>

namespace engine {

PhysicsEdges::PhysicsEdges(Node* node, std::vector<Vec2> pts, bool isClosed)
    : owner(node)
    , points(std::move(pts))
    , closed(isClosed)
{ }

// The world keeps ownership of the returned chain. The pointer stays good while the node lives;
// after that, the next addEdges frees the chain.
PhysicsEdges* PhysicsWorld::addEdges(Node* owner, std::vector<Vec2> points, bool closed)
{
    bool finite
        = std::all_of(points.begin(), points.end(), [](Vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y); });
    if (!owner || points.size() < 2 || !finite) {
        logAssert(false, "PhysicsWorld::addEdges needs a node and two finite points");
        return nullptr;
    }
    forgetDeadNodes();
    all.push_back(std::make_unique<PhysicsEdges>(owner, std::move(points), closed));
    return all.back().get();
}

PhysicsEdges* PhysicsWorld::getEdgesOf(const Node* owner) const
{
    for (const auto& e : all)
        if (owner && e->getNode() == owner)
            return e.get();
    return nullptr;
}

void PhysicsWorld::forgetDeadNodes()
{
    // A level part leaves its terrain behind when its nodes go; the next part must not pay for it.
    std::erase_if(all, [](const auto& e) { return e->getNode() == nullptr; });
}

// Compares addresses without dereferencing, so it can be asked about a chain that may already be
// freed.
bool PhysicsWorld::holds(const PhysicsEdges* edges) const
{
    return std::any_of(all.begin(), all.end(), [&](const auto& e) { return e.get() == edges; });
}

size_t PhysicsWorld::getEdgeCount() const
{
    return std::count_if(all.begin(), all.end(), [](const auto& e) { return e->getNode() != nullptr; });
}

namespace {
// Where segment p + t r meets q + u s, with t and u in [0, 1].
bool crossing(Vec2 p, Vec2 r, Vec2 q, Vec2 s, double& t)
{
    // Crossing both sides of p + t r = q + u s with s gives t, with r gives u. For p (0,0), r
    // (10,0), q (4,-1), s (0,2): denom is 20, t = 8 / 20 = 0.4 and u = 10 / 20 = 0.5.
    double denom = static_cast<double>(r.x) * s.y - static_cast<double>(r.y) * s.x;
    // Parallel segments, overlapping ones included, and a ray of zero length count as no crossing.
    if (std::abs(denom) < 1e-12)
        return false;
    double qpx = q.x - p.x, qpy = q.y - p.y;
    t = (qpx * s.y - qpy * s.x) / denom;
    double u = (qpx * r.y - qpy * r.x) / denom;
    return t >= 0 && t <= 1 && u >= 0 && u <= 1;
}
} // namespace

void PhysicsWorld::rayCast(const std::function<bool(const RayCastHit&)>& callback, Vec2 start, Vec2 end) const
{
    std::vector<RayCastHit> hits;
    Vec2 r = end - start;
    for (const auto& edges : all) {
        Node* node = edges->getNode();
        if (!node || !edges->isEnabled())
            continue;
        Transform toWorld = node->getNodeToWorldTransform();
        const auto& pts = edges->getPoints();
        // A closed chain of three points has three edges, the last wrapping to point 0. With two
        // points the closing edge would repeat the first and report each hit twice.
        size_t count = edges->isClosed() && pts.size() > 2 ? pts.size() : pts.size() - 1;
        for (size_t i = 0; i < count; ++i) {
            Vec2 a = toWorld.apply(pts[i]);
            Vec2 b = toWorld.apply(pts[(i + 1) % pts.size()]);
            double t = 0;
            if (!crossing(start, r, a, b - a, t))
                continue;
            Vec2 along = (b - a).normalized();
            // Turned to face the start of the ray, so the winding of the points does not matter.
            Vec2 normal{-along.y, along.x};
            if (normal.dot(r) > 0)
                normal = -normal;
            hits.push_back({edges.get(), start + r * static_cast<float>(t), normal, static_cast<float>(t)});
        }
    }
    std::stable_sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.fraction < b.fraction; });
    for (const auto& hit : hits) {
        // An earlier callback may have freed the chain, so holds must come before any use of the
        // pointer.
        if (!holds(hit.edges) || !hit.edges->getNode() || !hit.edges->isEnabled())
            continue;
        if (!callback(hit))
            return;
    }
}

// Stops at the first hit, which is the nearest after sorting. Without one, `hit` is left
// untouched.
bool PhysicsWorld::rayCastNearest(Vec2 start, Vec2 end, RayCastHit& hit) const
{
    bool found = false;
    rayCast(
        [&](const RayCastHit& h) {
            hit = h;
            found = true;
            return false;
        },
        start, end);
    return found;
}

} // namespace engine
