#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Named broadcasts with no payload. Posting is synchronous and may nest; a post reaches those subscribed
// when it was made, skipping any that left meanwhile. Observers are not held.
class Notifications {
public:
    static Notifications& instance();

    void addObserver(const void* observer, const std::string& name, std::function<void()> handler);
    void removeObserver(const void* observer, const std::string& name);
    void removeAllObservers(const void* observer);
    void post(const std::string& name);
    bool hasObserver(const void* observer, const std::string& name) const;

private:
    struct Entry {
        const void* observer = nullptr;
        std::string name;
        std::function<void()> handler;
        bool removed = false;
    };
    std::vector<std::shared_ptr<Entry>> entries;
    int posting = 0;
};

} // namespace engine
