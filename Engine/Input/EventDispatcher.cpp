/*
 * Queues raw input and, when a step calls dispatchQueued, offers each event to the listeners in
 * priority order. Each delivery walks its own sorted copy of the listener list, so handlers may
 * add or remove listeners meanwhile: added ones wait for the next delivery, removed ones are
 * skipped by a check made just before each call. A touch is offered to listeners when it begins;
 * those that answer true keep its id in their claims, and the claims decide who hears its moves
 * and its end.
 */
#include "Input/EventDispatcher.h"

#include "Core/Director.h"
#include "Core/Log.h"
#include "Scene/Scene.h"

#include <algorithm>
#include <set>
#include <unordered_map>

namespace engine {

EventDispatcher::~EventDispatcher() = default;

// The node is stored as a plain pointer that isLive later follows, so removeListenersForNode has
// to run before the node dies.
void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node)
{
    if (!logAssert(listener && node, "EventDispatcher: listener and node are needed"))
        return;
    if (!logAssert(!listener->registered, "EventDispatcher: listener added twice"))
        return;
    listener->owner = node;
    listener->fixedPriority = 0;
    listener->registered = true;
    // Grows with each addition, a repeated one included, so ordered() can break ties by age.
    listener->order = ++nextOrder;
    listeners.emplace_back(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int priority)
{
    if (!logAssert(listener != nullptr, "EventDispatcher: listener is null"))
        return;
    // ordered() reads 0 as the scene graph group, where a listener without a node would rank below
    // all drawn nodes.
    if (!logAssert(priority != 0, "EventDispatcher: fixed priority 0 is the scene graph's"))
        return;
    if (!logAssert(!listener->registered, "EventDispatcher: listener added twice"))
        return;
    // Without an owner, isLive skips the test for a running, unpaused node.
    listener->owner = nullptr;
    listener->fixedPriority = priority;
    listener->registered = true;
    listener->order = ++nextOrder;
    listeners.emplace_back(listener);
}

void EventDispatcher::unregister(EventListener* listener)
{
    listener->registered = false;
    listener->owner = nullptr;
    // Its claims die with it: touch ids come back (the mouse is always 0), and a listener added again must not
    // hear the rest of a later touch that it never claimed.
    if (auto* one = dynamic_cast<EventListenerTouchOneByOne*>(listener))
        one->claimed.clear();
}

void EventDispatcher::removeEventListener(EventListener* listener)
{
    if (!listener)
        return;
    // The list may hold the last reference; without this one the listener could be destroyed in
    // the middle of the erase.
    RefPtr<EventListener> hold(listener);
    unregister(listener);
    std::erase_if(listeners, [&](const auto& l) { return l.get() == listener; });
}

void EventDispatcher::removeListenersForNode(const Node* node)
{
    // These references outlast the erase, so a listener and whatever its handlers captured are
    // destroyed once the list is whole again.
    std::vector<RefPtr<EventListener>> leaving;
    for (auto& l : listeners) {
        if (l->owner == node) {
            unregister(l.get());
            leaving.push_back(l);
        }
    }
    if (!leaving.empty())
        std::erase_if(listeners, [](const auto& l) { return !l->registered; });
}

// Asked right before each handler, because an earlier handler of the same delivery may have
// removed, disabled or paused this listener.
bool EventDispatcher::isLive(const EventListener* listener) const
{
    if (!listener->registered || !listener->enabled)
        return false;
    if (!listener->owner)
        return true;
    return listener->owner->isRunning() && !listener->owner->isPaused();
}

namespace {
// Numbers the nodes of the running scene in drawing order.
void numberInDrawOrder(Node* node, std::unordered_map<const Node*, int>& rank, int& next)
{
    // The split below needs the children sorted by z order. With children at -1, 0 and 2, the
    // first gets rank 0, the node itself 1, and the others 2 and 3.
    node->sortAllChildren();
    const auto& children = node->getChildren();
    size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i)
        numberInDrawOrder(children[i], rank, next);
    rank[node] = next++;
    for (; i < children.size(); ++i)
        numberInDrawOrder(children[i], rank, next);
}
} // namespace

std::vector<RefPtr<EventListener>> EventDispatcher::ordered() const
{
    // Built afresh on each call, since handlers can change the scene between two deliveries.
    std::unordered_map<const Node*, int> rank;
    int next = 0;
    if (Scene* scene = Director::instance().getRunningScene())
        numberInDrawOrder(scene, rank, next);

    // The copy holds references, so a listener removed by a handler stays valid until the caller's
    // loop ends.
    std::vector<RefPtr<EventListener>> result = listeners;
    // Priorities -5, 0 and 3 fall into groups 0, 1 and 2.
    auto group = [](const EventListener* l) { return l->fixedPriority < 0 ? 0 : l->fixedPriority == 0 ? 1 : 2; };
    auto nodeRank = [&](const EventListener* l) {
        auto it = rank.find(l->owner);
        // A node outside the running scene ranks -1 and so comes after all drawn ones.
        return it == rank.end() ? -1 : it->second;
    };
    std::stable_sort(result.begin(), result.end(), [&](const auto& a, const auto& b) {
        int ga = group(a.get()), gb = group(b.get());
        if (ga != gb)
            return ga < gb;
        if (ga == 1) {
            int ra = nodeRank(a.get()), rb = nodeRank(b.get());
            if (ra != rb)
                return ra > rb; // Topmost first.
            // On one node the newest listener goes first; equal fixed priorities below go oldest
            // first.
            return a->order > b->order;
        }
        if (a->fixedPriority != b->fixedPriority)
            return a->fixedPriority < b->fixedPriority;
        return a->order < b->order;
    });
    return result;
}

void EventDispatcher::queueTouchBegan(int id, Vec2 location)
{
    queue.push_back({Kind::Began, id, location, KeyCode::None});
}
void EventDispatcher::queueTouchMoved(int id, Vec2 location)
{
    queue.push_back({Kind::Moved, id, location, KeyCode::None});
}
void EventDispatcher::queueTouchEnded(int id, Vec2 location)
{
    queue.push_back({Kind::Ended, id, location, KeyCode::None});
}
void EventDispatcher::queueTouchCancelled(int id, Vec2 location)
{
    queue.push_back({Kind::Cancelled, id, location, KeyCode::None});
}
void EventDispatcher::queueKeyPressed(KeyCode code)
{
    // Keys carry id 0, which a touch may also have, so dispatchQueued must look at the kind before
    // it compares ids.
    queue.push_back({Kind::KeyDown, 0, {}, code});
}
void EventDispatcher::queueKeyReleased(KeyCode code)
{
    queue.push_back({Kind::KeyUp, 0, {}, code});
}
void EventDispatcher::queueFocusLost()
{
    queue.push_back({Kind::FocusLost, 0, {}, KeyCode::None});
}

void EventDispatcher::dispatchQueued()
{
    // Handlers may queue more input; it lands in the emptied queue and leaves the list being
    // walked unchanged.
    std::deque<Input> pending;
    pending.swap(queue);
    std::set<int> actedThisStep; // Touches that began or moved in this step.
    std::set<int> deferred; // Touches whose remaining input waits for the next step.
    std::deque<Input> later;
    bool blockAll = false; // A focus loss waits behind deferred input so that order is kept.

    for (size_t i = 0; i < pending.size(); ++i) {
        const Input& input = pending[i];
        bool touchInput = input.kind == Kind::Began || input.kind == Kind::Moved || input.kind == Kind::Ended
            || input.kind == Kind::Cancelled;
        // Once a touch's end waits, its later input must wait too. Otherwise a new press with the
        // same id would come before that end and be dropped by touchBegan.
        if (blockAll || (touchInput && deferred.count(input.id))) {
            later.push_back(input);
            continue;
        }
        switch (input.kind) {
        case Kind::Began:
            touchBegan(input);
            actedThisStep.insert(input.id);
            break;
        case Kind::Moved: {
            // Only the last move before the touch's next other event counts.
            bool superseded = false;
            // Keys and other touches are looked past. For a touch at x 10 with moves to 14 and 20,
            // only 20 is delivered, and its delta is 10.
            for (size_t j = i + 1; j < pending.size(); ++j) {
                if (pending[j].kind == Kind::FocusLost)
                    break;
                if (pending[j].id != input.id || pending[j].kind == Kind::KeyDown || pending[j].kind == Kind::KeyUp)
                    continue;
                superseded = pending[j].kind == Kind::Moved;
                break;
            }
            if (superseded)
                break;
            touchMovedOrEnded(input);
            actedThisStep.insert(input.id);
            break;
        }
        case Kind::Ended:
        case Kind::Cancelled:
            // Press, move and release in one batch: the first two run now and the release is held.
            // The next step starts with an empty set, so it goes through then.
            if (actedThisStep.count(input.id)) {
                deferred.insert(input.id);
                later.push_back(input);
            } else {
                touchMovedOrEnded(input);
            }
            break;
        case Kind::KeyDown:
        case Kind::KeyUp:
            key(input.key, input.kind == Kind::KeyDown);
            break;
        case Kind::FocusLost:
            // Running it now would cancel touches whose real end is still waiting. From here on
            // keys are held back as well.
            if (!deferred.empty()) {
                blockAll = true;
                later.push_back(input);
            } else {
                focusLost();
            }
            break;
        }
    }
    // Input that arrived while dispatching goes after what was held back.
    later.insert(later.end(), queue.begin(), queue.end());
    queue.swap(later);
}

void EventDispatcher::touchBegan(const Input& input)
{
    if (touches.count(input.id))
        return; // A finger cannot go down twice.
    RefPtr<Touch> touch(make<Touch>(input.id, input.location));
    // Recorded before anyone is asked, and kept even if no listener claims it, so the active count
    // includes unclaimed touches.
    touches[input.id] = touch;
    for (auto& listener : ordered()) {
        auto* one = dynamic_cast<EventListenerTouchOneByOne*>(listener.get());
        if (!one || !one->onTouchBegan || !isLive(one))
            continue;
        // Keeps the node alive should the handler remove it from the scene.
        RefPtr<Node> owner(one->owner);
        // Called through a copy, because the handler may replace or clear the listener's function
        // while it runs.
        auto began = one->onTouchBegan;
        if (began(touch.get())) {
            // One that took itself off in its own handler claims nothing, but its answer still swallows.
            if (one->registered)
                one->claimed.insert(input.id);
            if (one->swallow)
                break;
        }
    }
}

void EventDispatcher::touchMovedOrEnded(const Input& input)
{
    auto it = touches.find(input.id);
    if (it == touches.end())
        return;
    // This reference keeps the touch alive for the handlers after the map entry is erased.
    RefPtr<Touch> touch = it->second;
    touch->moveTo(input.location);
    bool finishing = input.kind != Kind::Moved;
    if (finishing)
        touches.erase(it);
    for (auto& listener : ordered()) {
        auto* one = dynamic_cast<EventListenerTouchOneByOne*>(listener.get());
        if (!one || !one->claimed.count(input.id))
            continue;
        // Dropped before the live test, so a paused or disabled listener does not keep a stale
        // claim on an id that comes back.
        if (finishing)
            one->claimed.erase(input.id);
        if (!isLive(one))
            continue;
        RefPtr<Node> owner(one->owner);
        std::function<void(Touch*)> handler = input.kind == Kind::Moved ? one->onTouchMoved
            : input.kind == Kind::Ended                                 ? one->onTouchEnded
                                                                        : one->onTouchCancelled;
        if (handler)
            handler(touch.get());
    }
}

void EventDispatcher::key(KeyCode code, bool down)
{
    if (down) {
        // A repeated press keeps the key's place in the list, but listeners still hear it.
        if (std::find(keysDown.begin(), keysDown.end(), code) == keysDown.end())
            keysDown.push_back(code);
    } else {
        std::erase(keysDown, code);
    }
    for (auto& listener : ordered()) {
        auto* keyboard = dynamic_cast<EventListenerKeyboard*>(listener.get());
        if (!keyboard || !isLive(keyboard))
            continue;
        RefPtr<Node> owner(keyboard->owner);
        auto handler = down ? keyboard->onKeyPressed : keyboard->onKeyReleased;
        if (handler)
            handler(code);
    }
}

void EventDispatcher::focusLost()
{
    // The ids are copied first, because each cancel erases its entry from the map.
    std::vector<int> ids;
    for (auto& [id, touch] : touches)
        ids.push_back(id);
    for (int id : ids)
        touchMovedOrEnded({Kind::Cancelled, id, touches[id]->getLocation()});
    // Copied for the same reason: key() erases from keysDown.
    auto keys = keysDown;
    for (KeyCode code : keys)
        key(code, false);
}

// Calls no handlers: touches in progress get no cancel and held keys no release.
void EventDispatcher::clear()
{
    // A listener may be referenced elsewhere and outlive the list, so its flag and claims are
    // reset to let it be added again.
    for (auto& l : listeners)
        unregister(l.get());
    listeners.clear();
    touches.clear();
    keysDown.clear();
    queue.clear();
}

} // namespace engine
