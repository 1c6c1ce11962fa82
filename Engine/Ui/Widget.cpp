/*
 * Turns touches into press events for a widget's callbacks, and handles its size, state and
 * copying. onTouchBegan claims a touch by storing its id in activeTouch, and the later handlers
 * ignore other ids. An event is shown to the widget ancestors through propagate before report
 * calls the widget's own callbacks, so an ancestor can take the touch over with cancelPress;
 * pressCancelled then keeps the widget silent until the next press. State changes end in virtual
 * hooks through which derived widgets update their look.
 */
#include "Ui/Widget.h"

#include "Core/Director.h"
#include "Input/EventDispatcher.h"

namespace engine {

Widget::Widget()
{
    setAnchorPoint({0.5f, 0.5f});
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    listener = make<EventListenerTouchOneByOne>();
    listener->setSwallowTouches(true);
    // Starts disabled to match touchEnabled; setTouchEnabled changes both together. The handlers
    // below capture a bare this, which is why the destructor takes the listener out of the
    // dispatcher.
    listener->setEnabled(false);
    listener->onTouchBegan = [this](Touch* touch) { return onTouchBegan(touch); };
    listener->onTouchMoved = [this](Touch* touch) { onTouchMoved(touch); };
    listener->onTouchEnded = [this](Touch* touch) { onTouchEnded(touch); };
    listener->onTouchCancelled = [this](Touch* touch) { onTouchCancelled(touch); };
}

Widget::~Widget()
{
    if (listener && listener->isRegistered())
        Director::instance().getEventDispatcher().removeEventListener(listener.get());
}

void Widget::registerListener()
{
    // Clean-up drops a node's listeners; a widget that is added again takes touches again.
    if (!listener->isRegistered())
        Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener.get(), this);
}

void Widget::onEnter()
{
    registerListener();
    Node::onEnter();
}

void Widget::setTouchEnabled(bool on)
{
    touchEnabled = on;
    listener->setEnabled(on);
    if (on)
        registerListener();
    else
        dropPress(); // It will hear nothing more of the touch under way.
}

void Widget::dropPress()
{
    // Without an id the move, end and cancel handlers ignore the rest of that touch.
    activeTouch = -1;
    setHighlighted(false);
}

void Widget::setEnabled(bool on)
{
    if (enabled == on)
        return;
    enabled = on;
    onPressStateChanged();
}

void Widget::setBright(bool on)
{
    if (bright == on)
        return;
    bright = on;
    onPressStateChanged();
}

void Widget::setHighlighted(bool on)
{
    if (highlighted == on)
        return;
    highlighted = on;
    onPressStateChanged();
}

void Widget::setSwallowTouches(bool on)
{
    listener->setSwallowTouches(on);
}

bool Widget::isSwallowTouches() const
{
    return listener->isSwallowTouches();
}

void Widget::setContentSize(const Size& size)
{
    adaptToContent = false;
    Node::setContentSize(size);
    onSizeChanged();
}

void Widget::ignoreContentAdaptWithSize(bool adapt)
{
    adaptToContent = adapt;
    updateContentSizeToRenderer();
}

void Widget::updateContentSizeToRenderer()
{
    if (!adaptToContent)
        return;
    // Calls the Node version, because the widget's own setContentSize would switch adapting off.
    Node::setContentSize(getContentSizeOfRenderer());
    onSizeChanged();
}

void Widget::setFlippedX(bool on)
{
    flippedX = on;
    onFlipChanged();
}

void Widget::setFlippedY(bool on)
{
    flippedY = on;
    onFlipChanged();
}

bool Widget::hitTest(const Vec2& world) const
{
    Vec2 local = convertToNodeSpace(world);
    const Size& size = getContentSize();
    return Rect(0, 0, size.width, size.height).containsPoint(local);
}

bool Widget::isClippedAway(const Vec2& world) const
{
    // One clipping ancestor that misses the point is enough; plain nodes in between are passed
    // over.
    for (Node* p = getParent(); p; p = p->getParent())
        if (auto* clipper = dynamic_cast<Widget*>(p); clipper && clipper->clipsChildren() && !clipper->hitTest(world))
            return true;
    return false;
}

bool Widget::allAncestorsVisible() const
{
    for (const Node* p = this; p; p = p->getParent())
        if (!p->isVisible())
            return false;
    return true;
}

Widget* Widget::getWidgetParent() const
{
    for (Node* p = getParent(); p; p = p->getParent())
        if (auto* widget = dynamic_cast<Widget*>(p))
            return widget;
    return nullptr;
}

void Widget::interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch)
{
    if (Widget* up = getWidgetParent())
        up->interceptTouchEvent(event, sender, touch);
}

void Widget::propagate(TouchEventType event, Touch* touch)
{
    if (Widget* up = getWidgetParent()) {
        // A handler may remove the parent from the tree, so it is kept alive for the call.
        RefPtr<Widget> hold(up);
        up->interceptTouchEvent(event, this, touch);
    }
}

void Widget::report(TouchEventType event)
{
    RefPtr<Widget> hold(this);
    if (touchCallback) {
        // Called through a copy, since the callback may replace itself while it runs.
        // clickCallback is read only after this call, so a change made here already counts.
        TouchCallback callback = touchCallback;
        callback(this, event);
    }
    if (event == TouchEventType::Ended && clickCallback) {
        ClickCallback callback = clickCallback;
        callback(this);
    }
}

bool Widget::onTouchBegan(Touch* touch)
{
    // A press whose end never reached it (it was paused or taken off the stage meanwhile) is over: the
    // dispatcher dropped the claim with the touch.
    if (activeTouch >= 0 && !listener->hasClaimed(activeTouch))
        dropPress();
    if (!touchEnabled || !enabled || activeTouch >= 0 || !allAncestorsVisible())
        return false;
    Vec2 at = touch->getLocation();
    if (!hitTest(at) || isClippedAway(at))
        return false;
    activeTouch = touch->getId();
    // The id and this flag are set before propagate, because an ancestor may call cancelPress from
    // there. The widget has then reported Canceled, and Began must not follow it.
    pressCancelled = false;
    touchBeganPosition = touchMovePosition = at;
    setHighlighted(true);
    propagate(TouchEventType::Began, touch);
    if (!pressCancelled)
        report(TouchEventType::Began);
    return true;
}

void Widget::onTouchMoved(Touch* touch)
{
    if (touch->getId() != activeTouch)
        return;
    touchMovePosition = touch->getLocation();
    RefPtr<Widget> hold(this);
    // Ancestors are shown the move even after cancelPress, so a view that took the touch over can
    // go on following it.
    propagate(TouchEventType::Moved, touch);
    if (pressCancelled)
        return;
    setHighlighted(hitTest(touchMovePosition) && !isClippedAway(touchMovePosition));
    report(TouchEventType::Moved);
}

void Widget::onTouchEnded(Touch* touch)
{
    if (touch->getId() != activeTouch)
        return;
    // Cleared before any callback: a cancelPress made from one finds no press and adds no second
    // final event.
    activeTouch = -1;
    Vec2 end = touch->getLocation();
    RefPtr<Widget> hold(this);
    propagate(TouchEventType::Ended, touch);
    if (pressCancelled)
        return;
    // A press that began inside but is released outside or on a clipped part reports Canceled, so
    // no click follows.
    bool inside = hitTest(end) && !isClippedAway(end);
    setHighlighted(false);
    report(inside ? TouchEventType::Ended : TouchEventType::Canceled);
}

void Widget::onTouchCancelled(Touch* touch)
{
    if (touch->getId() != activeTouch)
        return;
    activeTouch = -1;
    RefPtr<Widget> hold(this);
    propagate(TouchEventType::Canceled, touch);
    if (pressCancelled)
        return;
    setHighlighted(false);
    report(TouchEventType::Canceled);
}

void Widget::cancelPress()
{
    if (activeTouch < 0 || pressCancelled)
        return;
    // activeTouch stays set, so ancestors keep being shown this touch until it ends. Setting the
    // flag first makes a repeated call from the callback return above.
    pressCancelled = true;
    setHighlighted(false);
    report(TouchEventType::Canceled);
}

Widget* Widget::clone() const
{
    Widget* copy = createCloneInstance();
    copy->copyProperties(this);
    copy->copyClonedWidgetChildren(this);
    return copy;
}

void Widget::copyProperties(const Widget* model)
{
    setName(model->getName());
    setTag(model->getTag());
    setPosition(model->getPosition());
    setAnchorPoint(model->getAnchorPoint());
    setScaleX(model->getScaleX());
    setScaleY(model->getScaleY());
    setRotation(model->getRotation());
    setVisible(model->isVisible());
    setOpacity(model->getOpacity());
    setColor(model->getColor());
    setLocalZOrder(model->getLocalZOrder());
    setCascadeOpacityEnabled(model->isCascadeOpacityEnabled());
    setCascadeColorEnabled(model->isCascadeColorEnabled());
    setTouchEnabled(model->touchEnabled);
    // Written directly, as are the flips below, so their hooks do not run on a half-copied widget;
    // they are called once at the end. Touch goes through its setter because the listener must
    // change with it.
    enabled = model->enabled;
    bright = model->bright;
    setSwallowTouches(model->isSwallowTouches());
    flippedX = model->flippedX;
    flippedY = model->flippedY;
    touchCallback = model->touchCallback;
    clickCallback = model->clickCallback;
    copySpecialProperties(model);
    // The size last, so that a copied picture does not override it.
    adaptToContent = model->adaptToContent;
    if (adaptToContent)
        updateContentSizeToRenderer();
    else
        setContentSize(model->getContentSize());
    onPressStateChanged();
    onFlipChanged();
}

// Each child clones its own children in turn. The walk does not go below a child that is no
// widget, so widgets under such a node are not copied.
void Widget::copyClonedWidgetChildren(const Widget* model)
{
    for (Node* child : model->getChildren())
        if (auto* widget = dynamic_cast<Widget*>(child))
            addChild(widget->clone(), widget->getLocalZOrder());
}

} // namespace engine
