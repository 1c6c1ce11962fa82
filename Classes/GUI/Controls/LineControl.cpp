#include "GUI/Controls/LineControl.h"

#include "Actions/Actions.h"
#include "Common/ES_PubFunc.h"
#include "Common/VuqString.h"
#include "Common/VuqUtils.h"
#include "Core/Director.h"
#include "Core/Log.h"
#include "Data/ConfigDataCenter.h"
#include "Input/EventDispatcher.h"
#include "Input/EventListener.h"
#include "Render/DrawNode.h"
#include "Render/Sprite.h"
#include "Ui/ImageView.h"

#include <cmath>

namespace {
constexpr const char* kDashPicture = "xiantiao.png";
constexpr const char* kPointPicture = "Play/ui_line_point.png";
constexpr int kPointZ = 1;
constexpr float kDrawerWidth = 3;
// A guide picture stands at the upper left of the figure.
constexpr engine::Vec2 kGuidePicturePlace{-300, 150};
constexpr float kOneByOneSeconds = 0.5f;
// The dashes turn by this value of pi, as the guide was drawn for.
constexpr float kDashPi = 3.14f;
constexpr int kLastPointTag = -1;

enum GuideType : int {
    GUIDE_DASHED_LINE = 0,
    GUIDE_PICTURE = 1,
};
} // namespace

LineControl::LineControl(engine::Node* owner, int puzzleId, OwnerCallback callback)
    : owner(owner)
    , puzzleId(puzzleId)
    , callback(std::move(callback))
{ }

LineControl::~LineControl()
{
    if (touchListener && touchListener->isRegistered())
        engine::Director::instance().getEventDispatcher().removeEventListener(touchListener.get());
}

bool LineControl::init()
{
    if (!BaseControl::init())
        return false;
    const ConfigTable table = ConfigDataCenter::instance()->catenate();
    const std::string row = vuq::VuqString::float2String(static_cast<float>(puzzleId));
    points = vuq::VuqUtils::SplitPoints(table.text(row, "points"), "]");
    tips = vuq::VuqUtils::SplitStringToInt(table.text(row, "tips"), ",");
    nums = vuq::VuqUtils::SplitStringToInt(table.text(row, "nums"), ",");
    neighbours = vuq::VuqUtils::SplitStringToInt(table.text(row, "node"), ",");
    shifting = vuq::VuqUtils::SplitStringToInt(table.text(row, "shifting"), ",");
    lineNum = table.integer(row, "lineNum");
    doTipByType(table.integer(row, "type"));

    touchListener = engine::EventListenerTouchOneByOne::create();
    touchListener->setSwallowTouches(false);
    touchListener->onTouchBegan = [this](engine::Touch* touch) { return onTouchBegan(touch); };
    touchListener->onTouchMoved = [this](engine::Touch* touch) { onTouchMoved(touch); };
    touchListener->onTouchEnded = [this](engine::Touch* touch) { onTouchEnded(touch); };
    touchListener->onTouchCancelled = [this](engine::Touch* touch) { onTouchCancelled(touch); };
    engine::Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(touchListener.get(), this);
    return true;
}

void LineControl::doTipByType(int type)
{
    if (type == GUIDE_DASHED_LINE) {
        dash = engine::Sprite::create(kDashPicture);
        // The dashes lie in the control's own space, so the guide runs through the points wherever the
        // control stands.
        guide = engine::Node::create();
        addChild(guide);
        for (size_t i = 1; i < tips.size(); ++i)
            if (isPoint(tips[i - 1]) && isPoint(tips[i]))
                drawLine(points[static_cast<size_t>(tips[i - 1])], points[static_cast<size_t>(tips[i])]);
        initPointImg(0);
    } else if (type == GUIDE_PICTURE) {
        const std::string picture = ConfigDataCenter::instance()->catenate().text(
            vuq::VuqString::float2String(static_cast<float>(puzzleId)), "img");
        if (engine::ImageView* image = engine::ImageView::create(picture)) {
            image->setPosition(kGuidePicturePlace);
            addChild(image);
        }
        initPointImg(0);
    } else {
        initPointImg(kOneByOneSeconds);
    }
}

bool LineControl::isPoint(int index) const
{
    return index >= 0 && static_cast<size_t>(index) < points.size();
}

void LineControl::drawLine(engine::Vec2 from, engine::Vec2 to)
{
    const float distance = from.distance(to);
    const float dashWidth = dash ? dash->getContentSize().width : 0;
    if (distance <= 1 || dashWidth <= 0 || !guide)
        return;
    // Dashes as wide as the picture, one touching the next from end to end.
    const int count = static_cast<int>(distance / dashWidth + 1);
    const engine::Vec2 along = to - from;
    // The engine turns clockwise; the segment's angle is counted the other way.
    const float degrees = -std::atan2(along.y, along.x) / kDashPi * 180;
    for (int i = 0; i < count; ++i) {
        engine::Sprite* piece = engine::Sprite::createWithTexture(dash->getTexture());
        piece->setColor(dash->getColor());
        piece->setOpacity(dash->getOpacity());
        piece->setBlendMode(dash->getBlendMode());
        piece->setScale(dash->getScaleX(), dash->getScaleY());
        piece->setAnchorPoint({0, 0.5f});
        piece->setPosition(from + along * (static_cast<float>(i) / static_cast<float>(count)));
        piece->setRotation(degrees);
        guide->addChild(piece);
    }
}

void LineControl::initPointImg(float fadeSeconds)
{
    for (size_t i = 0; i < points.size(); ++i) {
        engine::Sprite* point = engine::Sprite::create(kPointPicture);
        GameUseAddChild(this, point, kPointZ);
        point->setPosition(points[i]);
        point->setTag(static_cast<int>(i));
        point->setOpacity(0);
        point->runAction(engine::sequence(
            engine::delayTime(static_cast<float>(pointSprites.size()) * fadeSeconds), engine::fadeIn(fadeSeconds)));
        pointSprites.push_back(point);
    }
}

engine::DrawNode* LineControl::newDrawer()
{
    engine::DrawNode* drawer = engine::DrawNode::create(kDrawerWidth);
    GameUseAddChild(this, drawer);
    drawers.push_back(drawer);
    return drawer;
}

bool LineControl::isNeighbour(int from, int to) const
{
    const auto k = static_cast<size_t>(to);
    if (to < 0 || k >= nums.size() || k >= shifting.size() || shifting[k] < 0 || nums[k] < 0
        || static_cast<size_t>(shifting[k]) + static_cast<size_t>(nums[k]) > neighbours.size()) {
        engine::logAssert(false, "LineControl: a point's neighbours lie outside the puzzle's lists");
        return false;
    }
    for (int i = shifting[k]; i < shifting[k] + nums[k]; ++i)
        if (neighbours[static_cast<size_t>(i)] == from)
            return true;
    return false;
}

void LineControl::judgePoint(engine::Vec2 p)
{
    if (state == State::Ended)
        return;
    for (engine::Sprite* point : pointSprites) {
        if (point == current || !point->getBoundingBox().containsPoint(p))
            continue;
        if (current) {
            // The rubber band becomes the joint's line.
            currentDrawer->clear();
            currentDrawer->drawLine(lastPoint, point->getPosition(), kLineColour);
            if (!judgeLineNum(current))
                return;
        }
        previous = current;
        current = point;
        lastPoint = point->getPosition();
        currentDrawer = newDrawer();
        state = State::Dragging;
        if (previous) {
            if (!isNeighbour(previous->getTag(), current->getTag())) {
                loseLine();
                return;
            }
            ++joints;
        }
        if (joints == lineNum) {
            completeLine();
            return;
        }
    }
}

bool LineControl::onTouchBegan(engine::Touch* touch)
{
    if (joints != 0 || state == State::Ended)
        return false;
    lastPoint = {0, 0};
    judgePoint(convertToNodeSpace(touch->getLocation()));
    return true;
}

void LineControl::onTouchMoved(engine::Touch* touch)
{
    if (!current || state == State::Ended)
        return;
    const engine::Vec2 finger = convertToNodeSpace(touch->getLocation());
    judgePoint(finger);
    if (state == State::Ended)
        return;
    currentDrawer->clear();
    currentDrawer->drawLine(lastPoint, finger, kLineColour);
}

void LineControl::onTouchEnded(engine::Touch*)
{
    if (state != State::Ended && joints < lineNum)
        loseLine();
}

void LineControl::clearAllDrawNode()
{
    if (guide) {
        guide->removeFromParentAndCleanup(true);
        guide = nullptr;
    }
    for (engine::DrawNode* drawer : drawers) {
        drawer->clear();
        drawer->setVisible(false);
    }
    drawers.clear();
    currentDrawer = nullptr;
}

void LineControl::endPuzzle()
{
    state = State::Ended;
    if (touchListener && touchListener->isRegistered())
        engine::Director::instance().getEventDispatcher().removeEventListener(touchListener.get());
}

void LineControl::completeLine()
{
    endPuzzle();
    clearAllDrawNode();
    if (pointSprites.empty()) {
        finish(true);
        return;
    }
    // The points fade out one by one; the last one to go tells the owner.
    pointSprites.back()->setTag(kLastPointTag);
    for (size_t i = 0; i < pointSprites.size(); ++i) {
        engine::Sprite* point = pointSprites[i];
        point->runAction(engine::sequence(engine::delayTime(kPointGapSeconds * static_cast<float>(i)),
            engine::fadeOut(kPointFadeOutSeconds), engine::call([this, point] {
                if (point->getTag() == kLastPointTag)
                    finish(true);
                else
                    point->removeFromParentAndCleanup(true);
            })));
    }
}

void LineControl::loseLine()
{
    endPuzzle();
    clearAllDrawNode();
    runAction(engine::sequence(engine::delayTime(kLoseSeconds), engine::call([this] { finish(false); })));
}

void LineControl::finish(bool won)
{
    // The owner may close the screen that holds the puzzle from inside its callback.
    engine::RefPtr<LineControl> keep(this);
    if (owner && callback) {
        OwnerCallback heard = callback;
        heard(won);
    }
    removeFromParentAndCleanup(true);
}
