/*
 * Keeps a list of actions for each node and steps them once per `update`. `targets` holds the
 * lists, while `order` holds the same nodes in the order they were added, since the map has no
 * stable order; the two must change together. Starting, stepping or stopping an action can call
 * back into the manager, so loops that do so walk copies, and removal only marks an entry. `prune`
 * erases marked entries later, once no update is running.
 */
#include "Actions/ActionManager.h"

#include "Scene/Node.h"

#include <algorithm>

namespace engine {

void ActionManager::addAction(Action* action, Node* target, bool paused, bool offStage)
{
    if (!action || !target)
        return;
    auto [it, inserted] = targets.try_emplace(target);
    // `paused` counts only for a node that has no record yet; a known node keeps the state set by
    // `pauseTarget` and `resumeTarget`.
    if (inserted) {
        it->second.paused = paused;
        order.push_back(target);
    }
    // Adding an action that is already live on this node does nothing. A removed entry still in
    // the list does not count, so an action stopped during a step can be run again in that step.
    for (auto& e : it->second.entries)
        if (e->action.get() == action && !e->removed)
            return;
    auto entry = std::make_shared<Entry>();
    entry->action = action;
    entry->waiting = offStage && !action->beginsWhenRun();
    // The entry is listed before the action starts, so code run by the start already finds it.
    it->second.entries.push_back(entry);
    if (!entry->waiting)
        action->startWithTarget(target);
}

void ActionManager::beginWaiting(Node* target)
{
    auto it = targets.find(target);
    if (it == targets.end())
        return;
    // Beginning may run game code that changes the list, so the loop walks a copy.
    auto entries = it->second.entries;
    for (auto& e : entries) {
        if (e->removed || !e->waiting)
            continue;
        // Cleared before the start, so a nested call for the same node does not begin the action
        // twice.
        e->waiting = false;
        // Begun inside a step, it first advances in the next one, as if it had been run now.
        e->fresh = true;
        RefPtr<Action> hold = e->action;
        hold->startWithTarget(target);
    }
}

void ActionManager::remove(const std::shared_ptr<Entry>& entry)
{
    if (entry->removed)
        return;
    // Marked before `stop`, so that a removal made from inside `stop` returns early instead of
    // stopping the action again.
    entry->removed = true;
    // One that never began has nothing to stop.
    if (entry->waiting)
        return;
    RefPtr<Action> hold = entry->action;
    hold->stop();
}

void ActionManager::prune(Node* target)
{
    auto it = targets.find(target);
    if (it == targets.end())
        return;
    std::erase_if(it->second.entries, [](const auto& e) { return e->removed; });
    // The record goes with its last entry, and the node's paused flag goes with it.
    if (it->second.entries.empty()) {
        targets.erase(it);
        std::erase(order, target);
    }
}

void ActionManager::removeFromTarget(Node* target, Removal removal, const std::function<bool(const Action&)>& matches)
{
    auto it = targets.find(target);
    if (it == targets.end())
        return;
    // Stopping an action may change the target's list, so the loop walks a copy.
    auto entries = it->second.entries;
    for (auto& e : entries) {
        if (e->removed || !matches(*e->action.get()))
            continue;
        remove(e);
        if (removal == Removal::First)
            break;
    }
    // During an update the marked entries stay in the list, and the outermost `update` prunes them
    // at its end.
    if (!updating)
        prune(target);
}

void ActionManager::removeAllActionsFromTarget(Node* target)
{
    removeFromTarget(target, Removal::All, [](const Action&) { return true; });
}

void ActionManager::removeActionByTag(int tag, Node* target)
{
    removeFromTarget(target, Removal::First, [tag](const Action& action) { return action.getTag() == tag; });
}

void ActionManager::removeAllActionsByTag(int tag, Node* target)
{
    removeFromTarget(target, Removal::All, [tag](const Action& action) { return action.getTag() == tag; });
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const
{
    auto it = targets.find(target);
    if (it == targets.end())
        return nullptr;
    for (auto& e : it->second.entries)
        if (!e->removed && e->action->getTag() == tag)
            return e->action.get();
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const
{
    auto it = targets.find(target);
    if (it == targets.end())
        return 0;
    // Actions still waiting for their node are counted too; only removed ones are left out.
    return std::count_if(it->second.entries.begin(), it->second.entries.end(), [](auto& e) { return !e->removed; });
}

size_t ActionManager::getNumberOfRunningActions() const
{
    size_t n = 0;
    for (auto& [target, actions] : targets)
        n += getNumberOfRunningActionsInTarget(target);
    return n;
}

void ActionManager::forgetTarget(Node* target)
{
    removeAllActionsFromTarget(target);
    // During an update the call above leaves the record in place, so it is erased here to keep no
    // pointer to a dying node. Otherwise `prune` may have dropped it already, and `erase` then
    // returns 0.
    if (targets.erase(target))
        std::erase(order, target);
}

void ActionManager::pauseTarget(Node* target)
{
    // A target with no actions keeps no entry: the node passes its paused state when it adds one.
    auto it = targets.find(target);
    if (it != targets.end())
        it->second.paused = true;
}

void ActionManager::resumeTarget(Node* target)
{
    auto it = targets.find(target);
    if (it == targets.end())
        return;
    it->second.paused = false;
    beginWaiting(target);
    if (!updating)
        prune(target);
}

bool ActionManager::isTargetPaused(const Node* target) const
{
    auto it = targets.find(target);
    return it != targets.end() && it->second.paused;
}

void ActionManager::update(float dt)
{
    // Entries added before this update lose their mark and advance now. Those added while it runs
    // keep it, and the loop below skips them.
    for (auto& [target, actions] : targets)
        for (auto& e : actions.entries)
            e->fresh = false;

    // An update called from inside an action leaves the flag and the pruning to the outermost one.
    bool outer = !updating;
    updating = true;
    auto running = order;
    for (Node* target : running) {
        auto it = targets.find(target);
        if (it == targets.end() || it->second.paused)
            continue;
        auto entries = it->second.entries;
        // The node that owns the running action stays alive until the action returns, even if it removes itself.
        RefPtr<Node> holdTarget(target);
        for (auto& e : entries) {
            if (e->removed || e->fresh || e->waiting)
                continue;
            // Looked up again before each action, because the one before it may have paused the
            // node or dropped its record.
            auto again = targets.find(target);
            if (again == targets.end() || again->second.paused)
                break;
            RefPtr<Action> hold = e->action;
            hold->step(dt);
            if (!e->removed && hold->isDone())
                remove(e);
        }
    }
    if (outer) {
        updating = false;
        auto all = order;
        for (Node* target : all)
            prune(target);
    }
}

// Drops the records without calling `stop` on the actions, unlike `forgetTarget`.
void ActionManager::clear()
{
    targets.clear();
    order.clear();
}

} // namespace engine
