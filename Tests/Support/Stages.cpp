/*
 * Lists the stages that tests can play and brings the game to any of them. A test first launches
 * the application with start or launchToHome; open then chains prepare, which points the player at
 * the stage and enters the play scene, and build, which puts the stage's form on that scene. The
 * steps pass their state through the game's singletons, so their order matters, while the
 * application itself belongs to the caller's pointer.
 */
#include "Stages.h"

#include "AppDelegate/SceneManager.h"
#include "Core/Director.h"
#include "Entity/EntityMgr.h"
#include "Entity/Player.h"
#include "GUI/Form.h"
#include "GUI/UIFactory.h"
#include "GUI/UIManager.h"
#include "Io/UserDefault.h"
#include "Platform/SDKMgr.h"

namespace stages {

namespace {

constexpr int kFramesPerSecond = 60;
// The logo takes under 10 s on every platform.
constexpr int kFramesToReachHome = kFramesPerSecond * 10;
// A stage's form takes its first steps (layout, map, opening animation) before it plays.
constexpr int kFramesToSettle = kFramesPerSecond;

// Adventures come first, then runners, then battles. The number in a name is the level id's value
// plus one, and named() looks for exactly this text.
std::vector<Stage> listed()
{
    std::vector<Stage> list;
    // Every level has an adventure, played from its first part, where every run of it starts.
    for (int level = LEVEL_ID_1; level < kLevelCount; ++level)
        list.push_back({"Adventure" + std::to_string(level + 1), LEVEL_TYPE_PUZZLE, static_cast<ELevelID>(level),
            LEVEL_PART_FIRST});
    for (int level = LEVEL_ID_1; level < kRingLevelCount; ++level)
        list.push_back(
            {"Runner" + std::to_string(level + 1), LEVEL_TYPE_PARKOUR, static_cast<ELevelID>(level), LEVEL_PART_FIRST});
    for (int level = LEVEL_ID_1; level < kRingLevelCount; ++level)
        list.push_back(
            {"Battle" + std::to_string(level + 1), LEVEL_TYPE_DISPEL, static_cast<ELevelID>(level), LEVEL_PART_FIRST});
    return list;
}

// Runner and battle stages share one window id, so a form found by it does not tell which of the
// two is open.
WINDOW_ID windowOf(ELevelType type)
{
    switch (type) {
    case LEVEL_TYPE_PUZZLE:
        return WINDOW_ID_PUZZLE_GAME;
    case LEVEL_TYPE_PARKOUR:
    case LEVEL_TYPE_DISPEL:
        return WINDOW_ID_PLAY;
    }
    return WINDOW_ID_PLAY;
}

Form* showPlayForm(ELevelType type)
{
    UIFactory* factory = UIFactory::instance();
    switch (type) {
    case LEVEL_TYPE_PUZZLE:
        return factory->showPuzzleGameForm();
    case LEVEL_TYPE_PARKOUR:
        return factory->showParkourForm();
    case LEVEL_TYPE_DISPEL:
        return factory->showDispelForm();
    }
    return nullptr;
}

} // namespace

const std::vector<Stage>& all()
{
    // Built once and kept until the process ends, so the pointers that named() gives stay valid.
    static const std::vector<Stage> stages = listed();
    return stages;
}

// GoogleTest finds this function by argument-dependent lookup and shows the name where it would
// otherwise print the stage's bytes.
void PrintTo(const Stage& stage, std::ostream* out)
{
    *out << stage.name;
}

const Stage* named(const std::string& name)
{
    for (const Stage& stage : all())
        if (stage.name == name)
            return &stage;
    return nullptr;
}

bool start(driver::GameDriver& play, std::unique_ptr<GameApplication>& app, std::unique_ptr<SDKBase> sdk, int platform)
{
    // The SDK and platform are in place before the application is created, so its launch already
    // meets them.
    SDKMgr::installHostSdk(std::move(sdk));
    SDKMgr::instance()->setPlatfrom(platform);
    // The new application is created before reset destroys the one the pointer held. The cast is
    // unchecked and relies on createApplication giving a GameApplication.
    app.reset(static_cast<GameApplication*>(engine::createApplication()));
    return play.launch(*app);
}

bool launchToHome(
    driver::GameDriver& play, std::unique_ptr<GameApplication>& app, std::unique_ptr<SDKBase> sdk, engine::Size design)
{
    // Stored and flushed before the launch, so that the setting is there when the application
    // starts.
    engine::UserDefault::instance().setBoolForKey("Screen", true);
    engine::UserDefault::instance().flush();
    engine::Director::instance().setDesignResolutionSize(design.width, design.height);
    if (!start(play, app, std::move(sdk), 0))
        return false;
    // The 600 frames are a limit, not a fixed wait: stepping ends as soon as home is the current
    // scene. Running out is also reported to the failure handler.
    return play.waitUntil(
        [] { return SceneManager::instance()->getCurrSceneID() == SCENE_HOME; }, kFramesToReachHome, "the home scene");
}

bool launchToHome(driver::GameDriver& play, std::unique_ptr<GameApplication>& app, std::unique_ptr<SDKBase> sdk)
{
    return launchToHome(play, app, std::move(sdk), engine::Director::instance().getFrameSize());
}

bool prepare(driver::GameDriver& play, const Stage& stage)
{
    Player* player = EntityMgr::instance()->pPlayer();
    if (!player)
        return false;
    // Level and type are set before the scene change, so they hold during the frame in which the
    // play scene comes up.
    player->setCurrLevel(stage.level);
    player->setCurrLevelType(stage.type);
    SceneManager::instance()->onStatusChanged(SCENE_PLAY);
    play.step();
    // The stage opens here in place of the load form, which knows only each level's first part.
    if (Form* load = UIManager::instance()->findForm(WINDOW_ID_LOAD))
        load->removeFromParentAndCleanup(true);
    player->initCurrData();
    // Set after initCurrData, so the part the stage asks for stands whatever that call sets.
    player->setCurrLevelPart(static_cast<ELevelPart>(stage.part));
    return SceneManager::instance()->getCurrScene() != nullptr;
}

Form* build(const Stage& stage)
{
    engine::Scene* scene = SceneManager::instance()->getCurrScene();
    // Without a scene no form is made, since there would be nothing to add it to.
    Form* form = scene ? showPlayForm(stage.type) : nullptr;
    if (form)
        scene->addChild(form);
    return form;
}

Form* open(driver::GameDriver& play, const Stage& stage)
{
    if (!prepare(play, stage) || !build(stage))
        return nullptr;
    play.step(kFramesToSettle);
    // Asks for the form again instead of keeping the pointer from build, because the form may have
    // gone during the 60 frames; the result is then null.
    return playForm(stage);
}

Form* playForm(const Stage& stage)
{
    return UIManager::instance()->findForm(windowOf(stage.type));
}

} // namespace stages
