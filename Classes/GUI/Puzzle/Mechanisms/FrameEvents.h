#pragma once

#include "GUI/Puzzle/Obstacles/BaseObsControl.h"

#include <functional>
#include <map>
#include <string>

// Handlers of a timeline's frame events by event name, as a look's frame callback: frames that are not
// event frames and events without a handler are ignored. The table is built once, where the callback is
// installed, and every event only looks its handler up:
//
//     setActionTimeLineCallLinstener(byFrameEvent({{"endShow", [this] { shown(); }}}));
BaseObsControl::FrameCall byFrameEvent(std::map<std::string, std::function<void()>> handlers);
