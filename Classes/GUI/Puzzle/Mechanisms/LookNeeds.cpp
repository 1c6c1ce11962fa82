/*
 * Walks the three name lists of a table and writes a line for each name the look cannot answer, in
 * the order children, animations, events.
 */
#include "GUI/Puzzle/Mechanisms/LookNeeds.h"

#include "Ui/NodeLookup.h"
#include "Ui/Timeline.h"

#include <algorithm>

namespace lookneeds {

std::vector<std::string> missingFrom(const Table& needs, engine::Node* root, const engine::TimelineData* timeline)
{
    std::vector<std::string> missing;
    for (std::string_view path : needs.children)
        if (!root || !engine::findNodeByPath(root, std::string(path)))
            missing.push_back("no node at \"" + std::string(path) + "\"");
    for (std::string_view name : needs.animations)
        if (!timeline || !timeline->findAnimation(std::string(name)))
            missing.push_back("no animation \"" + std::string(name) + "\"");
    // An event counts wherever it stands on the timeline, with no regard to which animation's
    // frames hold it; `carriesEvent` in LookTimeline is the narrower test.
    for (std::string_view name : needs.events) {
        const bool found = timeline
            && std::any_of(timeline->events.begin(), timeline->events.end(),
                [&](const engine::TimelineEventKey& key) { return key.name == name; });
        if (!found)
            missing.push_back("no frame event \"" + std::string(name) + "\"");
    }
    return missing;
}

} // namespace lookneeds
