#pragma once

#include "Core/Ref.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

namespace engine {

// Times are summed from steps of 1/60 s, and the sum drifts by its rounding. A timer, an action or an
// animation that comes this close to its end has reached it, so that a delay of 2.5 s ends in step 150, not 151.
inline constexpr double kTimeSlack = 1e-6;

// Per-frame updates and timers, owned by any object (nodes and plain objects alike). An owner's entries
// can be paused together. A callback may unschedule itself, or anything else, from inside its call.
class Scheduler {
public:
    using Callback = std::function<void(float)>;

    // Runs `callback` every step. Lower priority runs first; a second call for the same owner replaces it.
    // `keepAlive` (optional) is retained while its callback runs.
    void scheduleUpdate(const void* owner, int priority, Callback callback, bool paused, Ref* keepAlive = nullptr);
    void unscheduleUpdate(const void* owner);

    // A timer first fires `interval` seconds after it is scheduled (after `delay` more, if given), at most
    // once a step, `repeat` + 1 times (kRepeatForever for no end). Scheduling a running key again keeps one
    // timer and gives it the new settings.
    static constexpr unsigned kRepeatForever = ~0u;
    void schedule(const void* owner, const std::string& key, Callback callback, float interval,
        unsigned repeat = kRepeatForever, float delay = 0, bool paused = false, Ref* keepAlive = nullptr);
    void scheduleOnce(const void* owner, const std::string& key, Callback callback, float delay, bool paused = false,
        Ref* keepAlive = nullptr)
    {
        schedule(owner, key, std::move(callback), 0, 0, delay, paused, keepAlive);
    }
    void unschedule(const void* owner, const std::string& key);
    bool isScheduled(const void* owner, const std::string& key) const;

    // Removes every update and timer of the owner.
    void unscheduleAll(const void* owner);
    void pauseTarget(const void* owner);
    void resumeTarget(const void* owner);
    bool isTargetPaused(const void* owner) const;

    // Updates first, then timers. Entries added during a step wait for the next one.
    void updates(float dt);
    void timers(float dt);
    void clear();

private:
    struct Update {
        const void* owner = nullptr;
        int priority = 0;
        Callback callback;
        Ref* keepAlive = nullptr;
        bool paused = false;
        bool removed = false;
        bool fresh = true;
    };
    struct Timer {
        const void* owner = nullptr;
        std::string key;
        Callback callback;
        Ref* keepAlive = nullptr;
        double interval = 0;
        double delay = 0;
        double elapsed = 0;
        unsigned repeat = 0;
        unsigned fired = 0;
        bool delayDone = false;
        bool paused = false;
        bool removed = false;
        bool fresh = true;
    };

    void setOwnerPaused(const void* owner, bool paused);

    std::vector<std::shared_ptr<Update>> updateEntries;
    std::vector<std::shared_ptr<Timer>> timerEntries;
    std::unordered_set<const void*> pausedOwners;
};

} // namespace engine
