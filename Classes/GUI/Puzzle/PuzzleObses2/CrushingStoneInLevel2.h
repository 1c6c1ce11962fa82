#pragma once

#include "GUI/Puzzle/Obstacles/BaseObsControl.h"

// A stone that goes up and down by itself and crushes the heroine caught under it: she dies when her box
// meets a thin band along its underside, inset at both ends. Otherwise it is solid ground she can stand on
// and ride. Its landing thud and the screen's jolt come only while she stands in its sound zone. A kill
// disarms it until the next check point; its movement goes on.
class CrushingStoneInLevel2 : public BaseObsControl {
public:
    CrushingStoneInLevel2(float bandInset, float bandHeight)
        : bandInset(bandInset)
        , bandHeight(bandHeight)
    { }

    void initWithValueArr(engine::ValueMap& values) override;
    void otherRelationWithRoleInUpdate(float dt) override;

    void setCanPlaySound(bool on) { canPlaySound = on; }
    bool getCanPlaySound() const { return canPlaySound; }
    // The band that crushes, in the space the obstacle is tested in.
    engine::Rect crushBand();

protected:
    // The landing: its thud and a jolt of the screen, when she is near enough to hear it.
    void thud(const char* sound);
    // A move straight to `target` at `speed`, then `then`. A speed that is not above 0 is logged and the
    // stone stays where it is.
    void moveStraight(const engine::Vec2& target, float speed, std::function<void()> then);

    bool canPlaySound = false;

private:
    float bandInset = 0;
    float bandHeight = 0;
};

// A stone slab held up by the support pillar. Once the pillar breaks it waits its delay, then crashes down to
// its low height and climbs back up, for ever.
class UpDownMoveShiTaiInLevel2ObsControl
    : public vuq::Creatable<UpDownMoveShiTaiInLevel2ObsControl, CrushingStoneInLevel2> {
public:
    static constexpr const char* kLandSound = "updownStoneDownLevel2";
    using MapNeeds = mapneeds::Needs<mapneeds::Key<"downPosy">, mapneeds::Key<"upSpeed">, mapneeds::Key<"downSpeed">>;

    UpDownMoveShiTaiInLevel2ObsControl()
        : Creatable(35, 20)
    { }

    void initWithValueArr(engine::ValueMap& values) override;
    void startUpDownMove();
    void moveDownAct();
    void moveUpAct();

    const engine::Vec2& getUpPos() const { return upPos; }
    const engine::Vec2& getDownPos() const { return downPos; }

private:
    float delayBeforeUpDownMove = 0;
    engine::Vec2 upPos;
    engine::Vec2 downPos;
    float upSpeed = 0;
    float downSpeed = 0;
};

// A falling-rock trap: of type 2 it rises slowly from its place after its delay and crashes back down, for
// ever; of any other type it stands still and only crushes what walks under it.
class FallRockJiGuanInLevel2ObsControl
    : public vuq::Creatable<FallRockJiGuanInLevel2ObsControl, CrushingStoneInLevel2> {
public:
    static constexpr int kMovingTrap = 2;
    static constexpr float kRestSeconds = 0.5f;
    static constexpr const char* kLandSound = "updownJiGuanDownLevel2";
    using MapNeeds = mapneeds::When<"rockType", kMovingTrap, mapneeds::Key<"upPosy">, mapneeds::Key<"upSpeed">,
        mapneeds::Key<"downSpeed">>;

    FallRockJiGuanInLevel2ObsControl()
        : Creatable(20, 10)
    { }

    void initWithValueArr(engine::ValueMap& values) override;
    void startUpMove();
    void startDownMove();

    const engine::Vec2& getRestPos() const { return restPos; }
    const engine::Vec2& getUpPos() const { return upPos; }

private:
    int rockType = 0;
    float delayBeforeUpDownMove = 0;
    engine::Vec2 restPos;
    engine::Vec2 upPos;
    float downSpeed = 0;
    float upSpeed = 0;
};
