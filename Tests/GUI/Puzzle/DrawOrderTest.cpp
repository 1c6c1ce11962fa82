// What the heroine walks past is drawn behind her: the puzzles she stands before as she plays them, and the
// geyser whose column rises from under the snow, behind the ground.

#include "PuzzleStageSupport.h"

#include <map>
#include <utility>

using namespace puzzletest;

namespace {

// The order in which the scene draws its nodes, as the renderer visits them: children below z 0 before their
// parent, then the parent, then the rest, each in z and arrival order.
void visit(engine::Node* node, std::map<const engine::Node*, int>& order)
{
    if (!node->isVisible())
        return;
    node->sortAllChildren();
    const std::vector<engine::Node*>& children = node->getChildren();
    size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i)
        visit(children[i], order);
    order.emplace(node, static_cast<int>(order.size()));
    for (; i < children.size(); ++i)
        visit(children[i], order);
}

// The first and last place a node and what it holds take in the drawing order.
std::pair<int, int> span(const engine::Node* node, const std::map<const engine::Node*, int>& order)
{
    std::pair<int, int> places{-1, -1};
    if (auto found = order.find(node); found != order.end())
        places = {found->second, found->second};
    for (const engine::Node* child : node->getChildren()) {
        const auto [first, last] = span(child, order);
        if (first < 0)
            continue;
        places.first = places.first < 0 ? first : std::min(places.first, first);
        places.second = std::max(places.second, last);
    }
    return places;
}

struct Behind {
    MapPart part;
    const char* back; // an obstacle's name
    const char* front; // "heroine", or a layer of the map
};

class DrawOrderTest : public PuzzleStageTest {
protected:
    DrawOrderTest()
        : PuzzleStageTest(shippedSetup())
    { }

    engine::Node* named(const std::string& name) const
    {
        if (name == "heroine")
            return heroine();
        if (engine::Node* obstacle = runner()->getObsInColArr(name))
            return obstacle;
        if (engine::Node* obstacle = runner()->getObsInPickArr(name))
            return obstacle;
        return runner()->getContentHolder(name);
    }
};

TEST_F(DrawOrderTest, WhatSheWalksPastIsDrawnBehindHer)
{
    const Behind rows[] = {
        {{1, 1}, "fengLun2", "heroine"},
        {{6, 1}, "board1", "heroine"},
        {{6, 1}, "geyser1", "heroine"},
        {{6, 1}, "geyser1", "MidBlock1"},
        {{8, 1}, "lockBox1", "heroine"},
        {{8, 1}, "trees1", "lockBox1"},
    };
    ASSERT_NO_FATAL_FAILURE(launchToHome(window));
    for (const Behind& row : rows) {
        SCOPED_TRACE(mapFileOf(row.part) + ": " + row.back + " behind " + row.front);
        if (!runner() || runner()->getGameLevel() != row.part.gameLevel) {
            ASSERT_NO_FATAL_FAILURE(openPart(row.part));
        }
        engine::Node* back = named(row.back);
        engine::Node* front = named(row.front);
        ASSERT_TRUE(back && front);
        std::map<const engine::Node*, int> order;
        visit(engine::Director::instance().getRunningScene(), order);
        const auto backPlaces = span(back, order);
        const auto frontPlaces = span(front, order);
        ASSERT_GE(backPlaces.first, 0) << "drawn";
        ASSERT_GE(frontPlaces.first, 0) << "drawn";
        EXPECT_LT(backPlaces.second, frontPlaces.first);
    }
}

} // namespace
