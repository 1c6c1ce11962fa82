/*
 * Moves a node through a list of points by chaining actions. walk packs the points and callbacks
 * into one shared Walk; legOf starts a leg whose end call starts the next, so walk returns while
 * the node is still moving.
 */
#include "GUI/Puzzle/Mechanisms/PathWalk.h"

#include "Actions/Actions.h"
#include "GUI/Puzzle/Mechanisms/ActionTags.h"
#include "GUI/Puzzle/Mechanisms/Timing.h"
#include "Scene/Node.h"

#include <memory>

namespace pathwalk {

namespace {

struct Walk {
    std::vector<engine::Vec2> points;
    float speed = 0;
    std::function<void(size_t)> reached;
    std::function<void()> done;
};

// Each leg's callback holds the shared pointer, which keeps the points alive between legs. With
// three points and index 1, the end calls reached(1) and starts leg 2; after that leg come
// reached(2) and done.
void legOf(engine::Node* node, const std::shared_ptr<const Walk>& walk, size_t index)
{
    runLeg(node, walk->points[index], walk->speed, [node, walk, index] {
        if (walk->reached)
            walk->reached(index);
        if (index + 1 < walk->points.size())
            legOf(node, walk, index + 1);
        else if (walk->done)
            walk->done();
    });
}

} // namespace

engine::Action* runLeg(engine::Node* node, const engine::Vec2& target, float speed, std::function<void()> arrived)
{
    if (!node)
        return nullptr;
    engine::Action* leg = node->runAction(engine::sequence(
        engine::moveTo(legSeconds(node->getPosition(), target, speed), target), engine::call(std::move(arrived))));
    // The tag is on the whole sequence, so stopping it also drops the arrival call and ends the
    // chain.
    leg->setTag(ACTION_TAG_PATH_LEG);
    return leg;
}

void walk(engine::Node* node, std::vector<engine::Vec2> points, size_t first, float speed,
    std::function<void(size_t)> reached, std::function<void()> done)
{
    if (!node || first >= points.size())
        return;
    legOf(
        node, std::make_shared<const Walk>(Walk{std::move(points), speed, std::move(reached), std::move(done)}), first);
}

} // namespace pathwalk
