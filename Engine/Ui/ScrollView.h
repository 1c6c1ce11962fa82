#pragma once

#include "Ui/Panel.h"

#include <functional>

namespace engine {

// A view of a larger inner container, moved by dragging. Children added to it go into the inner container,
// and name and tag lookups look there. It clips to its box. A touch that begins on a widget inside stays
// that widget's press while it moves no more than kDragThreshold; beyond that the view scrolls and the
// widget's press ends with event 3. Scrolling stops at the edges; with inertia it glides on after a flick.
class ScrollView : public Panel {
public:
    enum class Direction { None, Vertical, Horizontal, Both };
    enum class EventType { ScrollToTop = 0, ScrollToBottom, ScrollToLeft, ScrollToRight, Scrolling, AutoscrollEnded };
    using EventCallback = std::function<void(Widget*, EventType)>;

    static constexpr float kDragThreshold = 10;

    ScrollView();
    ~ScrollView() override;
    static ScrollView* create() { return make<ScrollView>(); }

    void setDirection(Direction direction);
    Direction getDirection() const { return direction; }

    Panel* getInnerContainer() const { return inner; }
    // Never smaller than the view; a vertical view keeps its top edge where it was.
    void setInnerContainerSize(const Size& size);
    const Size& getInnerContainerSize() const { return inner->getContentSize(); }
    // Clamped to the scrolling range.
    void setInnerContainerPosition(const Vec2& position);
    Vec2 getInnerContainerPosition() const { return inner->getPosition(); }

    // Moves the inner container to a position over some seconds (0: at once).
    void scrollTo(const Vec2& position, float seconds, bool attenuated = true);
    void stopAutoScroll();
    bool isScrolling() const { return finger == Finger::Dragging || motion != Motion::Still; }

    void setInertiaScrollEnabled(bool on) { inertia = on; }
    // No bar is drawn; the switch is kept for the game, which turns bars off.
    void setScrollBarEnabled(bool on) { scrollBar = on; }
    bool isScrollBarEnabled() const { return scrollBar; }

    void addEventListener(EventCallback callback) { eventCallback = std::move(callback); }

    // Children go into the inner container.
    void addChild(Node* child) override;
    void addChild(Node* child, int localZOrder) override;
    void addChild(Node* child, int localZOrder, int tag) override;
    void addChild(Node* child, int localZOrder, const std::string& name) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;
    using Node::getChildByName;
    Node* getChildByName(const std::string& name) const override;
    Node* getChildByTag(int tag) const override;
    // The children of the inner container.
    const std::vector<Node*>& getItemsOfInner() const { return inner->getChildren(); }

    void setContentSize(const Size& size) override;

protected:
    void interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch) override;
    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;
    Widget* createCloneInstance() const override { return ScrollView::create(); }
    void copySpecialProperties(const Widget* model) override;
    void copyClonedWidgetChildren(const Widget* model) override;

    // The drag, in the view's own space. Page views decide where to settle on release.
    virtual void handlePress(Touch* touch);
    virtual void handleMove(Touch* touch);
    virtual void handleRelease(Touch* touch);
    virtual void onAutoScrollEnded() { }
    // Children came into or left the inner container (not while insertOrdered adds one).
    virtual void onInnerChildrenChanged() { }
    // Widgets of the inner container in an order of the view's own (list items, pages). Inserting adds the
    // widget to the container at a place in `ordered`, false when it has a parent already; syncing drops
    // what left the container and appends widget children that came by other ways; removing empties both.
    bool insertOrdered(std::vector<Widget*>& ordered, Widget* widget, size_t index);
    void syncOrdered(std::vector<Widget*>& ordered) const;
    void removeAllOrdered(std::vector<Widget*>& ordered);
    bool isDragging() const { return finger == Finger::Dragging; }
    Vec2 minOffset() const;
    Vec2 clampOffset(Vec2 offset) const;
    // Moves the inner container by a delta, along the scrolling direction, within the range.
    void moveInner(Vec2 delta);
    void report(EventType event);
    Vec2 releaseVelocity() const { return velocity; }
    Vec2 getDragDistance() const { return dragDistance; }

private:
    // The finger on the view: none, pressed but not yet moved beyond kDragThreshold, or dragging.
    enum class Finger { Up, Pressed, Dragging };
    // What moves the inner container between steps without a finger: nothing, a flick's glide, or scrollTo().
    enum class Motion { Still, Gliding, AutoScrolling };

    void stepScrolling(float dt);
    void startStepping();
    Vec2 localDelta(Touch* touch) const;

    Panel* inner = nullptr;
    bool insertingOrdered = false;
    Direction direction = Direction::Vertical;
    bool inertia = true;
    bool scrollBar = true;
    EventCallback eventCallback;

    Finger finger = Finger::Up;
    Vec2 pressStart;
    Vec2 dragDistance;
    Vec2 velocity; // Units a second, measured over the last moves of a drag.
    struct Sample {
        Vec2 delta;
        uint64_t step = 0;
    };
    std::vector<Sample> samples;

    Motion motion = Motion::Still;
    Vec2 autoFrom;
    Vec2 autoTo;
    float autoSeconds = 0;
    float autoElapsed = 0;
    bool autoAttenuated = true;
};

} // namespace engine
