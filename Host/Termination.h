#pragma once

namespace host {

// How long the game has to shut down in order after it is told to end.
constexpr unsigned kSecondsToEndInOrder = 5;

// SIGTERM and SIGINT end the game: the window loop is asked to shut down in order, and a game that is still
// running `graceSeconds` later (a load that does not return, say) ends at once. A second signal also ends it
// at once. Installed before the window opens, so that the window library leaves these signals alone.
void installTermination(unsigned graceSeconds = kSecondsToEndInOrder);

} // namespace host
