/*
 * Converts between stage and game level numbers, applies a change to a whole node tree, and sends
 * a node along a list of points. The conversions share one swap, and the saved guide key is built
 * on it. The tree functions differ only in the step they hand to one recursive walk, which ignores
 * a null node. Movement is checked here and then left to pathwalk.
 */
#include "Core/Log.h"
#include "GUI/Puzzle/Mechanisms/PathWalk.h"
#include "GUI/Puzzle/PuzzlePublic.h"
#include "Scene/Node.h"

#include <cmath>

namespace {

constexpr int kSwappedStageA = 5;
constexpr int kSwappedStageB = 6;

// The swap is its own inverse, so it serves both directions: 5 gives 6, 6 gives 5, and 3 stays 3.
int swapFiveAndSix(int level)
{
    if (level == kSwappedStageA)
        return kSwappedStageB;
    if (level == kSwappedStageB)
        return kSwappedStageA;
    return level;
}

// The node first, then each child of a copy of its list, so a step that changes the tree does not
// disturb the walk.
template <class Step> void walk(engine::Node* node, const Step& step)
{
    if (!node)
        return;
    step(node);
    std::vector<engine::RefPtr<engine::Node>> children(node->getChildren().begin(), node->getChildren().end());
    for (const auto& child : children)
        walk(child.get(), step);
}

} // namespace

int PuzzlePublic::getGameLevelByGuanQiaLevel(int stage)
{
    return swapFiveAndSix(stage);
}

int PuzzlePublic::getGuanQiaLevelByGameLevel(int gameLevel)
{
    return swapFiveAndSix(gameLevel);
}

std::string PuzzlePublic::passedGuideKey(int gameLevel)
{
    // The key carries the stage number, so game level 5 is saved under the number 6.
    return "PuzzleHavePassGuideLevel_" + std::to_string(getGuanQiaLevelByGameLevel(gameLevel));
}

void PuzzlePublic::openChildrenOpacitySet(engine::Node* node)
{
    walk(node, [](engine::Node* n) { n->setCascadeOpacityEnabled(true); });
}

void PuzzlePublic::pauseNodeAndChildren(engine::Node* node)
{
    walk(node, [](engine::Node* n) { n->pause(); });
}

void PuzzlePublic::resumeNodeAndChildren(engine::Node* node)
{
    walk(node, [](engine::Node* n) { n->resume(); });
}

void PuzzlePublic::nodeMoveToSeveralPonit(
    engine::Node* node, std::vector<engine::Vec2> points, float speed, int index, std::function<void()> done)
{
    if (!node)
        return;
    // The negated test also catches a speed that is not a number. The index counts from 1, so an
    // empty list fails for any index, and a rejected call never runs done.
    if (!(speed > 0) || !std::isfinite(speed) || index < 1 || index > static_cast<int>(points.size())) {
        engine::log("PuzzlePublic::nodeMoveToSeveralPonit: speed %g and point %d of %zu move nothing", speed, index,
            points.size());
        return;
    }
    pathwalk::walk(node, std::move(points), static_cast<size_t>(index - 1), speed, {}, std::move(done));
}
