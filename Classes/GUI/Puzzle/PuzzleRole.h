#pragma once

#include "Common/VuqCreateInst.h"
#include "Core/Geometry.h"
#include "Core/Value.h"
#include "GUI/Controls/BaseControl.h"

#include <optional>
#include <string>

namespace engine {
class ImageView;
class SkeletonAnimation;
} // namespace engine

// Whether the runner moves the heroine.
enum EPuzzleRoleState : int {
    PUZZLE_ROLE_PLAYING = 1,
    // Killed, and until a revive has given her back to the player.
    PUZZLE_ROLE_DEAD = 2,
};

// The heroine of the adventure stage: a skeleton, a collision box standing on her position (her bottom
// centre, in map coordinates), a velocity and a small motion model. The runner moves her every frame and
// forwards the buttons; mechanisms read her box, change her velocity, slow her and take her over.
class PuzzleRole : public vuq::Creatable<PuzzleRole, BaseControl> {
public:
    // The row of the role table that describes her.
    static constexpr int kRoleRow = 5;
    // Unslowed, she moves at most this far up or down in one step.
    static constexpr float kMaxFallStep = 30;
    static constexpr int kSkeletonZ = 10;
    static constexpr int kRectImageZ = 100;
    static constexpr float kFastTimeScale = 2;
    static constexpr const char* kWalkSound = "role_walk";

    // With `appearOnStart` she comes in with her revive animation at double speed.
    explicit PuzzleRole(bool appearOnStart);
    ~PuzzleRole() override;

    bool init() override;
    // Position, box, velocities and fall from her map object; an absent key reads 0.
    virtual void initWithValueArr(engine::ValueMap& values);
    // Mirrors the skeleton when the facing changes; her first facing always sets it.
    virtual void SetDirection(EDirection direction);
    // Her facing; right until one is set.
    virtual EDirection getDirection() const;
    bool hasDirection() const { return facing.has_value(); }

    // The fall of one step: gravity is added to her velocity, on the ground too.
    void onUpdate(float dt);
    // Where her velocity takes her in one step.
    engine::Vec2 getWillPos(float dt) const;
    engine::Vec2 getNowPos() const { return getPosition(); }
    engine::Rect getCollisionRectByPos(const engine::Vec2& position) const;
    const engine::Size& getCollisionSize() const { return collisionSize; }
    void setCollisionSize(const engine::Size& size) { collisionSize = size; }

    const engine::Vec2& getBaseSpeed() const { return baseSpeed; }
    void setBaseSpeed(const engine::Vec2& speed) { baseSpeed = speed; }
    const engine::Vec2& getInitBaseSpeed() const { return initBaseSpeed; }
    float getZouSpeedx() const { return zouSpeedx; }
    float getUpSpeedy() const { return upSpeedy; }
    float getDownSpeedy() const { return downSpeedy; }
    bool getIsOnRoad() const { return isOnRoad; }
    void setIsOnRoad(bool onRoad) { isOnRoad = onRoad; }
    int getRoleState() const { return roleState; }
    void setRoleState(int state) { roleState = state; }
    // A mechanism asks for her next step to be slowed, every step its effect lasts.
    bool getshouldBeSlowed() const { return shouldBeSlowed; }
    void setshouldBeSlowed(bool slowed) { shouldBeSlowed = slowed; }
    void setIsBeSlowed(bool slowed) { isBeSlowed = slowed; }

    // Her animation and walk sound by what she does; the runner calls it once it knows she is on the road.
    void roleAnimUpdate();

    void onLeftTouch();
    void onRightTouch();
    void onUntouchLeftOrRight();
    // A jump, only from the road.
    void onUpTouch();
    // The tutorial's second jump, on the ground or in the air, to the right.
    void roleErDuanTiao();
    // A mechanism takes her over: she stops walking and stands.
    void stopWalkAndBeControled();

    void roleDied();
    // Curled up while she is carried back.
    void roleStartReset();
    // Back on her feet at the check point.
    void roleResetInSaveNode();

    void showTheRectImage(bool show);

    engine::SkeletonAnimation* getSkeleton() const { return skeleton; }
    engine::ImageView* getRectImage() const { return rectImage; }
    // What plays on her track 0; empty when nothing does.
    std::string currentAnimation() const;

private:
    void play(const char* animation, bool loop);
    void queue(const char* animation, bool loop);
    void startWalkSound();
    void stopWalkSound();

    engine::SkeletonAnimation* skeleton = nullptr;
    engine::ImageView* rectImage = nullptr;
    // None until her first facing is set, so that it always mirrors the skeleton.
    std::optional<EDirection> facing;
    bool artFacesRight = true;
    bool appearOnStart = false;
    engine::Size collisionSize;
    engine::Vec2 initBaseSpeed;
    float zouSpeedx = 0;
    float upSpeedy = 0;
    float downSpeedy = 0;
    bool isOnRoad = false;
    engine::Vec2 baseSpeed;
    int roleState = PUZZLE_ROLE_PLAYING;
    bool shouldBeSlowed = false;
    bool isBeSlowed = false;
};
