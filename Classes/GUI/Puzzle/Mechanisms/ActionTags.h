#pragma once

// The tags of the actions that obstacles run on themselves and on their parts, in one list, so that two
// pieces of code never share a tag by chance and a base stops only the actions it started, never those of
// the class built on it. A new tag is a new row here.
enum ObsActionTag : int {
    ACTION_TAG_PATH_LEG = 0x3E6, // a leg of a walk along a path of points (the path movers, the falling rock)
    ACTION_TAG_GLIDE_HOME = 0x61D3, // a dragged piece gliding home
    ACTION_TAG_ROCK_SPIN = 0x5E11, // a rolling rock's picture spinning
    ACTION_TAG_CRUSHER_STEP = 0x5702, // the crushing stone's moves and rests, so that a new one replaces the old
    ACTION_TAG_CANNON_SHOT = 0x5A07, // the wait of a firing cannon for its next shot
    ACTION_TAG_IDLE_LOOK = 0x1D1E, // the wait of an idle look before it plays again
    ACTION_TAG_SPEECH = 0x5BEE, // the waits of a speech bubble between showing and hiding
    ACTION_TAG_RETURN_HOME = 0x4E7A, // a dragged piece moving back to where it was taken
    ACTION_TAG_CHIP_LOCK = 0x10CC, // the wait before a chip is locked until its mechanism frees it
    ACTION_TAG_LIFT_TRAVEL = 0x11F7, // a lift platform going up or down, so that a new move replaces the old
};
