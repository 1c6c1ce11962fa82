#pragma once

#include "Input/EventListener.h"
#include "Scene/Node.h"

#include <functional>
#include <string>

namespace engine {

// The base of the user-interface widgets. A widget takes a touch that begins on its content box (edges
// included) while its touch is on, it is enabled, and it and all its ancestors are visible (opacity 0
// still counts as visible); it then swallows the touch. "Touch off" and "disabled" are separate states,
// and neither is inherited by children. Opacity and colour cascade to the children by default.
class Widget : public Node {
public:
    // The numbers are part of the game's contract.
    enum class TouchEventType { Began = 0, Moved = 1, Ended = 2, Canceled = 3 };
    using TouchCallback = std::function<void(Widget*, TouchEventType)>;
    using ClickCallback = std::function<void(Widget*)>;

    Widget();
    ~Widget() override;
    static Widget* create() { return make<Widget>(); }

    void setTouchEnabled(bool on);
    bool isTouchEnabled() const { return touchEnabled; }
    // A disabled widget takes no touch; buttons also show their disabled picture.
    virtual void setEnabled(bool on);
    bool isEnabled() const { return enabled; }
    // Buttons show the disabled picture while not bright.
    void setBright(bool on);
    bool isBright() const { return bright; }
    // Pressed: true from a touch's beginning while the finger is on the widget.
    void setHighlighted(bool on);
    bool isHighlighted() const { return highlighted; }
    void setSwallowTouches(bool on);
    bool isSwallowTouches() const;

    // Events 0 began, 1 moved (also outside), 2 released inside, 3 released outside or cancelled.
    void addTouchEventListener(TouchCallback callback) { touchCallback = std::move(callback); }
    // Called after event 2.
    void addClickEventListener(ClickCallback callback) { clickCallback = std::move(callback); }

    // Whether a point of world space lies on the content box, edges included.
    virtual bool hitTest(const Vec2& world) const;
    // Whether a point of world space is cut away by a clipping ancestor.
    bool isClippedAway(const Vec2& world) const;
    Vec2 getTouchBeganPosition() const { return touchBeganPosition; }
    Vec2 getTouchMovePosition() const { return touchMovePosition; }

    // Pictures adapt the widget's size to themselves until a size is set; setting a size stretches them.
    void setContentSize(const Size& size) override;
    void ignoreContentAdaptWithSize(bool adapt);
    bool isIgnoreContentAdaptWithSize() const { return adaptToContent; }
    Size getCustomSize() const { return getContentSize(); }

    void setFlippedX(bool on);
    void setFlippedY(bool on);
    bool isFlippedX() const { return flippedX; }
    bool isFlippedY() const { return flippedY; }

    // A copy of this widget and of its widget children (other children are not copied), listeners included.
    Widget* clone() const;

    // Ends the press of a touch under way: the widget reports event 3 and nothing more of that touch.
    // A scrolling view does this when a drag that began on the widget becomes a scroll.
    void cancelPress();

    void onEnter() override;

protected:
    // The nearest ancestor that is a widget.
    Widget* getWidgetParent() const;
    // Shows a child widget's touch to this widget; by default passes it on up.
    virtual void interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch);
    virtual bool clipsChildren() const { return false; }

    virtual bool onTouchBegan(Touch* touch);
    virtual void onTouchMoved(Touch* touch);
    virtual void onTouchEnded(Touch* touch);
    virtual void onTouchCancelled(Touch* touch);
    // Reports an event to the listeners; the widget stays alive for the call.
    void report(TouchEventType event);

    // The look follows state changes: pressed, bright, enabled.
    virtual void onPressStateChanged() { }
    virtual void onSizeChanged() { }
    virtual void onFlipChanged() { }
    // The size of the widget's picture or text, taken when it adapts to its content.
    virtual Size getContentSizeOfRenderer() const { return getContentSize(); }
    // Adapts the size to the content when adapting is on; widgets call it when their picture changes.
    void updateContentSizeToRenderer();

    virtual Widget* createCloneInstance() const { return Widget::create(); }
    virtual void copySpecialProperties(const Widget* /*model*/) { }
    virtual void copyClonedWidgetChildren(const Widget* model);
    void copyProperties(const Widget* model);

    // Widgets that draw pictures set this after they resize themselves to a picture.
    bool adaptToContent = true;

private:
    bool allAncestorsVisible() const;
    // Forgets the touch under way without a word to the listeners.
    void dropPress();
    void registerListener();
    void propagate(TouchEventType event, Touch* touch);

    RefPtr<EventListenerTouchOneByOne> listener;
    bool touchEnabled = false;
    bool enabled = true;
    bool bright = true;
    bool highlighted = false;
    bool flippedX = false;
    bool flippedY = false;
    bool pressCancelled = false;
    int activeTouch = -1;
    Vec2 touchBeganPosition;
    Vec2 touchMovePosition;
    TouchCallback touchCallback;
    ClickCallback clickCallback;
};

} // namespace engine
