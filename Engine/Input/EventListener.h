#pragma once

#include "Core/Ref.h"
#include "Input/Touch.h"

#include <functional>
#include <set>

namespace engine {

class Node;

// Something that hears touches or keys. A disabled listener gets nothing; a listener whose node is off
// stage or paused waits.
class EventListener : public Ref {
public:
    void setEnabled(bool on) { enabled = on; }
    bool isEnabled() const { return enabled; }
    bool isRegistered() const { return registered; }

private:
    friend class EventDispatcher;
    Node* owner = nullptr;
    int fixedPriority = 0;
    bool registered = false;
    bool enabled = true;
    unsigned order = 0;
};

// One touch at a time: only a listener whose "began" answered true hears the rest of that touch.
class EventListenerTouchOneByOne : public EventListener {
public:
    static EventListenerTouchOneByOne* create() { return make<EventListenerTouchOneByOne>(); }

    std::function<bool(Touch*)> onTouchBegan;
    std::function<void(Touch*)> onTouchMoved;
    std::function<void(Touch*)> onTouchEnded;
    std::function<void(Touch*)> onTouchCancelled;

    // A swallowing listener that claims a touch keeps it from the listeners below.
    void setSwallowTouches(bool on) { swallow = on; }
    bool isSwallowTouches() const { return swallow; }
    bool hasClaimed(const Touch* touch) const { return hasClaimed(touch->getId()); }
    bool hasClaimed(int touchId) const { return claimed.count(touchId) > 0; }

private:
    friend class EventDispatcher;
    bool swallow = false;
    std::set<int> claimed;
};

// Hears keys go down and come up.
class EventListenerKeyboard : public EventListener {
public:
    static EventListenerKeyboard* create() { return make<EventListenerKeyboard>(); }

    std::function<void(KeyCode)> onKeyPressed;
    std::function<void(KeyCode)> onKeyReleased;
};

} // namespace engine
