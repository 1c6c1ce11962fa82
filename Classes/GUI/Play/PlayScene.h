#pragma once

#include "Common/VuqCreateInst.h"
#include "Core/Geometry.h"
#include "GUI/Play/LoopDescribe.h"
#include "GUI/SceneBase.h"

// A sample of the ground: its height and its surface normal.
struct HeightAndNormal {
    float height = 0;
    engine::Vec2 normal{0, 1};
};

// The scene of every stage. It holds the stage's physics world, which the adventure runner fills with the
// terrain's edges, and answers where the ground is below a horizontal position.
class PlayScene : public vuq::Creatable<PlayScene, SceneBase> {
public:
    static constexpr float kGravityY = -500;

    // No sound of the screen before goes on into a stage.
    PlayScene();

    bool init() override;

    // Gives the scene its physics world, once.
    bool InitPhysicsWorld();
    // The highest ground below the top of the design area at x; a position without ground, or a scene
    // without a world, leaves the record as the caller filled it.
    void GetPhysicsWorldTerrainHeigtAndNormal(float x, HeightAndNormal& result) const;
    HeightAndNormal GetTerrainHeigtAndNormal(float x) const;

private:
    LoopDescribe loop;
};
