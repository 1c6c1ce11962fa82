#pragma once

// The three kinds of stage. The value indexes the stage-type names and every per-type array.
enum ELevelType : int {
    LEVEL_TYPE_PUZZLE = 0,
    LEVEL_TYPE_PARKOUR = 1,
    LEVEL_TYPE_DISPEL = 2,
};
constexpr int kLevelTypeCount = 3;

// The levels: ids 0 to 9 are on the selection ring, 10 and 11 carry the end of the story. The id is the
// decimal suffix of the per-level save keys and the bit of the chip masks. The level number, which the
// player sees, is the id plus one.
enum ELevelID : int {
    LEVEL_ID_1 = 0,
    LEVEL_ID_2,
    LEVEL_ID_3,
    LEVEL_ID_4,
    LEVEL_ID_5,
    LEVEL_ID_6,
    LEVEL_ID_7,
    LEVEL_ID_8,
    LEVEL_ID_9,
    LEVEL_ID_10,
    LEVEL_ID_11,
    LEVEL_ID_12,
    // Not a level: one past the last, which the count below must equal.
    LEVEL_ID_END,
};
// How many levels the game has. The level ids, the game levels with their obstacle tables and runner
// classes, and the stage a launch may open are each checked against it where they are written.
constexpr int kLevelCount = 12;
static_assert(LEVEL_ID_END == kLevelCount, "one level id for each level");
// The levels on the selection ring; the others come after them.
constexpr int kRingLevelCount = 10;

// The part of an adventure level; every run starts in the first.
enum ELevelPart : int {
    LEVEL_PART_FIRST = 1,
};

// The text language, which picks the language variants of the tables.
enum EGameFontType : int {
    FONT_TYPE_CHINESE = 0,
    FONT_TYPE_ENGLISH = 1,
    FONT_TYPE_KOREAN = 2,
};

// The screen that asked for the rewarded video now playing.
enum EPlayVideoType : int {
    PLAY_VIDEO_NONE = 0,
    PLAY_VIDEO_HOME = 1,
    PLAY_VIDEO_SELECT = 2,
    PLAY_VIDEO_STORE = 3,
    PLAY_VIDEO_REVIVE = 4,
};
