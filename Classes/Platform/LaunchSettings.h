#pragma once

#include <string>

// What the program that starts the game decides for it beyond the platform SDK: on a phone nothing, so
// every value has its phone meaning by default.
struct LaunchSettings {
    // A stage to open at once, level 1 to kLevelCount, with its kind "puzzle", "parkour" or "dispel"; 0 for the
    // usual road from the logo.
    int stageLevel = 0;
    std::string stageKind;
    // A host that serves the sample game server itself says where: a net table naming the sample address
    // is sent there instead. Any other address is left alone.
    std::string sampleServerAddress;
    std::string sampleServedAt;
    // The text language (an EGameFontType) that the player of a desktop build chose; it stands in for the
    // language panel, which the game keeps hidden. -1 keeps the saved language.
    int language = -1;

    static LaunchSettings& current();
};
