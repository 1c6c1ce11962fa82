#pragma once

#include <string>

// What the program that starts the game decides for it beyond the platform SDK: on a phone nothing, so
// every value has its phone meaning by default.
struct LaunchSettings {
    // A stage to open at once, level 1 to 12, with its kind "puzzle", "parkour" or "dispel"; 0 for the
    // usual road from the logo.
    int stageLevel = 0;
    std::string stageKind;
    // A host that serves the sample game server itself says where: a net table naming the sample address
    // is sent there instead. Any other address is left alone.
    std::string sampleServerAddress;
    std::string sampleServedAt;

    static LaunchSettings& current();
};
