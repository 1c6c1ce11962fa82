#pragma once

#include "Core/Geometry.h"

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

class BaseObsControl;
class MoveObsControl;

// How a hazard fired again and again comes into play: the map holds it once, as a hidden template that is
// never tested, and each shot is a copy of it made by the template's own class. The copy goes into the
// template's parent, is named "<template>_<count>" by its emitter's own running count, and joins the runner's
// triggers, which test it from the next frame on. A finished copy is dropped: hidden, out of the tests and
// flagged, so that the runner takes it away.
namespace launcher {

// What an emitter changes on its copy before it starts.
struct Shot {
    // Where the copy starts, in the template's parent.
    engine::Vec2 at;
    // The copy's path and speed, when they are not the template's.
    std::optional<std::vector<engine::Vec2>> points;
    std::optional<float> speed;
    // How the copy begins to move; `startMove` when empty.
    std::function<void(MoveObsControl&)> start;
};

// Puts a fresh copy of the template into play. A template whose path cannot run is logged against the
// emitter, naming the projectile as `what`, and nothing is fired; so is a copy whose own path cannot run.
// False, the copy left unused, also while no stage runs or the template stands nowhere.
bool launch(BaseObsControl& emitter, std::string_view what, MoveObsControl& shotTemplate, MoveObsControl* copy,
    int count, const Shot& shot);

// Ends a copy.
void drop(BaseObsControl& copy);
// A projectile that kills at the heroine's touch and is dropped there or at its path's end. It takes the
// collision slot.
void makeDeadly(MoveObsControl& projectile);

} // namespace launcher
