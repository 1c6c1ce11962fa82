#include "GUI/Puzzle/Mechanisms/FrameEvents.h"

#include "Ui/Timeline.h"

#include <memory>

BaseObsControl::FrameCall byFrameEvent(std::map<std::string, std::function<void()>> handlers)
{
    auto table = std::make_shared<const std::map<std::string, std::function<void()>>>(std::move(handlers));
    return [table = std::move(table)](engine::Frame* frame) {
        const auto* event = dynamic_cast<engine::EventFrame*>(frame);
        if (!event)
            return;
        // A handler may replace the look's callback, and with it this call; the table stays until it returns.
        std::shared_ptr<const std::map<std::string, std::function<void()>>> keep = table;
        if (auto found = keep->find(event->getEvent()); found != keep->end() && found->second)
            found->second();
    };
}
