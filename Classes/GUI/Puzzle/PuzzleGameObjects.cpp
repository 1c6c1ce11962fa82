// The terrain edges and the objects of a level part: the heroine and one obstacle per map object, filed in
// the solid or the trigger list in map order, which decides what a name lookup finds first.

#include "GUI/Puzzle/PuzzleGame.h"

#include "AppDelegate/SceneManager.h"
#include "Core/Log.h"
#include "GUI/Play/PlayScene.h"
#include "GUI/Puzzle/Obstacles/BaseObsControl.h"
#include "GUI/Puzzle/PuzzleObsTables.h"
#include "GUI/Puzzle/PuzzlePublic.h"
#include "GUI/Puzzle/PuzzleRole.h"
#include "Map/PhysicsWorld.h"
#include "Map/TMXTiledMap.h"

namespace {

PlayScene* playScene()
{
    return dynamic_cast<PlayScene*>(SceneManager::instance()->getCurrScene());
}

void logUnknown(int gameLevel, const std::string& type, const engine::ValueMap& values)
{
    engine::log("PuzzleBaseGame::addObject level == %d objectname == %s", gameLevel, type.c_str());
    reportMapFault(engine::valueAt(values, "name").asString(), type,
        "is of a type that game level " + std::to_string(gameLevel) + " does not know");
}

} // namespace

// The edges are built before the objects because addObject stands the heroine on the terrain
// height sampled here. The objects are added even when there is no physics world or no "DiXing"
// group.
void PuzzleBaseGame::addDiXing()
{
    PlayScene* scene = playScene();
    engine::PhysicsWorld* world = nullptr;
    // The world is taken only after InitPhysicsWorld succeeds; otherwise it stays null and no edge
    // is made.
    if (scene && scene->InitPhysicsWorld())
        world = scene->getPhysicsWorld();
    engine::TMXObjectGroup* group = tileMap ? tileMap->getObjectGroup("DiXing") : nullptr;
    if (world && group) {
        for (const engine::Value& object : group->getObjects()) {
            const engine::ValueMap& values = object.asValueMap();
            int x = engine::valueAt(values, "x").asInt();
            int y = engine::valueAt(values, "y").asInt();
            std::vector<engine::Vec2> points;
            for (const engine::Value& point : engine::valueAt(values, "polylinePoints").asValueVector()) {
                const engine::ValueMap& p = point.asValueMap();
                // Polyline points are offsets from the object with y counted downwards, so x is
                // added and y subtracted: an object at (100, 300) with a point (40, -20) gives
                // (140, 320).
                points.push_back({static_cast<float>(x + engine::valueAt(p, "x").asInt()),
                    static_cast<float>(y - engine::valueAt(p, "y").asInt())});
            }
            engine::Node* edge = engine::Node::create();
            edge->setName(engine::valueAt(values, "name").asString());
            terrainHolder->addChild(edge);
            // An edge node that addEdges turns down stays in the holder, so getDiXingByName still
            // finds it, but it has nothing to switch off.
            if (!world->addEdges(edge, points, true))
                continue;
            // An edge whose "iseffect" reads 0 starts disabled; setDiXingEffect can enable it
            // later through the node its name finds.
            if (engine::valueAt(values, "iseffect").asInt() == 0)
                setDiXingEffect(edge, false);
        }
    }
    addObjects();
}

void PuzzleBaseGame::addObjects(const char* group, engine::Node* holder)
{
    engine::TMXObjectGroup* objects = tileMap ? tileMap->getObjectGroup(group) : nullptr;
    if (!objects || !holder)
        return;
    for (engine::Value& object : objects->getObjects())
        addObject(object.asValueMap(), holder);
}

// The category is settled before anything is created, and it decides the path: the heroine, an
// obstacle, or nothing. An object that can't be used is skipped, and the loop in addObjects goes
// on with the next one.
void PuzzleBaseGame::addObject(engine::ValueMap& values, engine::Node* holder)
{
    std::string type = engine::valueAt(values, "baseType").asString();
    std::string categoryFault;
    int category = PuzzlePublic::getTypeByTypeName(gameLevel, type, values, &categoryFault);
    // A category fault has its own message, so it is reported before the unknown type test and the
    // object gets one report, not two.
    if (!categoryFault.empty()) {
        reportMapFault(engine::valueAt(values, "name").asString(), type, categoryFault);
        return;
    }
    if (category == OBJECT_NONE) {
        logUnknown(gameLevel, type, values);
        return;
    }
    if (category == OBJECT_ROLE) {
        addRoleByValueArr(values, holder);
        if (PuzzleRole* heroine = getRole()) {
            // Only the x of her map position counts. Her y comes from the terrain, so at x 120
            // over ground of height 80 she starts at (120, 80), which is also kept as
            // savePosition.
            float x = heroine->getPositionX();
            savePosition = {x, getPosyByPosx(x)};
            heroine->setPosition(savePosition);
        }
        return;
    }
    // Other categories are passed over without a report.
    if (category != OBJECT_SOLID && category != OBJECT_TRIGGER)
        return;
    BaseObsControl* obstacle = PuzzlePublic::createObsWithValueArr(gameLevel, type);
    // Here the name has a category but no obstacle came of it. The return keeps the null from
    // being used where the assertion does not stop the program.
    if (!obstacle) {
        logUnknown(gameLevel, type, values);
        engine::logAssert(false, "PuzzleBaseGame::addObject can not create object");
        engine::log("error in Classes/GUI/Puzzle/PuzzleGame, addObject");
        return;
    }
    // Map size, level and part are set first, so they are already in place when initWithValueArr
    // reads the object's values.
    obstacle->setTmxMapSize(mapSize);
    obstacle->setGameLevel(gameLevel);
    obstacle->setGameLevelPart(gameLevelPart);
    obstacle->initWithValueArr(values);
    if (const ObsTypeRow* row = findObsType(gameLevel, type))
        obstacle->checkMapNeeds(row->needs, values);
    // An obstacle that its own map data leaves nothing to be (a star the stage does not count) said so as it
    // read it, and stays out of the part.
    if (obstacle->getShouldRemove())
        return;
    // From here on the step reaches it through its list: those in colArr can correct her position,
    // those in pickArr are only tested for overlap with her box.
    holder->addChild(obstacle);
    (category == OBJECT_SOLID ? colArr : pickArr).emplace_back(obstacle);
}

void PuzzleBaseGame::addRoleByValueArr(engine::ValueMap& values, engine::Node* holder)
{
    PuzzleRole* heroine = PuzzleRole::createInst(gameLevelPart == 1);
    if (!heroine)
        return;
    heroine->initWithValueArr(values);
    holder->addChild(heroine);
    setRole(heroine);
}

// Without a play scene the result is the initial height of an unfilled sample. Each step asks
// twice, at her left and right edges, and takes the higher ground.
float PuzzleBaseGame::getPosyByPosx(float x) const
{
    HeightAndNormal sample;
    if (PlayScene* scene = playScene())
        scene->GetPhysicsWorldTerrainHeigtAndNormal(x, sample);
    return sample.height;
}

void PuzzleBaseGame::setDiXingEffect(engine::Node* edge, bool on)
{
    PlayScene* scene = playScene();
    engine::PhysicsWorld* world = scene ? scene->getPhysicsWorld() : nullptr;
    if (!edge || !world)
        return;
    if (engine::PhysicsEdges* edges = world->getEdgesOf(edge))
        edges->setEnabled(on);
}

engine::Node* PuzzleBaseGame::getDiXingByName(const std::string& name)
{
    return terrainHolder ? terrainHolder->getChildByName(name) : nullptr;
}
