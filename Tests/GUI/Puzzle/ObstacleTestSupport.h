#pragma once

#include "../Controls/ControlTestSupport.h"
#include "ResourceOverlay.h"

#include "Core/Director.h"
#include "Core/Log.h"
#include "GUI/Puzzle/Obstacles/BaseObsControl.h"
#include "GUI/Puzzle/PuzzlePublic.h"
#include "GUI/Puzzle/RunningStage.h"
#include "Input/EventDispatcher.h"
#include "Io/FileUtils.h"
#include "Map/TMXTiledMap.h"

#include <filesystem>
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

    // The test's maps and layouts as res/PuzzleTest of the sample resources, built once a process.
    static const std::string& resources()
    {
        static const std::string root = [] {
            const fs::path sources
                = fs::temp_directory_path() / ("quillmar-obstacle-sources-" + std::to_string(getpid()));
            fs::remove_all(sources);
            fs::create_directories(sources / "res" / "PuzzleTest");
            for (const auto& file : fs::directory_iterator(fs::path(QUILLMAR_SOURCE_DIR) / "Tests/GUI/Puzzle/Data"))
                fs::copy_file(file.path(), sources / "res" / "PuzzleTest" / file.path().filename());
            std::string built = driver::overlaySampleResources("obstacles", sources);
            fs::remove_all(sources);
            return built;
        }();
        return root;
    }

    void SetUp() override
    {
        ControlTest::SetUp();
        ASSERT_FALSE(resources().empty()) << "the test maps build";
        engine::FileUtils::instance().setResourceRoot(resources());
        // They stand in the running stage, as the obstacles of an adventure do once its runner is made.
        Stage::setRunning(RunningStage::instance());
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
