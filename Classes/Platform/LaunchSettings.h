#pragma once

#include <string>

// What the program that starts the game decides for it beyond the platform SDK: on a phone nothing, so
// every value has its phone meaning by default.
struct LaunchSettings {
    // A stage to open at once, level 1 to 12, with its kind "puzzle", "parkour" or "dispel"; 0 for the
    // usual road from the logo.
    int stageLevel = 0;
    std::string stageKind;
    // Where the game server is really reached when the host serves it itself; empty to use the net table's.
    std::string gameServerAddress;

    static LaunchSettings& current();
};
