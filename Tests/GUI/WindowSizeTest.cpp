/*
 * Points the engine's file lookup at a scratch folder and checks what
 * GameApplication::readWindowSize makes of Config/size.info there. The fixture saves the global
 * resource root and search paths, swaps in its own folder and collects log lines, then puts
 * everything back. One test rewrites the file row by row, the other leaves it absent and so relies
 * on the folder starting out empty.
 */
#include "AppDelegate/GameApplication.h"

#include "Core/Log.h"
#include "Io/FileUtils.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The size file of a resource folder of the test's own.
class WindowSizeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = fs::temp_directory_path() / ("quillmar-size-" + std::to_string(getpid()));
        fs::create_directories(dir / "Config");
        auto& files = engine::FileUtils::instance();
        savedRoot = files.getResourceRoot();
        savedPaths = files.getSearchPaths();
        files.setResourceRoot(dir.string());
        files.setSearchPaths({});
        engine::resetResourceErrorLog();
        engine::setLogSink([this](engine::LogKind, const std::string& line) { lines.push_back(line); });
    }
    void TearDown() override
    {
        // The sink captured this, so it has to go before the fixture does, or a later log line
        // would be pushed into a destroyed vector.
        engine::setLogSink(nullptr);
        auto& files = engine::FileUtils::instance();
        files.setResourceRoot(savedRoot);
        files.setSearchPaths(savedPaths);
        fs::remove_all(dir);
    }
    // The stream is a temporary: it truncates the old text, and its destruction at the semicolon
    // closes the file before anyone reads it.
    void write(const std::string& text) { std::ofstream(dir / "Config" / "size.info") << text; }

    fs::path dir;
    std::string savedRoot;
    std::vector<std::string> savedPaths;
    std::vector<std::string> lines;
};

TEST_F(WindowSizeTest, TheSizeFileGivesTheWindowAndAnUnusableOneTheReferenceSize)
{
    struct Row {
        const char* text;
        engine::Size size;
    };
    const Row rows[] = {
        {"{1280,800}", {1280, 800}},
        {"{1920.5,1080}\n", {1920.5f, 1080}},
        {"{0,0}", {1136, 640}},
        {"{-800,600}", {1136, 640}},
        {"{1280}", {1136, 640}},
        {"wide", {1136, 640}},
        {"{100000,600}", {1136, 640}},
        {"{nan,600}", {1136, 640}},
    };
    for (const auto& row : rows) {
        write(row.text);
        EXPECT_EQ(GameApplication::readWindowSize(), row.size) << row.text;
    }
    EXPECT_FALSE(lines.empty()) << "an unusable file is logged";
}

TEST_F(WindowSizeTest, AMissingSizeFileGivesTheReferenceSize)
{
    EXPECT_EQ(GameApplication::readWindowSize(), engine::Size(1136, 640));
    EXPECT_FALSE(lines.empty());
}

} // namespace
