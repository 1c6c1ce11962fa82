/*
 * Turns the command line into checked start options, or into a message and an exit code for the
 * caller to act on. Defaults are filled in first, the parser overwrites those the user gave, and
 * then size, stage, language and folders are checked in turn, the first failure ending the work.
 * Options reach the result only after the last check has passed. A separate check looks deeper
 * into a resource folder and answers with the problem as text, empty when there is none.
 */
#include "Options.h"

#include "Entity/PlayerTypes.h"

#include <CLI/CLI.hpp>

#include <filesystem>
#include <regex>

namespace host {

namespace {
// What the resource build writes last, and nothing else holds.
constexpr const char* kBuildManifest = ".manifest.json";

// The window sizes --size accepts: none too small to read the screens, none beyond the engine's largest picture.
constexpr int kLeastWidth = 160;
constexpr int kLeastHeight = 120;
constexpr int kMostSide = 8192;

// The game's language for a locale: Chinese, English or Korean, English when it is none of the three.
std::string languageFromLocale(const std::string& locale)
{
    // Only the start of the locale counts, so "zh_CN.UTF-8" gives zh, and an empty locale falls
    // through to en.
    if (locale.rfind("zh", 0) == 0)
        return "zh";
    if (locale.rfind("ko", 0) == 0)
        return "ko";
    return "en";
}
} // namespace

ParseResult parseOptions(int argc, const char* const* argv, const std::string& exeDir, const std::string& dataDir,
    const std::string& systemLocale)
{
    CLI::App app{"Quillmar, a side-view adventure game", "quillmar"};
    Options options;
    // The ".." is folded by text alone, without touching the disk: "/opt/game/bin" gives
    // "/opt/game/Resources". Options hold their defaults before parsing because the parser leaves
    // the variable of an absent option as it is.
    options.resources = (std::filesystem::path(exeDir) / ".." / "Resources").lexically_normal().string();
    options.saveDir = dataDir;
    std::string size, stage;
    app.add_option("--resources", options.resources, "Directory of the built resources");
    app.add_option("--save-dir", options.saveDir, "Directory for saved games");
    app.add_option("--size", size, "Window size in pixels, WIDTHxHEIGHT");
    app.add_option("--platform", options.platform, "Platform code reported by the SDK");
    app.add_option("--language", options.language, "Language: zh, en or ko")->check(CLI::IsMember({"zh", "en", "ko"}));
    const std::string levels = "1 to " + std::to_string(kLevelCount);
    app.add_option("--stage", stage, "Open one stage directly: LEVEL:puzzle|parkour|dispel, LEVEL " + levels);

    ParseResult result;
    try {
        // CallForHelp derives from ParseError, so its handler has to come first; otherwise asking
        // for help would be reported as an error.
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        result.message = app.help();
        return result;
    } catch (const CLI::ParseError& error) {
        result.exitCode = error.get_exit_code() ? error.get_exit_code() : 2;
        result.message = std::string("quillmar: ") + error.what();
        return result;
    }

    auto fail = [&](const std::string& line) {
        result.exitCode = 2;
        result.message = "quillmar: " + line;
        return result;
    };
    if (!size.empty()) {
        std::smatch m;
        // The whole text must match, and five digits at most keep stoi within int: "99999x640"
        // passes here and is refused by the range check below.
        if (!std::regex_match(size, m, std::regex(R"(([0-9]{2,5})x([0-9]{2,5}))")))
            return fail("--size must be WIDTHxHEIGHT, such as 1136x640");
        options.width = std::stoi(m[1]);
        options.height = std::stoi(m[2]);
        if (options.width < kLeastWidth || options.height < kLeastHeight || options.width > kMostSide
            || options.height > kMostSide)
            return fail("--size must lie between " + std::to_string(kLeastWidth) + "x" + std::to_string(kLeastHeight)
                + " and " + std::to_string(kMostSide) + "x" + std::to_string(kMostSide));
    }
    if (!stage.empty()) {
        std::smatch m;
        if (!std::regex_match(stage, m, std::regex(R"(([0-9]{1,2}):(puzzle|parkour|dispel))")))
            return fail("--stage must be LEVEL:puzzle, LEVEL:parkour or LEVEL:dispel");
        options.stageLevel = std::stoi(m[1]);
        options.stageKind = m[2];
        // Two digits let 0 and 99 through the pattern, so the range is checked here.
        if (options.stageLevel < 1 || options.stageLevel > kLevelCount)
            return fail("--stage: the level must be " + levels);
    }
    if (options.language.empty())
        options.language = languageFromLocale(systemLocale);
    // With an error code the test gives false for a missing or unreadable path instead of
    // throwing.
    std::error_code error;
    if (!std::filesystem::is_directory(options.resources, error))
        return fail("no resources in " + options.resources + " (build them, or give --resources)");
    if (options.saveDir.empty())
        return fail("no directory for saved games (give --save-dir)");
    result.options = options;
    return result;
}

std::string resourcesProblem(const std::string& dir)
{
    namespace fs = std::filesystem;
    std::error_code error;
    if (!fs::is_directory(dir, error))
        return "no resources in " + dir + " (build them, or give --resources)";
    // An existing folder without the manifest gets its own message, since the path is then more
    // likely wrong than the build absent.
    if (!fs::is_regular_file(fs::path(dir) / kBuildManifest, error))
        return dir + " is not a build of the resources (give --resources the folder they are built into, such as "
            + "build/Resources)";
    if (!fs::is_directory(fs::path(dir) / "Config", error))
        return "no game resources in " + dir + " (build them again, or give --resources)";
    return {};
}

} // namespace host
