/*
 * Fills the loading bar and then swaps itself for the play form of the chosen stage. init picks
 * one of two clocks: the frame update, or for a gesture battle a timed tick that also loads
 * skeletons. Both count the shared progress up and end in handOverLater, which opens the play form
 * once after a short delay. If the player, the map file, the form or the scene is missing, the way
 * leads back to the level selection.
 */
#include "GUI/Play/LoadForm.h"

#include "Actions/Actions.h"
#include "AppDelegate/SceneManager.h"
#include "Common/VuqUtils.h"
#include "Core/Log.h"
#include "Core/Numbers.h"
#include "Data/ConfigDataCenter.h"
#include "Entity/EntityMgr.h"
#include "Entity/Player.h"
#include "GUI/Menu/MenuPlacement.h"
#include "GUI/Puzzle/PuzzlePublic.h"
#include "GUI/UIFactory.h"
#include "Io/FileUtils.h"
#include "Scene/Scene.h"
#include "Spine/SpineCache.h"
#include "Ui/ImageView.h"
#include "Ui/LoadingBar.h"

#include <algorithm>
#include <cstdio>
#include <optional>

namespace {
constexpr const char* kTickKey = "LOAD_RES_TICK";
constexpr const char* kSeparator = ",";
constexpr float kBlinkSeconds = 0.3f;
constexpr uint8_t kBlinkOpacity = 120;

// The longest name, with two ints at full length, has 46 characters, so the buffer holds it. A
// format with one placeholder ignores the second number.
std::string formatted(const char* format, int a, int b = 0)
{
    char name[64];
    std::snprintf(name, sizeof name, format, a, b);
    return name;
}
} // namespace

std::string LoadForm::stageMapFile(ELevelID level, ELevelType type)
{
    // Levels count from 0 and map files from 1: level 2 of the runner stage reads
    // paoku_map_03.tmx.
    int number = level + 1;
    switch (type) {
    case LEVEL_TYPE_PUZZLE:
        // Adventure maps are numbered by game level; every stage starts in the first part of its map.
        return formatted(
            "res/Map/Puzzle_map_%02d_%d.tmx", PuzzlePublic::getGameLevelByGuanQiaLevel(number), LEVEL_PART_FIRST);
    case LEVEL_TYPE_PARKOUR:
        return formatted("res/Map/paoku_map_%02d.tmx", number);
    case LEVEL_TYPE_DISPEL:
        return formatted("res/Map/huatu_map%d_01.tmx", number);
    }
    return {};
}

bool LoadForm::init()
{
    if (!Form::init())
        return false;
    menu::stretchToScreen(widget<engine::ImageView>("Image_bg"), VUQ_ALIGN_CENTER);
    menu::placeAtOwn(widget<engine::ImageView>("Image_load_bg"));
    bar = widget<engine::LoadingBar>("LoadingBar_1");
    spot = widget<engine::ImageView>("Image_spot");
    if (bar)
        bar->setPercent(0);
    if (spot) {
        spot->setPositionX(0);
        spot->runAction(engine::repeatForever(
            engine::sequence(engine::fadeTo(kBlinkSeconds, kBlinkOpacity), engine::fadeTo(kBlinkSeconds, 255))));
    }

    Player* player = EntityMgr::instance()->pPlayer();
    // Without a player the plain frame update runs, and openPlayForm sends the user back once the
    // bar is through.
    if (player && player->getCurrLevelType() == LEVEL_TYPE_DISPEL) {
        std::string list = ConfigDataCenter::instance()->pass().text(player->getCurrLevel(), "load");
        preload = vuq::VuqUtils::SplitStringToFloat(list, kSeparator);
        schedule([this](float dt) { updateRes(dt); }, kTickKey, kTickSeconds);
    } else {
        scheduleUpdate();
    }
    return true;
}

// Takes the percentage to show, not an amount to add. Fractions are cut off and values above 100
// are held there. On a bar 400 wide, 37 puts the spot at 148.
void LoadForm::increaseProgress(float percent)
{
    int shown = percent < kFullProgress ? static_cast<int>(percent) : kFullProgress;
    if (bar) {
        bar->setPercent(static_cast<float>(shown));
        if (spot)
            spot->setPositionX(static_cast<float>(shown) * bar->getContentSize().width * 0.01f);
    }
}

void LoadForm::update(float)
{
    // Calls one to a hundred show 0 to 99, and the next one hands over. The update is stopped
    // first so that it does not run on during the delay.
    if (progress > kLastFrameProgress) {
        unscheduleUpdate();
        handOverLater();
        return;
    }
    increaseProgress(static_cast<float>(progress));
    ++progress;
}

// The ticks that load take progress from 0 to 100, one more shows the full bar, and the next hands
// over. That is 102 ticks, about two seconds at 0.02 each, however short the monster list is.
void LoadForm::updateRes(float)
{
    if (progress < kFullProgress) {
        loadRes();
    } else if (progress == kFullProgress) {
        increaseProgress(kFullProgress);
        ++progress;
    } else {
        unschedule(kTickKey);
        handOverLater();
    }
}

void LoadForm::loadRes()
{
    // Progress doubles as the index into the list, so the first 100 entries are loaded at most.
    // Past the end of a shorter list the tick just moves the bar.
    if (progress < static_cast<int>(preload.size())) {
        ConfigDataCenter* tables = ConfigDataCenter::instance();
        // The list was split into floats, so an entry has to pass as an integer before it may
        // serve as a row number. The fallback 0 is never looked up, because the test below checks
        // id first.
        std::optional<int> id = engine::checkedInt(preload[progress]);
        int monster = id.value_or(0);
        ConfigTable monsters = tables->disMonster();
        if (id && monsters.hasRow(monster)) {
            int animation = monsters.integer(monster, "aniId");
            ConfigTable animations = tables->animation();
            std::string json = animations.text(animation, "json");
            SpineCache* skeletons = SpineCache::instance();
            // Monsters may share an animation, and its skeleton data is then read once.
            if (!json.empty() && !skeletons->IsPreLoad(json))
                skeletons->AddData(json, animations.text(animation, "atlas"));
        } else {
            engine::log("the monster %g to load for the battle has no row", static_cast<double>(preload[progress]));
        }
    }
    ++progress;
    increaseProgress(static_cast<float>(std::min(progress, kFullProgress)));
}

void LoadForm::handOverLater()
{
    // Only the first call gets through, as the state never returns to Loading.
    if (state != State::Loading)
        return;
    state = State::HandingOver;
    // The pause gives the last bar position a chance to be drawn before the play form is built.
    runAction(engine::sequence(engine::delayTime(kHandOverDelay), engine::call([this] { openPlayForm(); })));
}

void LoadForm::openPlayForm()
{
    state = State::HandedOver;
    Player* player = EntityMgr::instance()->pPlayer();
    if (!player) {
        backToSelection("no player");
        return;
    }
    ELevelType type = player->getCurrLevelType();
    std::string map = stageMapFile(player->getCurrLevel(), type);
    // The map is checked before the form is built, so a stage without its file never opens. A type
    // outside the three gives an empty name and ends here too.
    if (map.empty() || !engine::FileUtils::instance().isFileExist(map)) {
        engine::log("the stage's map %s is missing", map.empty() ? "(of no stage type)" : map.c_str());
        backToSelection("its map is missing");
        return;
    }
    UIFactory* factory = UIFactory::instance();
    Form* stage = nullptr;
    switch (type) {
    case LEVEL_TYPE_PUZZLE:
        stage = factory->showPuzzleGameForm();
        break;
    case LEVEL_TYPE_PARKOUR:
        stage = factory->showParkourForm();
        break;
    case LEVEL_TYPE_DISPEL:
        stage = factory->showDispelForm();
        break;
    }
    engine::Scene* scene = SceneManager::instance()->getCurrScene();
    if (!stage || !scene) {
        backToSelection("no play form opened");
        return;
    }
    scene->addChild(stage);
    // The play form joins the scene before this one leaves, and nothing may follow, since removal
    // may free this form.
    removeFromParent();
}

void LoadForm::backToSelection(const char* why)
{
    engine::log("the stage cannot be played (%s); back to the level selection", why);
    SceneManager::instance()->onStatusChanged(SCENE_SELECT);
}
