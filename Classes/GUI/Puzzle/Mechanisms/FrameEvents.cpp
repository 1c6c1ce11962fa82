#include "GUI/Puzzle/Mechanisms/FrameEvents.h"

#include "Ui/Timeline.h"

BaseObsControl::FrameCall byFrameEvent(std::map<std::string, std::function<void()>> handlers)
{
    return [handlers = std::move(handlers)](engine::Frame* frame) {
        const auto* event = dynamic_cast<engine::EventFrame*>(frame);
        if (!event)
            return;
        if (auto found = handlers.find(event->getEvent()); found != handlers.end() && found->second) {
            // The handler may replace the look's callback, and with it this table.
            std::function<void()> handler = found->second;
            handler();
        }
    };
}
