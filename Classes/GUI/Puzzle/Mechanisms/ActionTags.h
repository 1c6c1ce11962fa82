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
    ACTION_TAG_TORPEDO_PULSE = 1001, // a torpedo's picture swelling and shrinking as it flies
    ACTION_TAG_CRAB_BLINK = 0x8B11, // the crab's wait before it blinks again
    ACTION_TAG_CRAB_SNAP = 0x8B12, // the crab's wait before its next snap
    ACTION_TAG_SEA_SPIN = 0x8B13, // a sea hazard turning for ever (the dragged saw, the starfish)
    ACTION_TAG_SEA_START = 0x8B14, // a sea hazard's wait before it starts turning
    ACTION_TAG_DROP_SETTLE = 0x8B15, // a dropped piece snapping onto its target or sliding back home
    ACTION_TAG_SWIM = 0x5E1A, // a creature's swim to a place
    ACTION_TAG_LAMP_CREAK = 0x3F2, // the wait after a lamp's last turn before its creak stops
    // The same wait as the lamp's, for the clock hand's ticking; the two never run on one node.
    ACTION_TAG_CLOCK_TICK = ACTION_TAG_LAMP_CREAK,
    ACTION_TAG_CLOCK_SNAP = 0x3F3, // each step of a clock hand creeping onto its time
    ACTION_TAG_LIFT_TRAVEL = 0x11F7, // a lift platform going up or down, so that a new move replaces the old
    ACTION_TAG_GEAR_SPIN = 0x11F8, // a swinging gear's spin, taken away while its hourglass holds it
    ACTION_TAG_HAZARD_CYCLE = 0xA110, // a cycling hazard's wait before it acts again
    ACTION_TAG_SWING_START = 0xA111, // a swing's wait before it starts swaying
    ACTION_TAG_KNOCK_BACK = 0xA112, // the heroine pushed back by a strike
    ACTION_TAG_MARK_FLIGHT = 0xA113, // a weight mark moving between its tree and the scale's pan
    ACTION_TAG_LEVER_HOME = 0xA114, // a pulled lever's handle turning to its end
    ACTION_TAG_SEESAW_SWING = 0x9A01, // a see-saw swinging back level, stopped where it is when she lands again
    ACTION_TAG_BEE_FLIGHT = 0x9A02, // a bee flying out to the flower or back to its hive
    ACTION_TAG_DIAL_STATE_TURN = 0xA10B, // a tapped dial turning to its next state's angle
    ACTION_TAG_PEDESTAL_PRESS = 0xA10C, // a pedestal sinking under a foot or rising back
    ACTION_TAG_FRONT_FADE = 0xA10D, // a look's front fading out while she passes behind it, or back in
    ACTION_TAG_TOWER_PULSE = 0x9A03, // a firing tower swelling and shrinking back
    ACTION_TAG_LEAF_SNAP = 0x9A04, // a turned leaf snapping onto its end
    ACTION_TAG_CRYSTAL_FADE = 0x9A05, // a crystal fading into view
    // The volcano's hazards and its statue.
    ACTION_TAG_SPIKES_UP = 0xB1A1, // a crocodile's wait before its lowered spikes rise again
    ACTION_TAG_CROCODILE_SWIM = 0xB1A2, // the fruit-eating crocodile's move to the fruit and its wait to eat
    // The volcano's octopus, pond, dragon and clouds.
    ACTION_TAG_BODY_SHAKE = 0xB110, // a sinking creature's body shaking until its shake time is over
    ACTION_TAG_WOBBLE = 0xB111, // a tapped bridge wobbling where it waits
    ACTION_TAG_BOB = 0xB112, // a floating piece bobbing up and down, stopped when it is taken
    ACTION_TAG_PIECE_MOVE = 0xB113, // a tapped or dropped piece of a puzzle moving to its place or back home
    ACTION_TAG_TREE_SHAKE = 0xB114, // a tree shaking or nodding at a wrong answer
};
