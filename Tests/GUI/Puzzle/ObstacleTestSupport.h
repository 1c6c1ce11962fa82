#pragma once

#include "../Controls/ControlTestSupport.h"

#include "Core/Director.h"
#include "Core/Log.h"
#include "GUI/Puzzle/Obstacles/BaseObsControl.h"
#include "GUI/Puzzle/PuzzlePublic.h"
#include "Input/EventDispatcher.h"
#include "Io/FileUtils.h"
#include "Map/TMXTiledMap.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <unistd.h>

namespace obstest {

namespace fs = std::filesystem;

// The game on the sample resources and on the test's own small maps and layouts, which the resource build
// makes from Tests/GUI/Puzzle/Data into res/PuzzleTest. Obstacles are made as the runner makes them, from
// the objects of a map, and stand on a plain layer where map and screen coordinates agree.
class ObstacleTest : public controltest::ControlTest {
protected:
    static constexpr int kGameLevel = 1;

    static void SetUpTestSuite()
    {
        const fs::path data = fs::path(__FILE__).parent_path() / "Data";
        const fs::path sources = fs::path(__FILE__).parent_path().parent_path().parent_path().parent_path();
        work() = fs::temp_directory_path() / ("quillmar-obstacles-" + std::to_string(getpid()));
        fs::remove_all(work());
        fs::create_directories(work() / "src" / "res" / "PuzzleTest");
        for (const auto& file : fs::directory_iterator(data))
            fs::copy_file(file.path(), work() / "src" / "res" / "PuzzleTest" / file.path().filename());
        const std::string command = "python3 -B '" + (sources / "Tools" / "build_resources.py").string() + "' '"
            + (work() / "src").string() + "' '" + (work() / "out").string() + "' >'" + (work() / "log.txt").string()
            + "' 2>&1";
        buildStatus() = std::system(command.c_str());
        // The built samples beside the test's own files, under one root.
        const fs::path samples = QUILLMAR_TEST_RESOURCES;
        // A folder both hold is merged file by file, since the build also writes into some of the samples' folders.
        std::function<void(const fs::path&, const fs::path&)> linkMissing
            = [&](const fs::path& from, const fs::path& into) {
                  for (const auto& entry : fs::directory_iterator(from)) {
                      const fs::path target = into / entry.path().filename();
                      if (!fs::exists(target))
                          fs::create_symlink(entry.path(), target);
                      else if (entry.is_directory() && fs::is_directory(target) && !fs::is_symlink(target))
                          linkMissing(entry.path(), target);
                  }
              };
        linkMissing(samples, work() / "out");
    }
    static void TearDownTestSuite() { fs::remove_all(work()); }

    void SetUp() override
    {
        ControlTest::SetUp();
        std::ifstream log(work() / "log.txt");
        ASSERT_EQ(buildStatus(), 0) << std::string(std::istreambuf_iterator<char>(log), {});
        engine::FileUtils::instance().setResourceRoot((work() / "out").string());
        layer = engine::Layer::create();
        stage->addChild(layer);
    }

    // The object of that name in a test map, as the runner hands it over.
    engine::ValueMap object(const std::string& map, const std::string& name)
    {
        engine::TMXTiledMap* tiles = engine::TMXTiledMap::create("res/PuzzleTest/" + map + ".tmx");
        if (!tiles) {
            ADD_FAILURE() << "no test map " << map;
            return {};
        }
        mapSize = tiles->getContentSize();
        for (const auto& group : tiles->getObjectGroups())
            for (const engine::Value& value : group->getObjects())
                if (engine::valueAt(value.asValueMap(), "name").asString() == name)
                    return value.asValueMap();
        ADD_FAILURE() << "no object " << name << " in " << map;
        return {};
    }

    // An obstacle made, configured and placed as the runner does it.
    template <class T> T* make(const std::string& map, const std::string& name, int gameLevel = kGameLevel)
    {
        engine::ValueMap values = object(map, name);
        const std::string type = engine::valueAt(values, "baseType").asString();
        BaseObsControl* made = PuzzlePublic::createObsWithValueArr(gameLevel, type);
        if (!made) {
            ADD_FAILURE() << "the factory makes nothing of " << type;
            return nullptr;
        }
        made->setTmxMapSize(mapSize);
        made->setGameLevel(gameLevel);
        made->setGameLevelPart(1);
        made->initWithValueArr(values);
        layer->addChild(made);
        T* typed = dynamic_cast<T*>(made);
        EXPECT_NE(typed, nullptr) << name << " is not of the expected class";
        return typed;
    }

    // Fingers by hand: each call queues one event and steps one frame, as a real finger arrives.
    void press(int finger, engine::Vec2 at) { queue(&engine::EventDispatcher::queueTouchBegan, finger, at); }
    void moveFinger(int finger, engine::Vec2 to) { queue(&engine::EventDispatcher::queueTouchMoved, finger, to); }
    void lift(int finger, engine::Vec2 at) { queue(&engine::EventDispatcher::queueTouchEnded, finger, at); }
    void tapAt(int finger, engine::Vec2 at)
    {
        press(finger, at);
        lift(finger, at);
    }

    static fs::path& work()
    {
        static fs::path path;
        return path;
    }
    static int& buildStatus()
    {
        static int status = -1;
        return status;
    }

    engine::Layer* layer = nullptr;
    engine::Size mapSize;

private:
    void queue(void (engine::EventDispatcher::*event)(int, engine::Vec2), int finger, engine::Vec2 at)
    {
        (engine::Director::instance().getEventDispatcher().*event)(finger, at);
        play.step();
    }
};

} // namespace obstest
