#pragma once

#include "Core/Ref.h"
#include "Input/EventListener.h"

#include <deque>
#include <map>
#include <vector>

namespace engine {

class Node;

// Delivers touches and keys. Input is queued as it arrives and dispatched at the start of a step: fixed
// negative priorities first, then the scene graph from the topmost drawn node down, then fixed positive
// ones. A touch moves at most once a step (the last move wins), and its release comes in a later step
// than the move before it.
class EventDispatcher {
public:
    EventDispatcher() = default;
    ~EventDispatcher();

    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    void addEventListenerWithFixedPriority(EventListener* listener, int priority);
    void removeEventListener(EventListener* listener);
    void removeListenersForNode(const Node* node);

    // Raw input, in design space.
    void queueTouchBegan(int id, Vec2 location);
    void queueTouchMoved(int id, Vec2 location);
    void queueTouchEnded(int id, Vec2 location);
    void queueTouchCancelled(int id, Vec2 location);
    void queueKeyPressed(KeyCode code);
    void queueKeyReleased(KeyCode code);
    // The window lost focus: every touch is cancelled and every key released.
    void queueFocusLost();

    void dispatchQueued();
    size_t getActiveTouchCount() const { return touches.size(); }
    // The keys held down now, in the order they went down, whether or not a listener heard them.
    const std::vector<KeyCode>& getKeysDown() const { return keysDown; }
    void clear();

private:
    enum class Kind { Began, Moved, Ended, Cancelled, KeyDown, KeyUp, FocusLost };
    struct Input {
        Kind kind = Kind::Began;
        int id = 0;
        Vec2 location;
        KeyCode key = KeyCode::None;
    };

    std::vector<RefPtr<EventListener>> ordered() const;
    bool isLive(const EventListener* listener) const;
    void unregister(EventListener* listener);
    void touchBegan(const Input& input);
    void touchMovedOrEnded(const Input& input);
    void key(KeyCode code, bool down);
    void focusLost();

    std::vector<RefPtr<EventListener>> listeners;
    std::map<int, RefPtr<Touch>> touches;
    std::vector<KeyCode> keysDown;
    std::deque<Input> queue;
    unsigned nextOrder = 0;
};

} // namespace engine
