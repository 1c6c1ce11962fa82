/*
 * Sets up the resource loader and the server connection, then switches between scenes while
 * remembering the current and the previous one. Start-up runs from onGameInit through onStartGame
 * either to the logo or, with a stage level in the launch settings, through startStage to the play
 * scene; both ways end in onStatusChanged. createScene makes the scene, and the director then runs
 * it or puts it in place of the running one. The destructor takes down the services that the
 * scenes work with.
 */
#include "AppDelegate/SceneManager.h"

#include "AppDelegate/ReachedStage.h"
#include "Common/SoundManage.h"
#include "Core/Director.h"
#include "Core/Log.h"
#include "Data/ConfigDataCenter.h"
#include "Entity/EntityMgr.h"
#include "Entity/Player.h"
#include "GUI/MenuScenes.h"
#include "GUI/Play/PlayScene.h"
#include "GUI/UIFactory.h"
#include "GUI/UIManager.h"
#include "Io/FileUtils.h"
#include "Net/HttpProxy.h"
#include "Platform/LaunchSettings.h"
#include "Platform/SDKMgr.h"
#include "Render/SpriteFrameCache.h"
#include "Render/TextureCache.h"
#include "Spine/SpineCache.h"

#include <sstream>
#include <vector>

// Both are settings of the build (see Classes/CMakeLists.txt).
#ifndef QUILLMAR_RESOURCE_KEY
#error "the build names the resource key"
#endif
#ifndef QUILLMAR_CHANNEL_TABLE
#error "the build names the distribution channels"
#endif

namespace {
const char* const kSearchPaths[] = {"res", "res/Play", "res/Select", "Config", "Sound"};

constexpr const char* kClearKey = "SCHEDULE_CLEAR";
constexpr float kClearDelay = 0.02f;
constexpr const char* kTextureReportKey = "SCHEDULE_LOGINFO";
constexpr float kTextureReportInterval = 3.0f;

// Every stage starts at these, whatever the stage before left.
constexpr int kStartPass = 2;
constexpr int kStartGamePart = 12001;

const std::vector<std::string>& channelTable()
{
    // Built from the build's comma-separated list on the first call and kept from then on. The
    // position of a name is its platform code, and an empty piece between commas keeps its place:
    // "a,,b" gives "a" for 0, an empty name for 1 and "b" for 2.
    static const std::vector<std::string> table = [] {
        std::vector<std::string> names;
        std::stringstream list(QUILLMAR_CHANNEL_TABLE);
        for (std::string name; std::getline(list, name, ',');)
            names.push_back(name);
        return names;
    }();
    return table;
}

engine::Scene* createScene(ESceneID id)
{
    switch (id) {
    case SCENE_LOGO:
        return LogoScene::createInst();
    case SCENE_HOME:
        return HomeScene::createInst();
    case SCENE_SELECT:
        return SelectScene::createInst();
    case SCENE_PLAY:
        if (Player* player = EntityMgr::instance()->pPlayer()) {
            // Set before the play scene is made, so that the scene finds the starting values
            // already in the player. Without a player this is skipped and the scene is made all
            // the same.
            player->setCurrPass(kStartPass);
            player->setCurrentGamePartNum(kStartGamePart);
        }
        return PlayScene::createInst();
    default:
        return nullptr;
    }
}
} // namespace

SceneManager::~SceneManager()
{
    // Timers are registered under this object's address, so they go before the object does.
    engine::Director::instance().getScheduler().unscheduleAll(this);
    ConfigDataCenter::release();
    EntityMgr::release();
    SpineCache::release();
    net::HttpProxy::release();
    UIFactory::release();
    UIManager::release();
    SoundManage::release();
    SDKMgr::release();
}

void SceneManager::onGameInit()
{
    auto& files = engine::FileUtils::instance();
    for (const char* path : kSearchPaths)
        files.addSearchPath(path);
    // The launch sets the key itself only when it has to open a window; with a window already
    // there, this call is the one that sets it.
    useResourceKey();
    net::HttpProxy::instance()->initNetServer();
    onStartGame();
}

void SceneManager::useResourceKey()
{
    engine::FileUtils::instance().setCipher(kResourceSign, QUILLMAR_RESOURCE_KEY);
}

void SceneManager::onStartGame()
{
    const LaunchSettings& launch = LaunchSettings::current();
    if (launch.stageLevel > 0)
        startStage(launch.stageLevel, launch.stageKind);
    else
        onStatusChanged(SCENE_LOGO);
}

void SceneManager::startStage(int level, const std::string& kind)
{
    // Levels count from 1 in the launch settings and from 0 in ELevelID: level 3 becomes id 2. Any
    // kind other than the two tested below, an empty one included, opens the puzzle stage.
    const auto id = static_cast<ELevelID>(level - 1);
    ELevelType type = LEVEL_TYPE_PUZZLE;
    if (kind == "parkour")
        type = LEVEL_TYPE_PARKOUR;
    else if (kind == "dispel")
        type = LEVEL_TYPE_DISPEL;
    // The stage plays as it would for a player who has come this far: with the controls its guides handed
    // over, and the progress she finds when she goes back to the selection.
    reached::seedSave(id, type);
    // The player is made only after the save is seeded, and is given level and type before the
    // switch, since the play scene is made during it.
    Player* player = EntityMgr::instance()->createPlayer();
    player->setCurrLevel(id);
    player->setCurrLevelType(type);
    onStatusChanged(SCENE_PLAY);
}

void SceneManager::onStatusChanged(ESceneID id)
{
    // The new scene already sees the one before it as the previous scene while it is being made.
    ESceneID before = frontId;
    // Going from home to selection, frontId becomes SCENE_HOME here, while currentId stays
    // SCENE_HOME until the new scene has been made and handed to the director.
    frontId = currentId;
    bool known = id >= SCENE_LOGO && id <= SCENE_PLAY;
    if (known) {
        engine::Scene* scene = createScene(id);
        if (!scene) {
            // The running scene stays, and so does the record of it.
            frontId = before;
            engine::logAssert(false, "SceneManager::onStatusChanged could not make the scene");
            return;
        }
        auto& director = engine::Director::instance();
        if (!director.getRunningScene())
            director.runWithScene(scene);
        else
            director.replaceScene(scene);
        currentScene = scene;
    }
    // Reached for an id outside the four as well; the running scene and currentScene are then left
    // as they were.
    currentId = id;
}

std::string SceneManager::channelOf(int platformCode)
{
    const auto& table = channelTable();
    if (platformCode < 0 || static_cast<size_t>(platformCode) >= table.size())
        return {};
    return table[platformCode];
}

std::string SceneManager::getChanneId() const
{
    return channelOf(SDKMgr::instance()->getPlatfrom());
}

void SceneManager::removeUnusedTextures()
{
    // Frames go before textures, because a texture that a frame still holds counts as used and
    // would survive the clearing.
    engine::SpriteFrameCache::instance().removeUnusedSpriteFrames();
    engine::Director::instance().getScheduler().schedule(
        this, kClearKey, [](float) { engine::TextureCache::instance().removeUnusedTextures(); }, kClearDelay, 0);
}

void SceneManager::startShowTextureMemeryInfo()
{
    engine::Director::instance().getScheduler().schedule(
        this, kTextureReportKey,
        [](float) { engine::log("%s", engine::TextureCache::instance().getCachedTextureInfo().c_str()); },
        kTextureReportInterval);
}
