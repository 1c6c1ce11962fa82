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

PhysicsEdges* PhysicsWorld::addEdges(Node* owner, std::vector<Vec2> points, bool closed)
{
    if (!owner || points.size() < 2) {
        logAssert(false, "PhysicsWorld::addEdges needs a node and two points");
        return nullptr;
    }
    all.push_back(std::make_unique<PhysicsEdges>(owner, std::move(points), closed));
    return all.back().get();
}

void PhysicsWorld::removeEdges(PhysicsEdges* edges)
{
    std::erase_if(all, [&](const auto& e) { return e.get() == edges; });
}

void PhysicsWorld::removeEdgesOf(const Node* owner)
{
    std::erase_if(all, [&](const auto& e) { return e->getNode() == owner; });
}

size_t PhysicsWorld::getEdgeCount() const
{
    return std::count_if(all.begin(), all.end(), [](const auto& e) { return e->getNode() != nullptr; });
}

namespace {
// Where segment p + t r meets q + u s, with t and u in [0, 1].
bool crossing(Vec2 p, Vec2 r, Vec2 q, Vec2 s, double& t)
{
    double denom = static_cast<double>(r.x) * s.y - static_cast<double>(r.y) * s.x;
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
        size_t count = edges->isClosed() && pts.size() > 2 ? pts.size() : pts.size() - 1;
        for (size_t i = 0; i < count; ++i) {
            Vec2 a = toWorld.apply(pts[i]);
            Vec2 b = toWorld.apply(pts[(i + 1) % pts.size()]);
            double t = 0;
            if (!crossing(start, r, a, b - a, t))
                continue;
            Vec2 along = (b - a).normalized();
            Vec2 normal{-along.y, along.x};
            if (normal.dot(r) > 0)
                normal = -normal;
            hits.push_back({edges.get(), start + r * static_cast<float>(t), normal, static_cast<float>(t)});
        }
    }
    std::stable_sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.fraction < b.fraction; });
    for (const auto& hit : hits)
        if (!callback(hit))
            return;
}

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
