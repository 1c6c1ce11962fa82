#pragma once

#include "Common/VuqCreateInst.h"
#include "Core/Geometry.h"
#include "GUI/Play/StageHeroine.h"

namespace engine {
class SkeletonAnimation;
}

class DisMap;

// What the heroine of a gesture battle is doing; entering a state picks her animation and speed.
enum EDisRoleState : int {
    DIS_ROLE_STAND = 0,
    DIS_ROLE_RUN = 1,
    DIS_ROLE_DIE = 2,
    DIS_ROLE_ATTACK = 3,
    DIS_ROLE_BATTLE = 4,
    DIS_ROLE_WIN = 5,
    DIS_ROLE_REVIVE = 6,
    DIS_ROLE_NONE = 7,
};

// The heroine of a gesture battle: she runs right across the fixed map to the battle point, strikes at each
// stroke that pops a balloon, dies where a monster reaches her and rises again. Her elf floats beside her in
// battle. The end of her death and of her rising are what the stage waits for ("Not_Game_Lose",
// "Not_Game_Begin"). Her node stands at the tile map's origin, so her skeleton's position is her map position.
class DisRole : public vuq::Creatable<DisRole, StageHeroine> {
public:
    static constexpr float kRunSpeed = 200; // Map units a second.
    static constexpr float kYSpeedStep = 48;
    static constexpr const char* kElfJson = "SpineAni/xiaonvhai_bai.json";
    static constexpr const char* kElfAtlas = "SpineAni/xiaonvhai_bai.atlas";

    // A heroine placed at the map's start and running; null without her skeleton.
    static DisRole* createPlayerWithMap(DisMap* map);

    bool init() override;
    void extraInit();

    void setRoleState(EDisRoleState state);
    EDisRoleState getRoleState() const { return roleState; }

    void roleLogic(float dt);
    void standLogic() { }
    void runLogic(float dt);
    void dieLogic() { }

    engine::Rect getRoleBox() const;

    // 1 faces the way the skeleton is drawn when the role row says "right", 0 the other way. The factor is
    // multiplied into her scale, so the battle point's turn always leaves her facing left.
    void setDirection(int direction);
    void setXSpeed(float speed) { xSpeed = speed; }
    float getXSpeed() const { return xSpeed; }
    float getXConstSpeed() const { return xConstSpeed; }
    void setYSpeedAdd() { ySpeed += ySpeedStep; }
    void setYSpeedCut() { ySpeed -= ySpeedStep; }
    void setGameMap(DisMap* map) { gameMap = map; }

    engine::SkeletonAnimation* getElfSkeleton() const { return elf; }

private:
    void onTrackComplete(int track);
    void clearTracks();

    EDisRoleState roleState = DIS_ROLE_NONE;
    // The map owns her through its tile map, so it outlives her.
    DisMap* gameMap = nullptr;
    float xSpeed = kRunSpeed;
    float ySpeed = 0;
    float xConstSpeed = kRunSpeed;
    float ySpeedStep = kYSpeedStep;
    // A child of the heroine's node, drawn over her skeleton.
    engine::SkeletonAnimation* elf = nullptr;
};
