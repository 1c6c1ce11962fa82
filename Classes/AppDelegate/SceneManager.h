#pragma once

#include "Common/VuqSingleton.h"
#include "Core/Ref.h"

#include <string>

namespace engine {
class Scene;
}

// The four scenes of the game.
enum ESceneID : int {
    SCENE_NONE = -1,
    SCENE_LOGO = 0,
    SCENE_HOME = 1,
    SCENE_SELECT = 2,
    SCENE_PLAY = 3,
};

// Runs the second half of start-up and is the only place where the running scene changes. Its release at
// shut-down releases the other services in a fixed order.
class SceneManager : public vuq::Singleton<SceneManager, vuq::SingletonBase> {
public:
    // The sign that marks enciphered resource files.
    static constexpr const char* kResourceSign = "Dravik";

    ~SceneManager() override;

    // Hands the engine's file loader the sign and the key of the build's resource files.
    static void useResourceKey();

    // Search paths, resource deciphering and the server address, then the logo scene.
    void onGameInit();
    // The logo scene, or the one stage the program was asked to open.
    void onStartGame();
    // Replaces the running scene without a transition; the first scene simply runs. An id outside the
    // four is recorded and changes nothing else.
    void onStatusChanged(ESceneID id);

    ESceneID getCurrSceneID() const { return currentId; }
    ESceneID getFrontSceneID() const { return frontId; }
    // Overwrites the current id alone, so that the next scene sees it as the one before.
    void setCurrSceneID(ESceneID id) { currentId = id; }
    // The scene the last switch made; the engine owns it.
    engine::Scene* getCurrScene() const { return currentScene.get(); }

    // The distribution channel of the platform code, sent with every server request; empty for a code
    // outside the build's table.
    std::string getChanneId() const;
    static std::string channelOf(int platformCode);

    // Drops the sprite frames that nothing holds at once, and such textures a moment later.
    void removeUnusedTextures();
    // Logs the texture cache's report every 3 s.
    void startShowTextureMemeryInfo();

private:
    // A stage of level 1 to kLevelCount of a kind ("puzzle", "parkour" or "dispel") at once, on the save a player
    // reaching it has.
    void startStage(int level, const std::string& kind);

    ESceneID currentId = SCENE_NONE;
    ESceneID frontId = SCENE_NONE;
    engine::WeakPtr<engine::Scene> currentScene;
};
