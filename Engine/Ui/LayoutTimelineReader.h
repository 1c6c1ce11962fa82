#pragma once

#include "Ui/LayoutWords.h"
#include "Ui/Timeline.h"

#include <vector>

namespace engine::layouttext {

// Reads the lines of the timeline section against the node tree read before it. Throws a Fault.
class TimelineReader {
public:
    TimelineReader(const LayoutNodeSpec& root, TimelineData& data)
        : root(root)
        , data(data)
    { }

    void line(int indent, const std::vector<Token>& tokens);

private:
    void property(const std::vector<Token>& tokens);
    void reach(int frame) { data.lastFrame = std::max(data.lastFrame, frame); }

    const LayoutNodeSpec& root;
    TimelineData& data;
    TimelineNodeTrack* track = nullptr;
    int topIndent = -1;
};

} // namespace engine::layouttext
