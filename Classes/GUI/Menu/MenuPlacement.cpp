/*
 * Adapts layout widgets to the window through VuqLayout and formats and centres the count labels.
 */
#include "GUI/Menu/MenuPlacement.h"

#include "Scene/Node.h"

namespace menu {

void stretchToScreen(engine::Node* node, VuqAlignment anchor)
{
    VuqLayout::setRelativePos(node, 0, 0, anchor, VUQ_SCALE_BOTH);
}

void centreOnScreen(engine::Node* node)
{
    VuqLayout::setRelativePos(node, 0, 0, VUQ_ALIGN_CENTER, VUQ_SCALE_NONE);
}

void placeAtOwn(engine::Node* node)
{
    placeAtOwn(node, VUQ_SCALE_NONE);
}

void placeAtOwn(engine::Node* node, EVuqScale scale)
{
    // The position is read at the call, so the node should still be where its layout put it.
    if (node)
        VuqLayout::setRelativePos(node, node->getPosition(), VUQ_ALIGN_BOTTOM_LEFT, scale);
}

std::string countText(int count)
{
    return "x" + std::to_string(count);
}

void centreCountGroup(engine::Node* group, const engine::Node* label)
{
    if (!group || !label)
        return;
    // A label at x 40 with width 60 ends at 100, so the group moves to x = -50.
    group->setPositionX(-(label->getPositionX() + label->getContentSize().width) / 2);
}

} // namespace menu
