#pragma once

#include "GUI/Puzzle/Mechanisms/HandleTrack.h"
#include "GUI/Puzzle/Mechanisms/LookNeeds.h"
#include "GUI/Puzzle/Obstacles/BaseObsControl.h"

#include <string>
#include <vector>

// A lift that starts when she lands on it, travels sideways to its target, waits a second and comes home.
// Whatever sends it back early (a slider box in its way, a check point) turns it round where it is.
class MoveLiftInLevel6ObsControl : public vuq::Creatable<MoveLiftInLevel6ObsControl, BaseObsControl> {
public:
    using LookNeeds = lookneeds::Needs<lookneeds::Child<"liftScrollView/liftNode">,
        lookneeds::Child<"liftScrollView/liftNode/imagScroll/liftImag">>;
    enum State : int { AT_HOME = 0, OUT = 1, ABOUT_TO_RETURN = 2, RETURNING = 3 };

    static constexpr float kBoxHeight = 25;
    static constexpr float kWaitSeconds = 1;

    void initWithValueArr(engine::ValueMap& values) override;
    engine::Vec2 getNowPos() override;
    engine::Rect getCollisionRectByPosition(const engine::Vec2& position) override;
    void startLiftMove();
    void liftColBack();

    int getState() const { return state; }

private:
    engine::Node* liftNode = nullptr;
    engine::Node* liftImag = nullptr;
    engine::Vec2 home;
    float targetX = 0;
    float speed = 0;
    int state = AT_HOME;
};

// A box in a track of one of five shapes, standing in a lift's way. The player drags the box along its track;
// at the track's end the whole slider sinks out of the way. Until then a lift that meets it is sent back.
class HuaKuaiJiGuanInLevel6ObsControl : public vuq::Creatable<HuaKuaiJiGuanInLevel6ObsControl, BaseObsControl> {
public:
    using LookNeeds = lookneeds::Needs<lookneeds::Child<"huaKuaiImag">>;
    using MapNeeds = mapneeds::Needs<mapneeds::Solid<"moveLiftName", MoveLiftInLevel6ObsControl>>;

    static constexpr int kTrackCount = 5;
    static constexpr float kExitReach = 20;
    static constexpr float kSnapSeconds = 0.1f;
    static constexpr const char* kHitSound = "moveLiftHitLevel6";

    void initWithValueArr(engine::ValueMap& values) override;
    void updateChange(float dt) override;
    void update(float dt) override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;

    void setShouldPos(const engine::Vec2& wanted);

    // The vertices of a track by its number; empty for a number outside 1 to 5.
    static std::vector<engine::Vec2> trackOf(int number);

    bool isSolved() const { return solved; }
    engine::Node* getBlock() const { return block; }
    int getLineTag() const { return track.getLineTag(); }
    bool isOnVertex() const { return track.isOnVertex(); }
    float getOutY() const { return outY; }

private:
    void solve();
    std::string moveOutSound() const;

    std::string liftName;
    engine::WeakPtr<MoveLiftInLevel6ObsControl> lift;
    int trackNumber = 0;
    float outY = 0;
    float speed = 0;
    engine::Node* block = nullptr;
    bool solved = false;
    HandleTrack track;
    engine::Vec2 exitPoint;
    engine::Vec2 startPos;
    engine::Vec2 dragTarget;
};
