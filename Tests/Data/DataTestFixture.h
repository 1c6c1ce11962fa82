/*
 * Gives each data test a private directory under the system's temporary path, points the file
 * services at it and takes the log into memory. SetUp builds that state before the test body runs.
 * TearDown releases the services first, while their paths still lead into the directory, and only
 * then clears the paths, detaches the log and deletes the directory.
 */
#pragma once

#include "Core/Log.h"
#include "Data/ConfigDataCenter.h"
#include "Data/SaveManager.h"
#include "Entity/EntityMgr.h"
#include "Io/FileUtils.h"
#include "Io/UserDefault.h"
#include "Platform/SDKMgr.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

// A resource root and a writable directory of the test's own, the log captured, and the data services
// made afresh for each test on the platform code it asks for.
class DataTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test processes running at the same time out of each other's files.
        directory = std::filesystem::temp_directory_path()
            / ("quillmar-data-" + std::to_string(getpid()) + "-"
                + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was cut short may have left a directory of this name, and its saves would
        // change the results.
        std::filesystem::remove_all(directory);
        std::filesystem::create_directories(directory / "resources");
        std::filesystem::create_directories(directory / "saves");
        engine::resetResourceErrorLog();
        // The sink captures this fixture, so TearDown must detach it before the fixture is
        // destroyed.
        engine::setLogSink([this](engine::LogKind kind, const std::string& line) {
            lines.push_back(line);
            if (kind != engine::LogKind::Plain)
                problems.push_back(line);
        });
        auto& files = engine::FileUtils::instance();
        files.setResourceRoot((directory / "resources").string());
        files.setSearchPaths({});
        files.setWritablePath((directory / "saves").string());
        setPlatform(0);
    }

    void TearDown() override
    {
        EntityMgr::release();
        ConfigDataCenter::release();
        SaveManager::release();
        SDKMgr::release();
        engine::UserDefault::instance().close();
        auto& files = engine::FileUtils::instance();
        files.setWritablePath("");
        files.setResourceRoot("");
        engine::setLogSink(nullptr);
        // With an error code the removal reports failure instead of throwing out of TearDown.
        std::error_code ignored;
        std::filesystem::remove_all(directory, ignored);
    }

    static void setPlatform(int code) { SDKMgr::instance()->setPlatfrom(code); }

    void writeResource(const std::string& name, const std::string& text) const
    {
        auto path = directory / "resources" / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

    std::filesystem::path savePath(const std::string& name) const { return directory / "saves" / name; }

    bool logged(const std::string& fragment) const
    {
        // Plain lines are searched as well as problems, and a fragment matches anywhere within a
        // line.
        for (const auto& line : lines)
            if (line.find(fragment) != std::string::npos)
                return true;
        return false;
    }

    std::filesystem::path directory;
    std::vector<std::string> lines;
    // Assertions and missing or malformed resources.
    std::vector<std::string> problems;
};
