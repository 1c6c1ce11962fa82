#pragma once

#include "Core/Geometry.h"
#include "Core/Ref.h"
#include "Core/Value.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Node;
class TMXTiledMap;
} // namespace engine

class BaseObsControl;
class BlackEdgeControl;
class GuideNodeObsControl;
class PuzzleDialogueManager;
class PuzzleGameForm;
class PuzzleRole;
class TouchTiShiControl;

// The level runner of an adventure stage: it builds one part of a level (map, scenery, terrain, heroine and
// obstacles) into the adventure form, steps it every frame, moves the camera, and keeps the check point.
// Mechanisms reach it through the form and use it to find their partners, kill the heroine and pass.
//
// It is no node: the form owns it and lets it go with `removeSelf`. What it builds lives in the form's tree,
// which outlives it; the obstacle lists hold their obstacles, so a mechanism that takes one off the stage
// never leaves a dangling entry.
class PuzzleBaseGame {
public:
    using ObstacleList = std::vector<engine::RefPtr<BaseObsControl>>;

    // The groups of a map part, from the front to the back, with their z in the world holder.
    static constexpr int kObjectGroupCount = 12;
    static constexpr int kBlockLayerCount = 9;
    // What the camera keeps out of sight below map y 0 on the design height.
    static constexpr float kWorldBottom = 224;
    static constexpr float kDesignHeight = 640;
    // The scene is this much lower than the map: the ground the map keeps below the screen.
    static constexpr float kSceneHeightCut = 320;
    // The camera moves at most this far on each axis in a step.
    static constexpr float kCameraLag = 30;
    // She snaps onto ground that lies at most this far below her.
    static constexpr float kGroundSnap = 0.5f;
    // The carry back to the check point runs at this speed along the longer axis.
    static constexpr float kReviveCarrySpeed = 1500;
    static constexpr int kShakeActionTag = 1017;
    static constexpr const char* kSledType = "XueQiaoInLevel6";

    // The runner class of the level number's game level, built and initialised.
    static PuzzleBaseGame* create(int levelNumber, int part);

    virtual ~PuzzleBaseGame();
    PuzzleBaseGame(const PuzzleBaseGame&) = delete;
    PuzzleBaseGame& operator=(const PuzzleBaseGame&) = delete;

    // Builds the part into the adventure form, which must be registered, on the play scene.
    virtual bool init(int levelNumber, int part);

    // The form's buttons and keys.
    virtual void onTouchUp();
    virtual void onTouchLeft();
    virtual void onTouchRight();
    virtual void onUnTouchLeftOrRight();

    virtual void addDiXing();
    virtual void addObjects();
    virtual void addObjects(const char* group, engine::Node* holder);
    virtual void addObject(engine::ValueMap& values, engine::Node* holder);

    // One step of play: the heroine, the obstacles' hooks and collisions, the terrain, removals, camera.
    virtual void onUpdate(float dt);
    virtual void setRoleInCenter();
    virtual void showTheRectImage(bool show);

    // The first obstacle of that node name in a list, or null.
    virtual BaseObsControl* getObsInColArr(const std::string& name);
    virtual BaseObsControl* getObsInPickArr(const std::string& name);
    // Takes the first obstacle of that name out of a list; its node stays on the stage, inert.
    virtual void removeObsInColArr(const std::string& name);
    virtual void removeObsInColArr(BaseObsControl* obstacle);
    virtual void removeObsInPickArr(const std::string& name);
    virtual void removeObsInPickArr(BaseObsControl* obstacle);

    // Nothing attacks in the adventure stage: the callback is never called.
    virtual void roleAttack(std::function<void()> done);
    // A disabled terrain edge is not found by the ground query.
    virtual void setDiXingEffect(engine::Node* edge, bool on);
    virtual engine::Node* getDiXingByName(const std::string& name);
    virtual void setSaveNode(int tag, const engine::Vec2& position, float range);
    // Kills the heroine: every obstacle hears of it, and the form shows the revive dialog after `delay`.
    virtual void roleDiedColImmediatelyObs(float delay);
    // Carries her back to the check point, then resets the obstacles to it.
    virtual void roleDiedColImmediatelyObs1(float delay);
    virtual void obsesInCheckPointReset();
    virtual void setTheWinTouchEnable(bool on);
    // Lets go of what it holds and frees itself.
    virtual void removeSelf();
    virtual void sucessSaveShiQuProp();
    // A guide trigger reached; the per-level runners decide what it means.
    virtual void doGuide(int tag, GuideNodeObsControl* guide);
    // A story talk that a mechanism asks for.
    virtual void talk(int id, const engine::Vec2& position);
    virtual void getCloneNode(engine::Node* target, engine::Node* source);
    // The altar reached; the per-level runners pass the stage.
    virtual void passGameCall();
    // The tutorial's double jump: input goes off until the tutorial turns it on again.
    virtual void guideTiaoYue();
    // Ends the tutorial step being served: its hint leaves the stage and no step is served.
    void endGuideStep();
    // The heroine turns right and the dialogue player plays the section beside the guide girl.
    virtual void startDialogue(const char* name, const engine::Vec2& position, bool showGirl);

    PuzzleRole* getRole() const { return role.get(); }
    void setRole(PuzzleRole* heroine);
    const engine::Size& getSceneSize() const { return sceneSize; }
    const engine::Size& getMapSize() const { return mapSize; }
    void setRoleCenterEnable(bool on) { roleCenterEnable = on; }
    bool getRoleCenterEnable() const { return roleCenterEnable; }
    int getGameLevel() const { return gameLevel; }
    int getGameLevelPart() const { return gameLevelPart; }
    int getCheckPointTag() const { return checkPointTag; }
    const engine::Vec2& getSavePosition() const { return savePosition; }
    float getSaveRange() const { return saveRange; }

    void setTheBGLayerMoveScale();
    void addRoleByValueArr(engine::ValueMap& values, engine::Node* holder);
    void yuActionInLevel8_2_1(engine::Node* fish);
    void yuActionInLevel8_2_2(engine::Node* fish);
    // The terrain height under x, in map coordinates; 0 where there is none.
    float getPosyByPosx(float x) const;
    // A shake of the world holder, or of the form's mid layer; input and the camera are off meanwhile.
    void startSceneShake(bool midLayer);
    void startSceneShake1();
    void stopSceneShake();
    bool getIsShaking() const { return isShaking; }
    void checkHaveShouldRemoveObs();
    // Silences every obstacle's sounds once the result form is up.
    void showTheResultFormCall();

    // The layers the camera moves: the world (heroine, obstacles, tiles) and the three far planes.
    engine::Node* getWorldHolder() const { return worldHolder; }
    engine::Node* getFarHolder(int index) const { return farHolders.at(index); }
    engine::Node* getTerrainHolder() const { return terrainHolder; }
    // The holder of an object group or block layer by its map name, or null.
    engine::Node* getContentHolder(const std::string& name) const;
    PuzzleDialogueManager* getDialogueManager() const { return dialogueManager.get(); }
    PuzzleGameForm* getForm() const { return form.get(); }

    // Mechanisms read and write these directly.
    ObstacleList& getColArr() { return colArr; }
    ObstacleList& getPickArr() { return pickArr; }
    // Appends an obstacle a mechanism made during play, such as a cloned shell.
    void addObsToPickArr(BaseObsControl* obstacle);
    BaseObsControl* getRideObstacle() const { return rideObstacle.get(); }
    void setRideObstacle(BaseObsControl* obstacle);

    // The world-holder y of map y 0 for a window height.
    static float worldShift(float windowHeight);
    // The extra height a window taller than the design gives to each side.
    static float tallWindowMargin(float windowHeight);

    // Far layers follow the camera by their factors; off, they move with the world.
    bool parallaxOn = true;
    // The tutorial step being served, 0 when none.
    int guideStep = 0;
    engine::WeakPtr<BlackEdgeControl> blackEdge;
    engine::WeakPtr<TouchTiShiControl> touchHint;

protected:
    // Makes the running stage the one every obstacle of this adventure stands in from its making.
    PuzzleBaseGame();

    // What the level's runner does its own way, each at its place in building a part.
    // Whether the far planes of a part move with the world (factor 1) in place of their parallax factors.
    virtual bool farPlanesKeepPaceWithWorld(int /*part*/) const { return false; }
    // What a level adds to "FarLayer2", which is never tiled.
    virtual void addToFarLayer2(engine::Node* /*layer*/) { }
    // Whether a level animates "FarLayer4" itself, in place of tiling it.
    virtual bool animateFarLayer4(engine::Node* /*layer*/) { return false; }
    void addFishInLevel8(engine::Node* layer);
    void startSeaInLevel8(engine::Node* sea);

    // Where a far layer's copies end, and where they must reach for the camera's travel over the map.
    void tileFarLayer(engine::Node* layer, engine::Node* holder, float factor);

private:
    void buildHolders();
    void loadMapLayers();
    void loadScenery();
    // The x of a point of the form's bottom edge in a layer's space, and of a node's position in the form's.
    float pointInLayer(engine::Node* layer, float formX) const;
    float formX(engine::Node* node) const;
    // The heroine's move against the solid obstacles; returns whether she landed on one.
    bool collideWithSolids(engine::Vec2& will, float dt, BaseObsControl* sled);
    void collideWithOne(BaseObsControl* obstacle, engine::Vec2& will, float dt, bool& onRoad);
    void touchTriggers(const engine::Vec2& will, float dt);
    static void dropFlagged(ObstacleList& list);
    engine::Node* shakenNode() const;

    std::array<engine::Node*, kBlockLayerCount> blockLayers{};
    // The content holders by map name, in the order the world holder stacks them.
    std::vector<std::pair<std::string, engine::Node*>> contentHolders;
    engine::Node* terrainHolder = nullptr;
    engine::Node* baseHolder = nullptr;
    std::array<engine::Node*, 3> farHolders{};
    engine::Node* worldHolder = nullptr;
    engine::WeakPtr<BaseObsControl> rideObstacle;
    std::array<engine::Vec2, 3> farFactors{};
    engine::TMXTiledMap* tileMap = nullptr;
    engine::WeakPtr<PuzzleDialogueManager> dialogueManager;
    engine::WeakPtr<PuzzleRole> role;
    engine::WeakPtr<PuzzleGameForm> form;
    engine::Size mapSize;
    engine::Size sceneSize;
    int gameLevel = 0;
    int levelNumber = 0;
    int gameLevelPart = 0;
    int checkPointTag = 1;
    engine::Vec2 savePosition;
    float saveRange = 0;
    bool roleCenterEnable = true;
    ObstacleList pickArr;
    ObstacleList colArr;
    engine::Vec2 parallaxOrigin;
    bool isShaking = false;
    bool shakeMidLayer = false;
    engine::Vec2 shakeRestPos;
};
