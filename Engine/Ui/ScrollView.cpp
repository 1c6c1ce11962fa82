/*
 * Scrolls by moving one inner container inside a clipped box. Touches on the view and those passed
 * up from widgets inside meet in interceptTouchEvent(), which drives the finger state and the
 * press, move and release handlers. Separately, a motion state says whether a glide or a timed
 * scroll moves the container, and both run from one scheduled callback. New positions are clamped
 * to the range given by minOffset(), and child calls on the view are forwarded to the container.
 */
#include "Ui/ScrollView.h"

#include "Core/Director.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
const char* const kStepKey = "ScrollView.step";
constexpr float kGlideFriction = 4; // The glide loses this share of its speed a second (exponentially).
constexpr float kGlideStop = 20; // Units a second below which a glide stops.
constexpr uint64_t kVelocitySteps = 5; // Moves of the last few steps count for a flick.

// Tells its view when children come and go, so that lists keep their items in order.
class InnerContainer : public Panel {
public:
    std::function<void()> changed;

protected:
    void onChildrenChanged() override
    {
        if (changed)
            changed();
    }
};
} // namespace

ScrollView::ScrollView()
{
    auto* container = make<InnerContainer>();
    // The callback holds a bare pointer to the view, which is why the destructor clears it.
    container->changed = [this] {
        if (!insertingOrdered)
            onInnerChildrenChanged();
    };
    inner = container;
    inner->setAnchorPoint({0, 0});
    // The qualified call attaches the container to the view itself; this class's own addChild()
    // would try to put the container into itself.
    Node::addChild(inner, 0);
    setClippingEnabled(true);
    setTouchEnabled(true);
}

ScrollView::~ScrollView()
{
    // The container may outlive the view if something else holds it.
    if (auto* container = dynamic_cast<InnerContainer*>(inner))
        container->changed = nullptr;
}

void ScrollView::setDirection(Direction newDirection)
{
    direction = newDirection;
    setInnerContainerPosition(inner->getPosition());
}

void ScrollView::setContentSize(const Size& size)
{
    // The top edge in view space has to be read before either size changes. With a view 100 high
    // and 300 of content at y -150, the top is at 150, 50 above the view. Growing the view to 200
    // gives y = 150 - 100 + 200 - 300 = -50, and the top is again 50 above it.
    float top = inner->getPositionY() + inner->getContentSize().height;
    float oldHeight = getContentSize().height;
    Panel::setContentSize(size);
    Size innerSize = inner->getContentSize();
    inner->setContentSize({std::max(innerSize.width, size.width), std::max(innerSize.height, size.height)});
    // The view keeps showing the same top edge of its content.
    inner->setPositionY(top - oldHeight + size.height - inner->getContentSize().height);
    setInnerContainerPosition(inner->getPosition());
}

void ScrollView::setInnerContainerSize(const Size& size)
{
    const Size& view = getContentSize();
    // The container grows downward: content 300 high at y -200 has its top at 100, so a height of
    // 500 moves it to y -400.
    float top = inner->getPositionY() + inner->getContentSize().height;
    inner->setContentSize({std::max(size.width, view.width), std::max(size.height, view.height)});
    inner->setPositionY(top - inner->getContentSize().height);
    setInnerContainerPosition(inner->getPosition());
}

Vec2 ScrollView::minOffset() const
{
    const Size& view = getContentSize();
    const Size& content = inner->getContentSize();
    // Offsets run from this negative bound to 0 on each axis. Content 500 high in a view of 200
    // gives -300, which shows its top, while 0 shows its bottom. Content that fits gives 0 and
    // cannot move; capping at 0 also keeps the bounds in the order std::clamp requires.
    return {std::min(0.f, view.width - content.width), std::min(0.f, view.height - content.height)};
}

Vec2 ScrollView::clampOffset(Vec2 offset) const
{
    Vec2 low = minOffset();
    return {std::clamp(offset.x, low.x, 0.f), std::clamp(offset.y, low.y, 0.f)};
}

void ScrollView::setInnerContainerPosition(const Vec2& position)
{
    inner->setPosition(clampOffset(position));
}

void ScrollView::moveInner(Vec2 delta)
{
    // Direction limits only drags and glides, which come through here; scrollTo() and
    // setInnerContainerPosition() can move both axes.
    if (direction == Direction::None)
        return;
    if (direction == Direction::Vertical)
        delta.x = 0;
    if (direction == Direction::Horizontal)
        delta.y = 0;
    Vec2 before = inner->getPosition();
    Vec2 after = clampOffset(before + delta);
    // A move that the clamp cancels entirely reports nothing, so pushing on against an edge along
    // a single axis does not repeat its event.
    if (after == before)
        return;
    inner->setPosition(after);
    report(EventType::Scrolling);
    Vec2 low = minOffset();
    // Exact comparison works because the clamp returns the bound itself. The sign of the delta
    // tells an arrival at the edge from a move that leaves it.
    if (delta.y < 0 && after.y == low.y)
        report(EventType::ScrollToTop);
    if (delta.y > 0 && after.y == 0)
        report(EventType::ScrollToBottom);
    if (delta.x > 0 && after.x == 0)
        report(EventType::ScrollToLeft);
    if (delta.x < 0 && after.x == low.x)
        report(EventType::ScrollToRight);
}

void ScrollView::report(EventType event)
{
    if (!eventCallback)
        return;
    // The listener may drop the last other reference to the view, or replace the listener while it
    // runs, so both the view and the callback are held for the length of the call.
    RefPtr<Widget> hold(this);
    EventCallback callback = eventCallback;
    callback(this, event);
}

void ScrollView::scrollTo(const Vec2& position, float seconds, bool attenuated)
{
    // Written as a negation so that NaN also jumps at once. This path calls onAutoScrollEnded()
    // but reports no event to the listener.
    if (!(seconds > 0)) {
        motion = Motion::Still;
        setInnerContainerPosition(position);
        onAutoScrollEnded();
        return;
    }
    motion = Motion::AutoScrolling;
    autoFrom = inner->getPosition();
    // The target is clamped up front, so easing ends at the edge instead of running into it early.
    autoTo = clampOffset(position);
    autoSeconds = seconds;
    autoElapsed = 0;
    autoAttenuated = attenuated;
    startStepping();
}

void ScrollView::stopAutoScroll()
{
    // Ends a glide as well as a timed scroll, without an event or a call to onAutoScrollEnded().
    motion = Motion::Still;
    unschedule(kStepKey);
}

void ScrollView::startStepping()
{
    // Glides and timed scrolls share one key, so restarting a scroll in mid-course reuses the
    // running callback and cannot step twice a frame.
    if (!isScheduled(kStepKey))
        schedule([this](float dt) { stepScrolling(dt); }, kStepKey);
}

void ScrollView::stepScrolling(float dt)
{
    if (motion == Motion::AutoScrolling) {
        autoElapsed += dt;
        float t = std::min(1.f, autoElapsed / autoSeconds);
        // The attenuated curve starts fast and slows down: halfway through the time it has covered
        // 1 - 0.125 = 0.875 of the way.
        float eased = autoAttenuated ? 1 - std::pow(1 - t, 3.f) : t;
        // Clamped again at each step, since the view or its content may be resized during the
        // scroll.
        inner->setPosition(clampOffset(autoFrom + (autoTo - autoFrom) * eased));
        report(EventType::Scrolling);
        if (t >= 1) {
            // State and schedule are cleared before the reports, so a listener that calls
            // scrollTo() gets a fresh schedule that is not removed afterwards.
            motion = Motion::Still;
            unschedule(kStepKey);
            report(EventType::AutoscrollEnded);
            onAutoScrollEnded();
        }
        return;
    }
    if (motion == Motion::Gliding) {
        Vec2 before = inner->getPosition();
        moveInner(velocity * dt);
        // Exponential decay makes the slowdown independent of the step length. A flick of 400
        // units a second drops below 20 after about 0.75 seconds, having travelled roughly 95
        // units. Reaching an edge ends the glide sooner, as the position no longer changes.
        velocity *= std::exp(-kGlideFriction * dt);
        if (inner->getPosition() == before || velocity.length() < kGlideStop)
            motion = Motion::Still;
    }
    if (motion != Motion::Gliding)
        unschedule(kStepKey);
}

Vec2 ScrollView::localDelta(Touch* touch) const
{
    // Both points are converted before subtracting, so a scaled or rotated view still follows the
    // finger.
    return convertToNodeSpace(touch->getLocation()) - convertToNodeSpace(touch->getPreviousLocation());
}

void ScrollView::handlePress(Touch* touch)
{
    // A new press catches content that is gliding or scrolling on its own.
    stopAutoScroll();
    finger = Finger::Pressed;
    pressStart = touch->getLocation();
    dragDistance = {};
    velocity = {};
    samples.clear();
}

void ScrollView::handleMove(Touch* touch)
{
    Vec2 delta = localDelta(touch);
    dragDistance = convertToNodeSpace(touch->getLocation()) - convertToNodeSpace(pressStart);
    uint64_t now = Director::instance().getTotalFrames();
    samples.push_back({delta, now});
    // At step 100 this keeps the samples of steps 96 to 100.
    std::erase_if(samples, [&](const Sample& s) { return s.step + kVelocitySteps <= now; });
    // Only the latest delta is applied, so crossing the threshold does not make the content jump
    // by the distance covered since the press.
    moveInner(delta);
}

void ScrollView::handleRelease(Touch* /*touch*/)
{
    bool dragged = finger == Finger::Dragging;
    finger = Finger::Up;
    if (!dragged)
        return;
    uint64_t now = Director::instance().getTotalFrames();
    Vec2 sum;
    for (const Sample& s : samples)
        if (s.step + kVelocitySteps > now)
            sum += s.delta;
    velocity = sum / static_cast<float>(kVelocitySteps * Director::kStep);
    samples.clear();
    // A scroll that code started while the finger was down runs on; a flick does not cut it short.
    if (inertia && motion == Motion::Still && velocity.length() >= kGlideStop) {
        motion = Motion::Gliding;
        startStepping();
    }
}

void ScrollView::interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch)
{
    if (!isTouchEnabled() || !isEnabled()) {
        Panel::interceptTouchEvent(event, sender, touch);
        return;
    }
    switch (event) {
    case TouchEventType::Began:
        handlePress(touch);
        break;
    case TouchEventType::Moved:
        // The threshold is measured in touch coordinates, not in the view's own space. Once
        // passed, the drag lasts until release, even if the finger returns to its start.
        if (finger == Finger::Pressed && touch->getLocation().distance(pressStart) > kDragThreshold) {
            finger = Finger::Dragging;
            // The pressed widget loses its press here, so letting go after a scroll does not count
            // as a click on it.
            if (sender != this)
                sender->cancelPress();
        }
        if (finger == Finger::Dragging)
            handleMove(touch);
        break;
    case TouchEventType::Ended:
    case TouchEventType::Canceled:
        // An end without a recorded press is ignored. A cancelled touch releases like an ended one
        // and may also start a glide.
        if (finger != Finger::Up)
            handleRelease(touch);
        break;
    }
}

bool ScrollView::onTouchBegan(Touch* touch)
{
    // A touch the base class refuses never becomes a press. Accepted ones join the path used for
    // touches on inner widgets, with the view as sender.
    if (!Panel::onTouchBegan(touch))
        return false;
    interceptTouchEvent(TouchEventType::Began, this, touch);
    return true;
}

void ScrollView::onTouchMoved(Touch* touch)
{
    Panel::onTouchMoved(touch);
    interceptTouchEvent(TouchEventType::Moved, this, touch);
}

void ScrollView::onTouchEnded(Touch* touch)
{
    Panel::onTouchEnded(touch);
    interceptTouchEvent(TouchEventType::Ended, this, touch);
}

void ScrollView::onTouchCancelled(Touch* touch)
{
    Panel::onTouchCancelled(touch);
    interceptTouchEvent(TouchEventType::Canceled, this, touch);
}

void ScrollView::addChild(Node* child)
{
    inner->addChild(child);
}
void ScrollView::addChild(Node* child, int localZOrder)
{
    inner->addChild(child, localZOrder);
}
void ScrollView::addChild(Node* child, int localZOrder, int tag)
{
    inner->addChild(child, localZOrder, tag);
}
void ScrollView::addChild(Node* child, int localZOrder, const std::string& name)
{
    inner->addChild(child, localZOrder, name);
}

bool ScrollView::insertOrdered(std::vector<Widget*>& ordered, Widget* widget, size_t index)
{
    if (!widget || widget->getParent())
        return false;
    // The flag mutes the change callback; otherwise a subclass that syncs there would append the
    // widget at the end before it gets its place.
    insertingOrdered = true;
    inner->addChild(widget);
    insertingOrdered = false;
    // An index past the end appends.
    ordered.insert(ordered.begin() + static_cast<long>(std::min(index, ordered.size())), widget);
    return true;
}

void ScrollView::syncOrdered(std::vector<Widget*>& ordered) const
{
    // A removed child may be gone already: compare pointers, never read through them.
    const auto& present = inner->getChildren();
    std::erase_if(
        ordered, [&](Widget* widget) { return std::find(present.begin(), present.end(), widget) == present.end(); });
    // Surviving entries keep their order and newcomers follow in child order: {A, B, C} with
    // children C, A, D becomes {A, C, D}. Nodes that are not widgets are left out.
    for (Node* child : present)
        if (auto* widget = dynamic_cast<Widget*>(child);
            widget && std::find(ordered.begin(), ordered.end(), widget) == ordered.end())
            ordered.push_back(widget);
}

void ScrollView::removeAllOrdered(std::vector<Widget*>& ordered)
{
    // Works on a copy, because each removal fires the change callback, and a subclass that syncs
    // there would shrink `ordered` during the loop.
    auto leaving = ordered;
    for (Widget* widget : leaving)
        inner->removeChild(widget, true);
    ordered.clear();
}

void ScrollView::removeChild(Node* child, bool cleanup)
{
    // The container itself must stay, as nearly all methods here use it without a check.
    if (child == inner)
        return;
    inner->removeChild(child, cleanup);
}

void ScrollView::removeAllChildrenWithCleanup(bool cleanup)
{
    inner->removeAllChildrenWithCleanup(cleanup);
}

Node* ScrollView::getChildByName(const std::string& name) const
{
    return inner->getChildByName(name);
}

Node* ScrollView::getChildByTag(int tag) const
{
    return inner->getChildByTag(tag);
}

void ScrollView::copySpecialProperties(const Widget* model)
{
    Panel::copySpecialProperties(model);
    if (auto* view = dynamic_cast<const ScrollView*>(model)) {
        // Bypasses this class's setContentSize(), which would resize and shift the container; its
        // size and position are copied exactly below.
        Node::setContentSize(view->getContentSize());
        direction = view->direction;
        inertia = view->inertia;
        scrollBar = view->scrollBar;
        eventCallback = view->eventCallback;
        inner->setContentSize(view->inner->getContentSize());
        inner->setPosition(view->inner->getPosition());
    }
}

void ScrollView::copyClonedWidgetChildren(const Widget* model)
{
    if (auto* view = dynamic_cast<const ScrollView*>(model)) {
        // The clone already has its own container from its constructor, so only the children
        // inside the model's container are cloned, and addChild() puts them into the new one.
        // Nodes that are not widgets are skipped.
        for (Node* child : view->inner->getChildren())
            if (auto* widget = dynamic_cast<Widget*>(child))
                addChild(widget->clone(), widget->getLocalZOrder());
    }
}

} // namespace engine
