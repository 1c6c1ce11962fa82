#pragma once

class BaseObsControl;

// Whether a mechanism's sound may start now: she stands near enough to it along x, measured between the
// obstacle's node position (the bottom centre of its map rectangle, not its animated part) and hers. The
// test is made at the moment the sound would start; a sound already playing is not stopped by it.
namespace earshot {

// At the limit itself she hears it, or (a strict test) she does not.
enum class AtTheLimit { Heard, Silent };
// Whether she must be in play (not dying, dead or being revived) to hear it.
enum class WhileDown { Heard, Silent };

// False while no stage is open.
bool hears(const BaseObsControl& obstacle, float reach, AtTheLimit limit = AtTheLimit::Heard,
    WhileDown down = WhileDown::Heard);

} // namespace earshot
