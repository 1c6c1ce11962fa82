#pragma once

#include "Ui/ScrollView.h"

#include <vector>

namespace engine {

// A scrolling list of item widgets laid out one after another from the top (or the left), with a margin
// between them. Tapping an item selects it: event 0 when the touch begins on it, event 1 when it is
// released on it without having scrolled the list.
class ListView : public ScrollView {
public:
    enum class Gravity { Start, Center, End };
    enum class EventType { OnSelectedItemStart = 0, OnSelectedItemEnd = 1 };
    using ListCallback = std::function<void(Widget*, EventType)>;

    ListView();
    static ListView* create() { return make<ListView>(); }

    // A widget kept for the game as the pattern of its rows; the list itself never copies it.
    void setItemModel(Widget* model) { itemModel = model; }
    Widget* getItemModel() const { return itemModel.get(); }
    void pushBackCustomItem(Widget* item);
    void removeAllItems();
    Widget* getItem(size_t index) const { return index < items.size() ? items[index] : nullptr; }
    const std::vector<Widget*>& getItems() const { return items; }
    // The index of an item, or -1.
    long getIndex(const Widget* item) const;
    long getCurSelectedIndex() const { return selected; }

    void setItemsMargin(float margin);
    float getItemsMargin() const { return margin; }
    void setGravity(Gravity gravity);

    using ScrollView::addEventListener;
    void addEventListener(ListCallback callback) { listCallback = std::move(callback); }

    // Places the items; called whenever they or the view change.
    void doLayout();
    void setContentSize(const Size& size) override;

protected:
    void interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch) override;
    void onInnerChildrenChanged() override;
    Widget* createCloneInstance() const override { return ListView::create(); }
    void copySpecialProperties(const Widget* model) override;
    void copyClonedWidgetChildren(const Widget* model) override;

private:
    long itemHolding(const Widget* sender) const;
    void reportList(EventType event);

    std::vector<Widget*> items; // Children of the inner container, in list order.
    RefPtr<Widget> itemModel;
    float margin = 0;
    Gravity gravity = Gravity::Center;
    long selected = -1;
    long pressedItem = -1;
    ListCallback listCallback;
};

} // namespace engine
