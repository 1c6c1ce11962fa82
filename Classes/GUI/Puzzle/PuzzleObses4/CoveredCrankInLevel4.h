#pragma once

#include "GUI/Puzzle/Mechanisms/DialTurn.h"
#include "GUI/Puzzle/Obstacles/BaseObsControl.h"

#include <string>

// A platform that a covered crank raises: each degree the crank turns lifts it a tenth of a point, up to its
// top height, where it stays. The heroine stands on it and rides it up.
class XuanZhuanTaiZiInLevel4ObsControl : public vuq::Creatable<XuanZhuanTaiZiInLevel4ObsControl, BaseObsControl> {
public:
    using MapNeeds = mapneeds::Key<"upPosy">;

    // Degrees of crank turn for each point of rise: the change is divided by it, not multiplied by a tenth.
    static constexpr float kDegreesPerPoint = 10;

    void initWithValueArr(engine::ValueMap& values) override;
    // Rises by a tenth of a turn change that is 0 or negative (counter-clockwise); true once at the top.
    bool xuanZhuanTaiZiMoveUp(float change);

    float getTopPosY() const { return topPosY; }

private:
    float topPosY = 0;
};

// A crank hidden under a cover. A tap on the cover plays the reveal; then a counter-clockwise drag on the
// ring about its hub turns it and raises its platform, and at the platform's top the crank locks. It takes
// no part in collisions, and nothing of it goes back at a revive.
class XuanZhuanJiGuanInLevel4ObsControl : public vuq::Creatable<XuanZhuanJiGuanInLevel4ObsControl, BaseObsControl> {
public:
    using MapNeeds = mapneeds::Solid<"xuanZhuanTaiZiName", XuanZhuanTaiZiInLevel4ObsControl>;
    static constexpr const char* kTurnSound = "upTaiControlRotaLevel4";
    static constexpr const char* kRevealAnimation = "showJiGuanAnim";
    static constexpr const char* kRevealedEvent = "endShowJiGuan";
    // A touch this near the hub is never taken.
    static constexpr float kHubRadius = 10;
    // A drag starts only on the ring from the hub radius out to this.
    static constexpr float kGripRadius = 80;
    // A drag that wanders farther than this stops turning.
    static constexpr float kLetGoRadius = 200;

    enum class State { Covered, Revealing, Shown, Locked };

    void initWithValueArr(engine::ValueMap& values) override;
    void update(float dt) override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;

    State getState() const { return state; }
    bool isDragging() const { return dragging; }
    bool isTurningSoundOn() const { return turn.isCreaking(); }
    engine::Node* getCrank() const { return jiGuanImag; }
    engine::Node* getHub() const { return jiGuanNode; }

private:
    void revealed();
    void letGo();
    // The touch's distance from the hub, in the hub's space.
    float hubDistance(const engine::Touch* touch) const;

    State state = State::Covered;
    bool dragging = false;
    std::string xuanZhuanTaiZiName;
    // Children of the crank's own layout.
    engine::Node* jiGuanNode = nullptr;
    engine::Node* coverImag = nullptr;
    engine::Node* jiGuanImag = nullptr;
    DialTurn turn{this, SoundRoad::Stage, kTurnSound};
};
