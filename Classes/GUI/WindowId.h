#pragma once

// The fixed id of every form. A form registers under its id while it exists; several forms may share an
// id, and the registry then holds the last one made.
enum WINDOW_ID : int {
    WINDOW_ID_NONE = -1,
    WINDOW_ID_LOGO = 0,
    WINDOW_ID_HOME = 1,
    // The running parkour or dispel stage.
    WINDOW_ID_PLAY = 2,
    WINDOW_ID_PLAY_3 = 3,
    WINDOW_ID_GAME = 4,
    WINDOW_ID_LOAD = 5,
    WINDOW_ID_RESULT = 6,
    WINDOW_ID_PAUSE = 7,
    WINDOW_ID_SELECT = 8,
    // The running adventure stage, through which its mechanisms reach the level runner.
    WINDOW_ID_PUZZLE_GAME = 9,
    WINDOW_ID_SUANPAN_GAME = 10,
    WINDOW_ID_DOWN_ICE_GAME = 11,
    WINDOW_ID_LOCK_BOX_GAME = 12,
    WINDOW_ID_JIU_GONG_GAME = 13,
    WINDOW_ID_PUZZLE_TIP = 14,
    WINDOW_ID_PLAY_15 = 15,
    WINDOW_ID_PLAY_16 = 16,
    WINDOW_ID_SCREEN = 17,
    WINDOW_ID_STORE = 18,
    WINDOW_ID_PURCHASE = 19,
    WINDOW_ID_SETUP = 20,
    WINDOW_ID_REVIVE = 21,
    WINDOW_ID_STORY = 22,
    WINDOW_ID_PASS = 23,
    WINDOW_ID_WAITING = 24,
    WINDOW_ID_UNINSTALL_TIP = 25,
    WINDOW_ID_UNUSED_26 = 26,
    WINDOW_ID_UNUSED_27 = 27,
    WINDOW_ID_UNLOCK_LEVEL = 28,
    WINDOW_ID_LOCK_LEVEL_TIP = 29,
    WINDOW_ID_GET_REWARD_SHOW = 30,
    WINDOW_ID_SHARE = 31,
    WINDOW_ID_ACHIEVE = 32,
    WINDOW_ID_SIGN_IN = 33,
    WINDOW_ID_BOOKS = 34,
    WINDOW_ID_LOGIN = 35,
    WINDOW_ID_UNUSED_36 = 36,
    WINDOW_ID_ABOUT = 37,
    WINDOW_ID_UNUSED_38 = 38,
    // Message boxes: one and two buttons, the exit confirmation that the back key closes, and the third kind.
    WINDOW_ID_MESSAGE = 39,
    WINDOW_ID_MESSAGE_EXIT = 40,
    WINDOW_ID_MESSAGE_THIRD = 41,
};

constexpr int kWindowCount = 42;

// The name of each window, by id: the key of its row in the layout table.
extern const char* const WindowNames[kWindowCount];

constexpr bool isWindowId(int id)
{
    return id >= 0 && id < kWindowCount;
}
