/*
 * Runs per-step callbacks and timers for owners known only by address. Scheduling adds a shared
 * entry or updates the live one with the same owner, and for timers the same key; unscheduling
 * marks it, and the next pass of updates or timers takes it off its list. A pass walks a copy of
 * the list, so callbacks may change the list meanwhile. Pausing is kept both on the entries and in
 * a set of owners, so that entries added later start paused too.
 */
#include "Core/Scheduler.h"

#include <algorithm>

namespace engine {

namespace {
template <class Entries> void compact(Entries& entries)
{
    std::erase_if(entries, [](const auto& e) { return e->removed; });
}
} // namespace

void Scheduler::scheduleUpdate(const void* owner, int priority, Callback callback, bool paused, Ref* keepAlive)
{
    for (auto& e : updateEntries) {
        if (e->owner == owner && !e->removed) {
            e->callback = std::move(callback);
            e->priority = priority;
            e->keepAlive = keepAlive;
            return;
        }
    }
    auto entry = std::make_shared<Update>();
    entry->owner = owner;
    entry->priority = priority;
    entry->callback = std::move(callback);
    entry->keepAlive = keepAlive;
    entry->paused = paused || isTargetPaused(owner);
    // The entry goes after those of equal priority: a new 0 among -1, 0, 5 lands just before the
    // 5.
    auto at = std::upper_bound(updateEntries.begin(), updateEntries.end(), priority,
        [](int p, const std::shared_ptr<Update>& e) { return p < e->priority; });
    updateEntries.insert(at, std::move(entry));
}

void Scheduler::unscheduleUpdate(const void* owner)
{
    for (auto& e : updateEntries)
        if (e->owner == owner)
            e->removed = true;
}

void Scheduler::schedule(const void* owner, const std::string& key, Callback callback, float interval, unsigned repeat,
    float delay, bool paused, Ref* keepAlive)
{
    for (auto& e : timerEntries) {
        if (e->owner == owner && e->key == key && !e->removed) {
            // Only the settings change: the time elapsed and the number of firings carry on, so
            // calling this every step does not hold the timer back.
            e->callback = std::move(callback);
            e->interval = std::max(0.f, interval);
            e->repeat = repeat;
            e->delay = std::max(0.f, delay);
            e->keepAlive = keepAlive;
            return;
        }
    }
    auto entry = std::make_shared<Timer>();
    entry->owner = owner;
    entry->key = key;
    entry->callback = std::move(callback);
    entry->interval = std::max(0.f, interval);
    entry->repeat = repeat;
    entry->delay = std::max(0.f, delay);
    entry->delayDone = entry->delay <= 0;
    entry->keepAlive = keepAlive;
    entry->paused = paused || isTargetPaused(owner);
    timerEntries.push_back(std::move(entry));
}

void Scheduler::unschedule(const void* owner, const std::string& key)
{
    for (auto& e : timerEntries)
        if (e->owner == owner && e->key == key)
            e->removed = true;
}

bool Scheduler::isScheduled(const void* owner, const std::string& key) const
{
    return std::any_of(timerEntries.begin(), timerEntries.end(),
        [&](const auto& e) { return e->owner == owner && e->key == key && !e->removed; });
}

void Scheduler::unscheduleAll(const void* owner)
{
    unscheduleUpdate(owner);
    for (auto& e : timerEntries)
        if (e->owner == owner)
            e->removed = true;
    // With the pause forgotten, entries scheduled later for this address start running unless they
    // ask to be paused.
    pausedOwners.erase(owner);
}

void Scheduler::pauseTarget(const void* owner)
{
    pausedOwners.insert(owner);
    setOwnerPaused(owner, true);
}

void Scheduler::resumeTarget(const void* owner)
{
    pausedOwners.erase(owner);
    setOwnerPaused(owner, false);
}

void Scheduler::setOwnerPaused(const void* owner, bool paused)
{
    for (auto& e : updateEntries)
        if (e->owner == owner)
            e->paused = paused;
    for (auto& e : timerEntries)
        if (e->owner == owner)
            e->paused = paused;
}

bool Scheduler::isTargetPaused(const void* owner) const
{
    return pausedOwners.count(owner) > 0;
}

void Scheduler::updates(float dt)
{
    for (auto& e : updateEntries)
        e->fresh = false;
    auto running = updateEntries;
    for (auto& e : running) {
        if (e->removed || e->paused || e->fresh)
            continue;
        // Declared before the callback copy, the hold is released after it, so the object outlives
        // both the call and the copy's captures.
        RefPtr<Ref> hold(e->keepAlive);
        // A call that schedules the same owner again overwrites the entry's function, so a copy is
        // what runs.
        auto callback = e->callback;
        callback(dt);
    }
    compact(updateEntries);
}

void Scheduler::timers(float dt)
{
    for (auto& e : timerEntries)
        e->fresh = false;
    auto running = timerEntries;
    for (auto& e : running) {
        if (e->removed || e->paused || e->fresh)
            continue;
        e->elapsed += dt;
        if (!e->delayDone) {
            if (e->elapsed + kTimeSlack < e->delay)
                continue;
            e->delayDone = true;
            e->elapsed = 0; // The delay replaces the first interval.
        } else if (e->elapsed + kTimeSlack < e->interval) {
            continue;
        } else {
            // The excess carries over to keep the average rate: at 1/60 s a step, an interval of
            // 0.025 s fires in steps 2 and 3, then 5 and 6. The max covers a firing that came
            // early within the slack.
            e->elapsed = e->interval > 0 ? std::max(0.0, e->elapsed - e->interval) : 0;
        }
        // The count does not yet include this firing: a repeat of 2 fires at counts 0, 1 and 2,
        // three times in all.
        bool last = e->repeat != kRepeatForever && e->fired >= e->repeat;
        ++e->fired;
        // Marked before the call, so a callback that schedules its own key again gets a new timer,
        // not this finished one.
        if (last)
            e->removed = true;
        RefPtr<Ref> hold(e->keepAlive);
        auto callback = e->callback;
        callback(static_cast<float>(dt));
    }
    compact(timerEntries);
}

void Scheduler::clear()
{
    updateEntries.clear();
    timerEntries.clear();
    pausedOwners.clear();
}

} // namespace engine
