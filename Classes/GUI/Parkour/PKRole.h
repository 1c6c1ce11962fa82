#pragma once

#include "Common/VuqCreateInst.h"
#include "Core/Geometry.h"
#include "GUI/Play/StageHeroine.h"

class PKMap;

// What the runner is doing; each state picks her speeds, her animation and her collision box.
enum ERoleState : int {
    ROLE_STATE_NONE = -1,
    ROLE_STATE_STAND = 0,
    ROLE_STATE_RUN = 1,
    ROLE_STATE_JUMP = 2,
    ROLE_STATE_DOUBLE_JUMP = 3,
    ROLE_STATE_JUMP_FALL = 4,
    ROLE_STATE_DOUBLE_FALL = 5,
    ROLE_STATE_FALL_LOOP = 6,
    ROLE_STATE_GLIDE = 7,
    ROLE_STATE_GLIDE_END = 8,
    ROLE_STATE_DIE = 9,
    ROLE_STATE_GOAL = 10,
    ROLE_STATE_WALK_TO_GOAL = 11,
    ROLE_STATE_REVIVE = 12,
};

// The heroine of the runner stage: she runs right by herself at fixed steps per frame, jumps, double-jumps
// and glides on the form's two buttons, dies, revives, and walks into the altar at the end. Her skeleton's
// position is her position in map points; the collision pass reads her box and speeds and sets her state.
class PKRole : public vuq::Creatable<PKRole, StageHeroine> {
public:
    static constexpr float kRunSpeed = 5.0f;
    static constexpr float kJumpSpeed = 12.0f;
    static constexpr float kGravityStep = 0.8f;
    static constexpr int kWalkToGoalDistance = 280;
    static constexpr int kEffectTag1 = 10001;
    static constexpr int kEffectTag2 = 10002;

    // A runner placed at the map's start; null when she cannot be made (no skeleton).
    static PKRole* createPlayerWithMap(PKMap* map);

    bool init() override;
    void extraInit();

    // Her box, its lower-left corner at her position; empty without a skeleton.
    engine::Rect getRoleBox() const;

    void setDirection(int direction);
    void setXSpeed(float speed) { xSpeed = speed; }
    float getXSpeed() const { return xSpeed; }
    float getYSpeed() const { return ySpeed; }
    void setYSpeed(float speed) { ySpeed = speed; }
    void setYSpeedCut() { ySpeed -= kGravityStep; }
    ERoleState getRoleState() const { return roleState; }
    void setRoleState(int state);
    void setGameMap(PKMap* map) { gameMap = map; }

    void roleLogic(float dt);
    void addEffect1();
    void addEffect2();

private:
    void onTrackComplete(int track);
    void addEffect(const char* animation, int tag, const engine::Vec2& position);

    ERoleState roleState = ROLE_STATE_NONE;
    // The map owns the runner through its tile map, so it outlives her.
    PKMap* gameMap = nullptr;
    float xSpeed = kRunSpeed;
    float ySpeed = 0;
    int walkedDistance = 0;
};
