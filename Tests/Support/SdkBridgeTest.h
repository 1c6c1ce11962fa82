#pragma once

// The fixture of the platform bridge's tests: a save directory of its own, a record of the bridge's login and
// video broadcasts, and everything the bridge reaches released afterwards.

#include "Core/Director.h"
#include "Core/Notifications.h"
#include "Data/ConfigDataCenter.h"
#include "Data/SaveManager.h"
#include "Entity/EntityMgr.h"
#include "Io/FileUtils.h"
#include "Io/UserDefault.h"
#include "Platform/SDKMgr.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace sdktest {

class SdkBridgeTest : public ::testing::Test {
protected:
    // The saves go to a folder of the temporary directory named after `folder` and this process.
    explicit SdkBridgeTest(const std::string& folder)
        : saves(std::filesystem::temp_directory_path() / (folder + "-" + std::to_string(::getpid())))
    { }

    void SetUp() override
    {
        std::filesystem::create_directories(saves);
        engine::FileUtils::instance().setWritablePath(saves.string());
    }
    void TearDown() override
    {
        engine::Notifications::instance().removeAllObservers(this);
        engine::Director::instance().reset();
        EntityMgr::release();
        SDKMgr::release();
        SaveManager::release();
        ConfigDataCenter::release();
        engine::UserDefault::instance().close();
        std::filesystem::remove_all(saves);
    }

    // From now on the login and video broadcasts are written down in `heard`.
    void listenToTheBridge()
    {
        for (const char* name : {"NotFinishLogin", "Not_Video_Play_Success", "Not_Video_Play_Failure"})
            engine::Notifications::instance().addObserver(this, name, [this, name] { heard.push_back(name); });
    }
    static void step(int frames = 1)
    {
        for (int i = 0; i < frames; ++i)
            engine::Director::instance().step();
    }

    std::filesystem::path saves;
    std::vector<std::string> heard;
};

} // namespace sdktest
