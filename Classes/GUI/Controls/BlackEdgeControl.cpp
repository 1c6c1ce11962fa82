#include "GUI/Controls/BlackEdgeControl.h"

#include "Actions/Actions.h"
#include "Core/Director.h"
#include "Core/Log.h"
#include "Ui/LayoutLoader.h"

#include <algorithm>

namespace {
constexpr const char* kLayoutFile = "BlackEdgeLayer.csb";
constexpr int kLayoutZ = 10;
constexpr int kSlideTag = 0xb1ac;
} // namespace

bool BlackEdgeControl::init()
{
    if (!BaseControl::init())
        return false;
    engine::LayoutRoot* layout = engine::loadLayout(kLayoutFile);
    engine::Node* panel = layout ? layout->getChildByName("Panel_4") : nullptr;
    if (panel) {
        upperBar = panel->getChildByName("upBlackLayer");
        lowerBar = panel->getChildByName("downBlackLayer");
        frontLayer = panel->getChildByName("frontLayer");
    }
    // The layout is logged when it is missing or malformed; without its bars there is nothing to slide.
    if (!engine::logAssert(upperBar && lowerBar && frontLayer, "BlackEdgeLayer.csb lacks its bars or front layer"))
        return false;
    upperStart = upperBar->getPosition();
    lowerStart = lowerBar->getPosition();
    frontLayer->setVisible(false);
    addChild(layout, kLayoutZ);
    return true;
}

void BlackEdgeControl::spanTheScreen()
{
    engine::Node* panel = frontLayer->getParent();
    const engine::Size screen = engine::Director::instance().getWinSize();
    const engine::Vec2 low = panel->convertToNodeSpace({0, 0});
    const engine::Vec2 high = panel->convertToNodeSpace({screen.width, screen.height});
    const float left = std::min(low.x, 0.f);
    const float right = std::max(high.x, panel->getContentSize().width);
    for (engine::Node* bar : {upperBar, lowerBar}) {
        bar->setPositionX(left);
        bar->setContentSize({right - left, bar->getContentSize().height});
    }
    // In, the upper bar grows up to the screen's top and the lower one down to its bottom, its top kept.
    const float upperHeight = upperBar->getContentSize().height;
    const float upperTop = upperStart.y - kTravel + (1 - upperBar->getAnchorPoint().y) * upperHeight;
    if (high.y > upperTop)
        upperBar->setContentSize({right - left, upperHeight + high.y - upperTop});
    const float lowerHeight = lowerBar->getContentSize().height;
    const float below = lowerBar->getAnchorPoint().y * lowerHeight;
    const float lowerBottom = lowerStart.y + kTravel - below;
    if (low.y < lowerBottom) {
        const float grown = lowerHeight + lowerBottom - low.y;
        lowerBar->setContentSize({right - left, grown});
        lowerBar->setAnchorPoint({lowerBar->getAnchorPoint().x, (below + lowerBottom - low.y) / grown});
    }
    frontLayer->setPosition(std::min(low.x, 0.f), std::min(low.y, 0.f));
    frontLayer->setContentSize({right - frontLayer->getPositionX(),
        std::max(high.y, frontLayer->getContentSize().height) - frontLayer->getPositionY()});
}

void BlackEdgeControl::showBlackEdge()
{
    spanTheScreen();
    frontLayer->setVisible(true);
    slide(upperBar, upperStart.y - kTravel, engine::call([this] { run(endShowCallback); }));
    slide(lowerBar, lowerStart.y + kTravel, nullptr);
}

void BlackEdgeControl::hideBlackEdge()
{
    // The front layer goes before the owner hears the end, since the owner may remove the bars with it.
    slide(upperBar, upperStart.y, engine::call([this] {
        frontLayer->setVisible(false);
        run(endCallback);
    }));
    slide(lowerBar, lowerStart.y, nullptr);
}

void BlackEdgeControl::slide(engine::Node* bar, float y, engine::FiniteTimeAction* then)
{
    // Moves add up, so the bar's earlier slide stops before this one starts.
    bar->stopActionByTag(kSlideTag);
    engine::FiniteTimeAction* move = engine::moveTo(kSlideSeconds, {bar->getPositionX(), y});
    engine::Action* action = then ? engine::sequence(move, then) : move;
    action->setTag(kSlideTag);
    bar->runAction(action);
}

void BlackEdgeControl::run(const Callback& callback)
{
    // A copy, because the owner may drop the control, and with it the callback, from inside the call.
    if (Callback copy = callback)
        copy();
}
