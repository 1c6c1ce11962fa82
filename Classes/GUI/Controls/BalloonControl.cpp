#include "GUI/Controls/BalloonControl.h"

#include "Actions/Actions.h"
#include "Common/VuqString.h"
#include "Core/Log.h"
#include "Data/ConfigDataCenter.h"
#include "Render/DrawNode.h"
#include "Ui/ImageView.h"

#include <algorithm>

namespace {
constexpr int kStringZ = 0;
// A balloon without a string stands behind its sign; one on a string in front of the string.
constexpr int kLooseBalloonZ = 0;
constexpr int kBalloonZ = 1;
constexpr int kSignZ = 2;
constexpr float kStringWidth = 4;
// The string's knot sits this far up inside the balloon picture.
constexpr float kKnotOverlap = 3;
constexpr float kSlideSeconds = 0.2f;
constexpr int kSlideTag = 0xba11;

// By the number of balloons: where each slot's string ends. Unused cells repeat the last slot.
constexpr engine::Vec2 kSlots[BalloonControl::kMostBalloons][BalloonControl::kMostBalloons] = {
    {{0, 90}, {0, 90}, {0, 90}},
    {{-42, 80}, {42, 80}, {42, 80}},
    {{0, 130}, {-62, 70}, {62, 70}},
};

engine::Color4F opaque(const engine::Color3B& c)
{
    return engine::Color4F::from({c.r, c.g, c.b, 255});
}
} // namespace

BalloonControl::BalloonControl(int signId)
    : signId(signId)
    , rowKey(vuq::VuqString::float2String(static_cast<float>(signId)))
{ }

bool BalloonControl::init()
{
    if (!BaseControl::init())
        return false;
    // A sign without a pattern row is logged by the table and shows no picture.
    const std::string picture = ConfigDataCenter::instance()->pattern().text(rowKey, "sign");
    signImg = engine::ImageView::create(picture);
    if (!signImg)
        signImg = engine::ImageView::create();
    addChild(signImg, kSignZ);
    return true;
}

engine::Vec2 BalloonControl::slotPoint(int count, int slot)
{
    if (!engine::logAssert(count >= 1 && count <= kMostBalloons && slot >= 0 && slot < count,
            "a balloon slot lies outside the layouts of one to three balloons")) {
        count = std::clamp(count, 1, kMostBalloons);
        slot = std::clamp(slot, 0, count - 1);
    }
    return kSlots[count - 1][slot];
}

engine::Vec2 BalloonControl::getPointByTote(int count) const
{
    return slotPoint(count, slot);
}

engine::Vec2 BalloonControl::balloonPlace(engine::Vec2 end) const
{
    const float height = balloonImg ? balloonImg->getContentSize().height : 0;
    return end + engine::Vec2{0, height / 2 - kKnotOverlap};
}

void BalloonControl::extraInit1(const std::string& balloonPicture)
{
    if (balloonPicture.empty())
        return;
    balloonImg = engine::ImageView::create(balloonPicture);
    if (!balloonImg)
        return;
    addChild(balloonImg, kLooseBalloonZ);
    balloonImg->setPosition(0, balloonImg->getContentSize().height / 2);
    signImg->setPosition(balloonImg->getPosition());
}

void BalloonControl::extraInit2(const std::string& balloonPicture, const engine::Color3B& stringColour)
{
    tieString(balloonPicture, stringColour, slotPoint(1, 0));
}

void BalloonControl::extraInit3(
    const std::string& balloonPicture, const engine::Color3B& stringColour, int count, int slotIndex)
{
    slot = slotIndex;
    tieString(balloonPicture, stringColour, getPointByTote(count));
}

void BalloonControl::tieString(const std::string& balloonPicture, const engine::Color3B& stringColour, engine::Vec2 end)
{
    balloonImg = engine::ImageView::create(balloonPicture);
    if (balloonImg) {
        addChild(balloonImg, kBalloonZ);
        balloonImg->setPosition(balloonPlace(end));
    }
    signImg->setPosition(balloonPlace(end));
    stringDrawer = engine::DrawNode::create(kStringWidth);
    addChild(stringDrawer, kStringZ);
    drawString(stringColour, end);
}

void BalloonControl::drawString(const engine::Color3B& stringColour, engine::Vec2 end)
{
    if (!stringDrawer)
        return;
    stringDrawer->clear();
    stringDrawer->drawLine({0, 0}, end, opaque(stringColour));
}

void BalloonControl::updatePosition(int countLeft, int popped, const engine::Color3B& stringColour)
{
    if (countLeft == 1) {
        slot = 0;
    } else if (countLeft == 2) {
        // From three to two: the top balloon's pop spreads the others apart, a side one's pop moves the
        // others to its side's mirror.
        if (slot > popped)
            --slot;
        else
            slot = popped - slot - 1 >= 0 ? popped - slot - 1 : popped - 1;
    }
    const engine::Vec2 end = getPointByTote(countLeft);
    // Moves add up, so a slide still under way from an earlier pop is stopped first.
    for (engine::Node* picture : {static_cast<engine::Node*>(balloonImg), static_cast<engine::Node*>(signImg)}) {
        if (!picture)
            continue;
        picture->stopActionByTag(kSlideTag);
        auto* slide = engine::moveTo(kSlideSeconds, balloonPlace(end));
        slide->setTag(kSlideTag);
        picture->runAction(slide);
    }
    drawString(stringColour, end);
}

bool BalloonControl::dispelSign(int sign)
{
    if (!enabled || sign != signId)
        return false;
    removeFromParentAndCleanup(true);
    return true;
}

void BalloonControl::setSignVisible(bool visible)
{
    signImg->setVisible(visible);
}
