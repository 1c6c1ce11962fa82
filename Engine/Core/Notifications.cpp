/*
 * Keeps one list of entries and calls the matching handlers in the order they were added. Removal
 * marks an entry, and the list is compacted only when no post is running, so hasObserver and post
 * go by the mark.
 */
#include "Core/Notifications.h"

#include <algorithm>

namespace engine {

Notifications& Notifications::instance()
{
    static Notifications center;
    return center;
}

void Notifications::addObserver(const void* observer, const std::string& name, std::function<void()> handler)
{
    // A repeated pair keeps its first handler; the new one is dropped.
    if (hasObserver(observer, name))
        return;
    auto entry = std::make_shared<Entry>();
    entry->observer = observer;
    entry->name = name;
    entry->handler = std::move(handler);
    entries.push_back(std::move(entry));
}

void Notifications::removeObserver(const void* observer, const std::string& name)
{
    for (auto& e : entries)
        if (e->observer == observer && e->name == name)
            e->removed = true;
    if (posting == 0)
        std::erase_if(entries, [](const auto& e) { return e->removed; });
}

void Notifications::removeAllObservers(const void* observer)
{
    for (auto& e : entries)
        if (e->observer == observer)
            e->removed = true;
    if (posting == 0)
        std::erase_if(entries, [](const auto& e) { return e->removed; });
}

bool Notifications::hasObserver(const void* observer, const std::string& name) const
{
    return std::any_of(entries.begin(), entries.end(),
        [&](const auto& e) { return !e->removed && e->observer == observer && e->name == name; });
}

void Notifications::post(const std::string& name)
{
    // Walking a copy lets a handler add observers without disturbing the loop, and the shared
    // entries still show a mark set by an earlier handler.
    std::vector<std::shared_ptr<Entry>> receivers;
    for (auto& e : entries)
        if (!e->removed && e->name == name)
            receivers.push_back(e);
    ++posting;
    for (auto& e : receivers) {
        if (e->removed)
            continue;
        auto handler = e->handler;
        handler();
    }
    // A nested post brings the count from 2 to 1 and leaves the cleaning to the outermost one.
    if (--posting == 0)
        std::erase_if(entries, [](const auto& e) { return e->removed; });
}

} // namespace engine
