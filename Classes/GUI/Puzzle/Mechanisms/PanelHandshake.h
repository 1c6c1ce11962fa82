#pragma once

#include "Core/Ref.h"
#include "Ui/TimelineAction.h"

#include <functional>
#include <string>

namespace engine {
class EventListenerTouchOneByOne;
class Frame;
class Node;
class Touch;
} // namespace engine

// How a mechanism opens its mini-game panel over the stage: the stage's backdrop "stopTouchLayer2" shows and
// the panel goes into the form's panel layer "uiLayer2" above it; when the panel reports back, the backdrop
// hides again. The owner turns its own touch off before and on again after, as its rules say.
namespace panel {

// The panel's place in the panel layer.
constexpr int kPanelZ = 10;

// Shows the backdrop and adds the panel; false, the panel left alone, while no stage with a panel layer is
// open.
bool open(engine::Node* panel);
// Hides the backdrop.
void closed();

// A panel's layout, put into its form: the dimmed screen "stopTouchLayer" stretched over the window, the
// board "gameBaseNode" where the layout puts it, and the timeline running on the root, its frame events going
// to `onFrame`. The root is null, and nothing is added, when the file does not load.
struct Look {
    engine::Node* root = nullptr;
    engine::RefPtr<engine::TimelineAction> timeline;
};
Look loadInto(engine::Node* form, const std::string& file, std::function<void(engine::Frame*)> onFrame);

// A panel's own finger, one at a time and not swallowed, heard on the node its taps land on: that node draws
// above the dimmed screen, so the screen does not take them first. It is off until the panel turns it on,
// and it goes with its holder.
class Finger {
public:
    Finger() = default;
    Finger(const Finger&) = delete;
    Finger& operator=(const Finger&) = delete;
    ~Finger();

    void listenOn(engine::Node* node, std::function<bool(engine::Touch*)> began,
        std::function<void(engine::Touch*)> moved, std::function<void(engine::Touch*)> ended);
    void setEnabled(bool on);
    bool isEnabled() const;

private:
    engine::RefPtr<engine::EventListenerTouchOneByOne> listener;
};

} // namespace panel
