/*
 * Builds an endless three-layer scenery from a loaded layout and scrolls it. The build step pairs
 * each layer it finds with a copy made by copyNode, and each slide then moves both pieces of a
 * pair by the same step. The far layer's width is shared by all three pairs, both as the offset of
 * the copies and as the distance of a leap. A missing layer leaves its slots null, and the slide
 * skips that pair.
 */
#include "GUI/Controls/SceneryLayers.h"

#include "Core/Log.h"
#include "Render/Sprite.h"
#include "Ui/Panel.h"
#include "Ui/Widget.h"

namespace {
constexpr const char* kLayerNames[SceneryLayers::kCount] = {"farLayer", "middleLayer", "nearLayer"};
constexpr float kLayerSteps[SceneryLayers::kCount] = {0.5f, 1, 2};
} // namespace

void SceneryLayers::build(engine::Node* root, const char* file)
{
    for (int i = 0; i < kCount; ++i) {
        engine::Node* layer = root->getChildByName(kLayerNames[i]);
        if (!layer) {
            engine::log("the scenery %s has no %s", file, kLayerNames[i]);
            continue;
        }
        // The far layer has to come first in the loop, because its width places its own copy and
        // those of the two layers after it.
        if (i == 0)
            farWidth = layer->getContentSize().width;
        engine::Panel* copy = engine::Panel::create();
        copy->setContentSize(layer->getContentSize());
        copy->setScaleX(layer->getScaleX());
        copy->setScaleY(layer->getScaleY());
        copy->setPosition({farWidth, layer->getPositionY()});
        copyNode(copy, layer);
        root->addChild(copy);
        layer->setLocalZOrder(i);
        copy->setLocalZOrder(i);
        layers[i] = layer;
        copies[i] = copy;
    }
}

void SceneryLayers::slide()
{
    // With a far width of 1000 the limit is -1300. A near pair starting at 0 and 1000 slides by 2
    // until the layer stands at -1302 and its copy at -302; the layer then leaps to 698, again
    // 1000 to the right of its partner.
    const float limit = -farWidth - kWrapMargin;
    for (int i = 0; i < kCount; ++i) {
        engine::Node* layer = layers[i];
        engine::Node* copy = copies[i];
        if (!layer || !copy)
            continue;
        layer->setPositionX(layer->getPositionX() - kLayerSteps[i]);
        copy->setPositionX(copy->getPositionX() - kLayerSteps[i]);
        if (layer->getPositionX() < limit)
            layer->setPositionX(copy->getPositionX() + farWidth);
        else if (copy->getPositionX() < limit)
            copy->setPositionX(layer->getPositionX() + farWidth);
    }
}

void SceneryLayers::copyNode(
    engine::Node* destination, engine::Node* source, const std::function<void(engine::Node*)>& beforeCopying)
{
    // This runs before the children are read, so changes the callback makes to them reach the
    // copies.
    if (beforeCopying)
        beforeCopying(source);
    for (engine::Node* child : source->getChildren()) {
        // Panels are tested ahead of widgets so that they are rebuilt child by child, with the
        // callback reaching each nested panel, instead of being cloned whole. A child of none of
        // the three kinds is left out.
        if (auto* panel = dynamic_cast<engine::Panel*>(child)) {
            engine::Panel* copy = engine::Panel::create();
            copyNode(copy, panel, beforeCopying);
            copy->setName(panel->getName());
            copy->setContentSize(panel->getContentSize());
            destination->addChild(copy);
        } else if (auto* widget = dynamic_cast<engine::Widget*>(child)) {
            destination->addChild(widget->clone());
        } else if (auto* sprite = dynamic_cast<engine::Sprite*>(child)) {
            engine::Sprite* copy = engine::Sprite::createWithSpriteFrame(sprite->getSpriteFrame());
            copy->setName(sprite->getName());
            copy->setAnchorPoint(sprite->getAnchorPoint());
            copy->setScaleX(sprite->getScaleX());
            copy->setScaleY(sprite->getScaleY());
            copy->setPosition(sprite->getPosition());
            destination->addChild(copy);
        }
    }
}
