/*
 * Picks the runner for a level and builds one part of it under the open adventure form. init()
 * creates a stack of named holder nodes, then reads the map and moves its tile layers into the
 * holders that bear their names, so the holders must exist first. addObjects() later fills the
 * object holders, lets the obstacles check their partners and drops the map, so it needs the map
 * that init() loaded. The part ends with removeSelf(), which deletes the runner.
 */
#include "GUI/Puzzle/PuzzleGame.h"

#include "Common/SoundManage.h"
#include "Common/VuqLayout.h"
#include "Core/Director.h"
#include "Core/Log.h"
#include "GUI/Puzzle/Obstacles/BaseObsControl.h"
#include "GUI/Puzzle/PuzzleDialogueManager.h"
#include "GUI/Puzzle/PuzzleGameForm.h"
#include "GUI/Puzzle/PuzzleGameLevels.h"
#include "GUI/Puzzle/PuzzlePublic.h"
#include "GUI/Puzzle/PuzzleRole.h"
#include "GUI/Puzzle/RunningStage.h"
#include "GUI/UIManager.h"
#include "Map/TMXTiledMap.h"
#include "Ui/LayoutLoader.h"

#include <cstdio>
#include <iterator>
#include <string>

namespace {

constexpr int kBaseHolderZ = 10;
// Three planes, matched by index with `farHolders`; a higher z is nearer the viewer.
constexpr int kFarHolderZ[3] = {30, 40, 50};
constexpr int kWorldHolderZ = 60;
constexpr int kTerrainHolderZ = 100;
constexpr int kBlackEdgeZ = 199;
constexpr int kBlockLayerZ = 10;
constexpr const char* kBlackEdgeFile = "Puzzle/PuzzleBlackEdgeNode.csb";

// The world holder's stack, back to front: tile layers and object groups by their map names.
struct HolderRow {
    const char* name;
    int z;
};
// Holders are found by these names, so each name in kBlockLayers and in the groups of addObjects()
// needs a row here. moveInto() would otherwise be given a null parent.
constexpr HolderRow kContentHolders[] = {
    {"BackBlock1", 10},
    {"BackObj1", 20},
    {"BackBlock2", 30},
    {"BackObj2", 40},
    {"BackBlock3", 50},
    {"BackObj3", 60},
    {"MidBlock1", 70},
    {"StaticObj", 80},
    {"MidBlock2", 90},
    {"MidBlock3", 100},
    {"MidObj1", 110},
    {"MidObj2", 120},
    {"MidObj3", 130},
    {"FrontBlock1", 140},
    {"FrontObj1", 150},
    {"FrontBlock2", 160},
    {"FrontObj2", 170},
    {"FrontBlock3", 180},
    {"FrontObj3", 190},
    {"SaveAndGuideObj", 200},
    {"ColJiGuanObj", 210},
};

// The index is shared with `blockLayers`: entry 3 is "MidBlock1" in both.
constexpr const char* kBlockLayers[PuzzleBaseGame::kBlockLayerCount] = {"BackBlock1", "BackBlock2", "BackBlock3",
    "MidBlock1", "MidBlock2", "MidBlock3", "FrontBlock1", "FrontBlock2", "FrontBlock3"};

// Gives each runner class a plain function of one common type, so that the classes can stand in a
// table.
template <class Runner> PuzzleBaseGame* makeRunner()
{
    return new Runner;
}

// The runner class of each game level, from game level 1 on. Game level 10 plays with the runner of 9.
constexpr PuzzleBaseGame* (*kRunners[])()
    = {makeRunner<PuzzleGame1>, makeRunner<PuzzleGame2>, makeRunner<PuzzleGame3>, makeRunner<PuzzleGame4>,
        makeRunner<PuzzleGame5>, makeRunner<PuzzleGame6>, makeRunner<PuzzleGame7>, makeRunner<PuzzleGame8>,
        makeRunner<PuzzleGame9>, makeRunner<PuzzleGame9>, makeRunner<PuzzleGame11>, makeRunner<PuzzleGame12>};
static_assert(std::size(kRunners) == PuzzlePublic::kLastGameLevel, "one runner class for each game level");

// Moves a node from wherever it is into a new parent, keeping it alive on the way.
void moveInto(engine::Node* node, engine::Node* parent, int z)
{
    // Leaving the old parent may drop the last reference to the node; this one holds it until the
    // new parent has it.
    engine::RefPtr<engine::Node> keep(node);
    node->removeFromParentAndCleanup(false);
    parent->addChild(node, z);
}

} // namespace

PuzzleBaseGame* PuzzleBaseGame::create(int levelNumber, int part)
{
    const int level = PuzzlePublic::getGameLevelByGuanQiaLevel(levelNumber);
    PuzzleBaseGame* game = nullptr;
    if (level >= 1 && level <= PuzzlePublic::kLastGameLevel) {
        // The table starts at 0 and levels at 1: level 10 reads entry 9, which makes a
        // PuzzleGame9.
        game = kRunners[level - 1]();
    } else {
        // The plain runner builds the map but has no pass: a stage that nothing could ever win.
        const std::string problem
            = "PuzzleBaseGame::create game level " + std::to_string(level) + " has no runner class";
        engine::logAssert(false, problem.c_str());
        game = new PuzzleBaseGame;
    }
    game->init(levelNumber, part);
    return game;
}

PuzzleBaseGame::PuzzleBaseGame()
{
    // Said here, where the program always runs it: a static object in RunningStage.cpp would be left out of the
    // program by the linker when nothing there names that file.
    Stage::setRunning(RunningStage::instance());
}

PuzzleBaseGame::~PuzzleBaseGame()
{
    // The sound manager may already be gone when the program closes, so it is asked for only while
    // it exists. The name must be built just as in init(), or the music that was started there
    // would play on.
    if (SoundManage::exists())
        SoundManage::instance()->stopSound("m_level_" + std::to_string(levelNumber));
}

// Half of the height beyond the design height: a window 100 units taller gives 50, and one of the
// design height or lower gives 0.
float PuzzleBaseGame::tallWindowMargin(float windowHeight)
{
    return windowHeight > kDesignHeight ? (windowHeight - kDesignHeight) / 2 : 0;
}

float PuzzleBaseGame::worldShift(float windowHeight)
{
    return tallWindowMargin(windowHeight) - kWorldBottom;
}

// The numbers are stored first because the steps after them read them: the far factors depend on
// the part, and the map's file name on level and part. Without the form nothing is built, since
// every holder hangs on it.
bool PuzzleBaseGame::init(int number, int part)
{
    levelNumber = number;
    gameLevel = PuzzlePublic::getGameLevelByGuanQiaLevel(number);
    gameLevelPart = part;
    setTheBGLayerMoveScale();
    form = UIManager::instance()->findForm<PuzzleGameForm>(WINDOW_ID_PUZZLE_GAME);
    if (!engine::logAssert(form.get() != nullptr, "PuzzleBaseGame::init the adventure form is not open"))
        return false;

    buildHolders();
    loadMapLayers();
    loadScenery();

    auto* dialogue = PuzzleDialogueManager::createInst(gameLevel, 0);
    dialogueManager = dialogue;
    form->addChild(dialogue);

    engine::Size window = engine::Director::instance().getWinSize();
    if (engine::Node* blackEdgeNode = engine::loadLayout(kBlackEdgeFile)) {
        form->addChild(blackEdgeNode, kBlackEdgeZ);
        // On a taller window the edges move up by the same margin that worldShift() adds to the
        // world, so the two stay in line.
        if (window.height > kDesignHeight)
            blackEdgeNode->setPosition(0, tallWindowMargin(window.height));
    }

    addDiXing();
    SoundManage::instance()->playSound("m_level_" + std::to_string(levelNumber));
    return true;
}

void PuzzleBaseGame::buildHolders()
{
    engine::Size window = engine::Director::instance().getWinSize();
    baseHolder = engine::Node::create();
    form->addToMidLayer(baseHolder, kBaseHolderZ);
    for (size_t i = 0; i < farHolders.size(); ++i) {
        farHolders[i] = engine::Node::create();
        form->addToMidLayer(farHolders[i], kFarHolderZ[i]);
    }
    worldHolder = engine::Node::create();
    form->addToMidLayer(worldHolder, kWorldHolderZ);
    terrainHolder = engine::Node::create();
    form->addChild(terrainHolder, kTerrainHolderZ);

    // Each content holder gets the same shift, so a layer or object put into one keeps its map
    // position and still lines up with those in the others.
    float shift = worldShift(window.height);
    for (const HolderRow& row : kContentHolders) {
        engine::Node* holder = engine::Node::create();
        holder->setName(row.name);
        holder->setPosition(0, shift);
        worldHolder->addChild(holder, row.z);
        contentHolders.emplace_back(row.name, holder);
    }
}

void PuzzleBaseGame::loadMapLayers()
{
    char file[64];
    // Level 3, part 1 reads "res/Map/Puzzle_map_03_1.tmx"; the level is padded to two digits, the
    // part is not.
    std::snprintf(file, sizeof file, "res/Map/Puzzle_map_%02d_%d.tmx", gameLevel, gameLevelPart);
    tileMap = engine::TMXTiledMap::create(file);
    if (!tileMap)
        return;
    form->addToMidLayer(tileMap, 0);
    mapSize = tileMap->getContentSize();
    sceneSize = {mapSize.width, mapSize.height - kSceneHeightCut};
    savePosition = {0, 0};
    saveRange = sceneSize.width;
    for (size_t i = 0; i < blockLayers.size(); ++i) {
        engine::TMXLayer* layer = tileMap->getLayer(kBlockLayers[i]);
        // A map need not have all nine layers. A missing one is stored as null at its index, so
        // readers of `blockLayers` must test for it.
        blockLayers[i] = layer;
        if (layer)
            moveInto(layer, getContentHolder(kBlockLayers[i]), kBlockLayerZ);
    }
}

void PuzzleBaseGame::addObjects()
{
    // The groups run from the front of the stack to the back. This sets the order in which objects
    // are made, not how they are drawn: that comes from the z of their holders.
    static constexpr const char* kGroups[kObjectGroupCount] = {"ColJiGuanObj", "SaveAndGuideObj", "FrontObj3",
        "FrontObj2", "FrontObj1", "MidObj3", "MidObj2", "MidObj1", "StaticObj", "BackObj3", "BackObj2", "BackObj1"};
    for (const char* group : kGroups)
        addObjects(group, getContentHolder(group));
    // Partners may stand later in the map than the object that names them.
    const BaseObsControl::PartLists lists{
        [this](const std::string& name) { return getObsInColArr(name); },
        [this](const std::string& name) { return getObsInPickArr(name); },
        [this](const std::string& name) { return getDiXingByName(name) != nullptr; },
    };
    // This second pass has to wait until all groups are in, so that a partner from a later group
    // can be found.
    for (ObstacleList* list : {&colArr, &pickArr})
        for (const engine::RefPtr<BaseObsControl>& obstacle : *list)
            obstacle->checkPartners(lists);
    // The map is only read while the part is built; its layers live on in the holders.
    if (tileMap) {
        tileMap->removeFromParentAndCleanup(true);
        tileMap = nullptr;
    }
}

// Returns null for a name that has no row in kContentHolders.
engine::Node* PuzzleBaseGame::getContentHolder(const std::string& name) const
{
    for (const auto& [holderName, holder] : contentHolders)
        if (holderName == name)
            return holder;
    return nullptr;
}

void PuzzleBaseGame::setTheBGLayerMoveScale()
{
    if (farPlanesKeepPaceWithWorld(gameLevelPart)) {
        farFactors = {engine::Vec2{1, 1}, engine::Vec2{1, 1}, engine::Vec2{1, 1}};
        return;
    }
    // Shares of the world's movement, the first plane being the slowest: for 100 units of the
    // world they come to 20, 50 and 80. Factors of 1, as above, take the difference away.
    farFactors = {engine::Vec2{0.2f, 0.2f}, engine::Vec2{0.5f, 0.5f}, engine::Vec2{0.8f, 0.8f}};
}

void PuzzleBaseGame::setRole(PuzzleRole* heroine)
{
    role = heroine;
}

void PuzzleBaseGame::setRideObstacle(BaseObsControl* obstacle)
{
    rideObstacle = obstacle;
}

// Null is ignored. Nothing checks for duplicates, so an obstacle added twice is listed twice.
void PuzzleBaseGame::addObsToPickArr(BaseObsControl* obstacle)
{
    if (obstacle)
        pickArr.emplace_back(obstacle);
}

// Deletes the runner, so it must have been made with new, as create() does, and the caller must
// not use its pointer afterwards. The role, the ridden obstacle and both lists are let go first,
// while the runner is still whole.
void PuzzleBaseGame::removeSelf()
{
    role = nullptr;
    rideObstacle = nullptr;
    colArr.clear();
    pickArr.clear();
    delete this;
}
