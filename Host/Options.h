#pragma once

#include <optional>
#include <string>

namespace host {

// What a phone would decide for the game, given on the command line.
struct Options {
    std::string resources; // The built resources; next to the program by default.
    std::string saveDir; // The user's data directory by default.
    int width = 0; // 0 when the game should read its own window size.
    int height = 0;
    int platform = 0; // The code the platform SDK reports at start-up.
    std::string language; // "zh", "en" or "ko"; the system's by default.
    int stageLevel = 0; // The level number, 1 to kLevelCount, with --stage, else 0.
    std::string stageKind; // "puzzle", "parkour" or "dispel".
};

// The options, or what the program answers at once instead: the help text or one line about a bad option.
struct ParseResult {
    std::optional<Options> options;
    int exitCode = 0; // For help or a bad option: what the program returns at once.
    std::string message; // One clear line for a bad option, or the help text.
};

// Reads the command line. `exeDir` and `dataDir` supply the defaults of the two directories; `systemLocale`
// is the system's language setting (such as "ko_KR.UTF-8").
ParseResult parseOptions(int argc, const char* const* argv, const std::string& exeDir, const std::string& dataDir,
    const std::string& systemLocale);

// Why `dir` cannot serve as the game's resources, in one line, or empty when it is a build of them. Only the
// resource build writes its manifest, so the source folder and any other folder are told apart from a build.
std::string resourcesProblem(const std::string& dir);

} // namespace host
