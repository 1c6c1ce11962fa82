/*
 * Checks how the desktop program reads its command line and how it judges a resources folder. Most
 * tests go through the fixture's parse(), which calls host::parseOptions in the same process with
 * a made-up program name, folder and locale. The last two turn to the resources: one asks
 * host::resourcesProblem about several folders, the other starts the real program and reads its
 * output and exit code. A refusal is held to the same form throughout: a reason that fits on one
 * line and, where there is an exit code, one other than zero.
 */
#include "Options.h"

#include "Entity/PlayerTypes.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

// A command line without the program name, and whether it must be accepted. It stores bare
// pointers, so the strings behind them have to outlive the row.
struct Row {
    std::vector<const char*> args;
    bool accepted;
};

class OptionsTest : public ::testing::Test {
protected:
    // Takes the arguments by value because it puts the program name in front, where argv[0]
    // belongs. The locale is a parameter so that the result does not depend on the machine running
    // the tests.
    host::ParseResult parse(std::vector<const char*> args, const std::string& locale = "C")
    {
        args.insert(args.begin(), "quillmar");
        return host::parseOptions(static_cast<int>(args.size()), args.data(), exeDir, "/nonexistent-saves", locale);
    }
    // Lays out a bin folder with a Resources folder beside it and passes bin as the program's own
    // folder. Creating directories that already exist is no error, so leftovers from an earlier
    // run do no harm.
    void SetUp() override
    {
        auto root = std::filesystem::temp_directory_path() / "quillmar-options-test";
        std::filesystem::create_directories(root / "bin");
        std::filesystem::create_directories(root / "Resources");
        exeDir = (root / "bin").string();
    }
    std::string exeDir;
};

TEST_F(OptionsTest, AcceptsGoodOptionsAndRefusesBadOnesWithOneLine)
{
    // The last level, and the one a level past it.
    const std::string lastStage = std::to_string(kLevelCount) + ":dispel";
    // Both stage strings are named variables because the rows keep only their c_str() pointers.
    // Temporaries would be gone before the loop reads them.
    const std::string pastTheLast = std::to_string(kLevelCount + 1) + ":puzzle";
    const Row rows[] = {
        {{}, true},
        {{"--size", "1136x640"}, true},
        {{"--stage", lastStage.c_str()}, true},
        {{"--platform", "4", "--language", "ko"}, true},
        {{"--size", "big"}, false},
        {{"--size", "10x10"}, false},
        {{"--stage", "0:puzzle"}, false},
        {{"--stage", pastTheLast.c_str()}, false},
        {{"--stage", "3:race"}, false},
        {{"--language", "fr"}, false},
        {{"--platform", "four"}, false},
        {{"--no-such-option"}, false},
        {{"--resources", "/nonexistent-resources"}, false},
    };
    for (const auto& row : rows) {
        auto result = parse(row.args);
        // An empty row has no args[0] to read, so it gets a label of its own.
        std::string shown = row.args.empty() ? "(none)" : row.args[0];
        EXPECT_EQ(result.options.has_value(), row.accepted) << shown;
        if (!row.accepted) {
            EXPECT_NE(result.exitCode, 0) << shown;
            EXPECT_EQ(result.message.find('\n'), std::string::npos) << shown << ": " << result.message;
        }
    }
}

TEST_F(OptionsTest, StageAndSizeAreRead)
{
    auto result = parse({"--stage", "4:parkour", "--size", "1280x720"});
    // Stops here if the options were refused, as the lines below dereference the optional.
    ASSERT_TRUE(result.options);
    EXPECT_EQ(result.options->stageLevel, 4);
    EXPECT_EQ(result.options->stageKind, "parkour");
    EXPECT_EQ(result.options->width, 1280);
    EXPECT_EQ(result.options->height, 720);
}

TEST_F(OptionsTest, LanguageDefaultsToTheSystemsAndToEnglishOtherwise)
{
    // Only the language part of the locale counts, so zh_CN.UTF-8 gives zh. German is not offered
    // and falls back to en, and in the last line an explicit option wins over a Korean locale.
    EXPECT_EQ(parse({}, "zh_CN.UTF-8").options->language, "zh");
    EXPECT_EQ(parse({}, "ko_KR.UTF-8").options->language, "ko");
    EXPECT_EQ(parse({}, "de_DE.UTF-8").options->language, "en");
    EXPECT_EQ(parse({"--language", "zh"}, "ko_KR").options->language, "zh");
}

} // namespace

TEST_F(OptionsTest, OnlyABuildOfTheResourcesIsTakenForThem)
{
    const std::filesystem::path empty = std::filesystem::temp_directory_path() / "quillmar-options-test" / "empty";
    std::filesystem::create_directories(empty);
    const struct {
        std::string dir;
        bool taken;
    } rows[] = {
        {QUILLMAR_TEST_RESOURCES, true},
        {std::string(QUILLMAR_SOURCE_DIR) + "/Resources", false}, // The sources, Config folder and all.
        {empty.string(), false},
        {"/nonexistent-resources", false},
    };
    for (const auto& row : rows) {
        // An empty answer means the folder is accepted; otherwise the string is the reason.
        const std::string problem = host::resourcesProblem(row.dir);
        EXPECT_EQ(problem.empty(), row.taken) << row.dir << ": " << problem;
        EXPECT_EQ(problem.find('\n'), std::string::npos) << problem;
    }
}

TEST_F(OptionsTest, TheProgramGivenTheResourceSourcesSaysSoInOneLineAndFails)
{
    const std::string saves = (std::filesystem::temp_directory_path() / "quillmar-options-test" / "saves").string();
    // The dummy drivers let the program run without a display or sound device. The single quotes
    // keep paths with spaces whole, and 2>&1 brings the error stream into the pipe, since popen
    // reads only standard output.
    const std::string command = std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '") + QUILLMAR_PROGRAM
        + "' --resources '" + QUILLMAR_SOURCE_DIR + "/Resources' --save-dir '" + saves + "' --size 640x480 2>&1";
    FILE* program = popen(command.c_str(), "r");
    ASSERT_NE(program, nullptr);
    std::string said;
    char buffer[256];
    // A line longer than the buffer arrives in pieces, so the pieces are joined until the program
    // closes its output.
    while (std::fgets(buffer, sizeof buffer, program))
        said += buffer;
    const int status = pclose(program);
    // An exit code can be read from the status only if the process exited normally.
    ASSERT_TRUE(WIFEXITED(status)) << said;
    EXPECT_NE(WEXITSTATUS(status), 0) << said;
    EXPECT_NE(said.find("not a build of the resources"), std::string::npos) << said;
    // The first newline must also be the last character, which rules out a second line and a
    // missing line end. With no output at all both sides would be npos, so silence is caught by
    // the text check above.
    EXPECT_EQ(said.find('\n'), said.size() - 1) << "one line: " << said;
}
