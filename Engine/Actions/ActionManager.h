#pragma once

#include "Actions/Action.h"

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

// Steps the running actions of every node. An action added during a step first advances in the next one.
// An action run on a node that is not on stage yet begins (and a "to" action reads its start) when the node
// enters and is not paused; until then it only waits.
class ActionManager {
public:
    void addAction(Action* action, Node* target, bool paused, bool offStage = false);
    void removeAllActionsFromTarget(Node* target);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsByTag(int tag, Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    size_t getNumberOfRunningActions() const;

    // Drops every trace of a node that is being destroyed.
    void forgetTarget(Node* target);
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(const Node* target) const;

    void update(float dt);
    void clear();

private:
    struct Entry {
        RefPtr<Action> action;
        bool fresh = true;
        bool removed = false;
        // Run on a node off stage, and not begun until the node runs.
        bool waiting = false;
    };
    struct TargetActions {
        std::vector<std::shared_ptr<Entry>> entries;
        bool paused = false;
    };

    enum class Removal { First, All };

    void remove(const std::shared_ptr<Entry>& entry);
    // Begins the actions that waited for the node to run.
    void beginWaiting(Node* target);
    // Stops the target's running actions that `matches` picks: the first of them or all.
    void removeFromTarget(Node* target, Removal removal, const std::function<bool(const Action&)>& matches);
    void prune(Node* target);

    std::unordered_map<const Node*, TargetActions> targets;
    std::vector<Node*> order;
    bool updating = false;
};

} // namespace engine
