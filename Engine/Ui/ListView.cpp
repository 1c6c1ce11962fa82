/*
 * Keeps an ordered list of item widgets inside the scroll view's inner container and stacks them
 * along the scroll direction. Changes to the items, margin, gravity or view size end in doLayout,
 * which sizes the container and then places each item. Touches pass through ScrollView first; the
 * list then finds which item holds the touched widget, stores its index as the selection and tells
 * the listener.
 */
#include "Ui/ListView.h"

#include <algorithm>

namespace engine {

ListView::ListView()
{
    setDirection(Direction::Vertical);
}

void ListView::pushBackCustomItem(Widget* item)
{
    if (insertOrdered(items, item, items.size()))
        doLayout();
}

void ListView::removeAllItems()
{
    removeAllOrdered(items);
    selected = -1;
    doLayout();
}

long ListView::getIndex(const Widget* item) const
{
    auto it = std::find(items.begin(), items.end(), item);
    return it == items.end() ? -1 : static_cast<long>(it - items.begin());
}

void ListView::onInnerChildrenChanged()
{
    // An item may leave by itself (removeFromParent); a widget added straight to the view becomes an item.
    syncOrdered(items);
    // The selection is an index, so it must be dropped once it points past the end.
    if (selected >= static_cast<long>(items.size()))
        selected = -1;
    doLayout();
}

void ListView::setItemsMargin(float newMargin)
{
    margin = std::max(0.f, newMargin);
    doLayout();
}

void ListView::setGravity(Gravity newGravity)
{
    gravity = newGravity;
    doLayout();
}

void ListView::setContentSize(const Size& size)
{
    ScrollView::setContentSize(size);
    doLayout();
}

void ListView::doLayout()
{
    bool vertical = getDirection() != Direction::Horizontal;
    const Size& view = getContentSize();
    float total = 0;
    for (Widget* item : items)
        total += vertical ? item->getBoundingBox().size.height : item->getBoundingBox().size.width;
    // The margin lies only between items. The check for an empty list also keeps the unsigned
    // size() - 1 from wrapping round.
    if (!items.empty())
        total += margin * static_cast<float>(items.size() - 1);
    setInnerContainerSize(vertical ? Size{view.width, total} : Size{total, view.height});
    // Read back after setting, so that items are placed by the size the container really has.
    Size content = getInnerContainerSize();
    auto across = [&](float room, float extent) {
        return gravity == Gravity::Start ? 0.f : gravity == Gravity::Center ? (room - extent) / 2 : room - extent;
    };
    // y grows upwards, so a vertical list starts at the top edge and moves down. With heights 30
    // and 20, a margin of 5 and a content height of 55, the items land at 25 and 0.
    float cursor = vertical ? content.height : 0;
    for (Widget* item : items) {
        Rect box = item->getBoundingBox();
        Vec2 slot;
        if (vertical) {
            cursor -= box.size.height;
            slot = {across(content.width, box.size.width), cursor};
            cursor -= margin;
        } else {
            // Start is the top for a horizontal list.
            slot = {cursor, content.height - box.size.height - across(content.height, box.size.height)};
            cursor += box.size.width + margin;
        }
        // Shifts the item so that its bounding box, not its position, starts at the slot; this
        // works for any anchor point.
        item->setPosition(item->getPosition() - box.origin + slot);
    }
}

// Climbs from the touched widget to the direct child of the inner container, so a touch on a
// button within a row counts for the row. Gives -1 for a widget outside the items.
long ListView::itemHolding(const Widget* sender) const
{
    const Node* container = getInnerContainer();
    for (const Node* n = sender; n; n = n->getParent())
        if (n->getParent() == container)
            return getIndex(dynamic_cast<const Widget*>(n));
    return -1;
}

void ListView::reportList(EventType event)
{
    if (!listCallback)
        return;
    // The callback may release the list or replace the listener, so both the list and a copy of
    // the callback are kept alive during the call.
    RefPtr<Widget> hold(this);
    ListCallback callback = listCallback;
    callback(this, event);
}

void ListView::interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch)
{
    // Read before the base class handles the event, since that may end the drag and a scroll would
    // then pass for a tap.
    bool wasDragging = isDragging();
    ScrollView::interceptTouchEvent(event, sender, touch);
    if (!isTouchEnabled())
        return;
    if (event == TouchEventType::Began) {
        pressedItem = itemHolding(sender);
        if (pressedItem >= 0) {
            selected = pressedItem;
            reportList(EventType::OnSelectedItemStart);
        }
    } else if (event == TouchEventType::Ended) {
        // Cleared before reporting, so the press is already over when the listener runs.
        long item = pressedItem;
        pressedItem = -1;
        if (item >= 0 && !wasDragging && sender->hitTest(touch->getLocation()))
            reportList(EventType::OnSelectedItemEnd);
    } else if (event == TouchEventType::Canceled) {
        pressedItem = -1;
    }
}

void ListView::copySpecialProperties(const Widget* model)
{
    ScrollView::copySpecialProperties(model);
    if (auto* list = dynamic_cast<const ListView*>(model)) {
        // The row pattern is shared with the copy, not cloned. The selection is not copied.
        itemModel = list->itemModel;
        margin = list->margin;
        gravity = list->gravity;
        listCallback = list->listCallback;
    }
}

void ListView::copyClonedWidgetChildren(const Widget* model)
{
    if (auto* list = dynamic_cast<const ListView*>(model))
        for (Widget* item : list->items)
            pushBackCustomItem(item->clone());
}

} // namespace engine
