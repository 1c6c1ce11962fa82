#pragma once

#include <string>

class BaseObsControl;

// Plays an animation of an obstacle's own layout look. A look without a timeline, or a timeline without the
// animation, is logged once with the obstacle's name as the layout fault it is, and nothing plays.
bool playLook(BaseObsControl* obstacle, const std::string& animation, bool loop = false);

namespace engine {
class TimelineAction;
}

// Whether the timeline has the animation and one of its frames carries the event.
bool carriesEvent(const engine::TimelineAction* timeline, const std::string& animation, const std::string& event);
// Plays an animation that progress waits on, only when its frames carry the event that ends the wait. A look
// that lacks either is logged once as a layout fault and nothing plays, so that the caller goes on at once
// instead of waiting for ever with its touch off.
bool playLookUntil(BaseObsControl* obstacle, const std::string& animation, const std::string& event);
// Holds the obstacle's own look where it stands, and lets it go on from there; nothing without a timeline.
void pauseLook(BaseObsControl* obstacle);
void resumeLook(BaseObsControl* obstacle);
