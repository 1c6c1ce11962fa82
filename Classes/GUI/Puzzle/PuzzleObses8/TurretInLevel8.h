#pragma once

#include "GUI/Puzzle/Mechanisms/ControlsHold.h"
#include "GUI/Puzzle/Mechanisms/LookNeeds.h"
#include "GUI/Puzzle/Obstacles/BaseObsControl.h"

#include <string>

// A heap of debris in her way; the turret's shot clears it, though it still lies there.
class ZaWuZuDangInLevel8ObsControl : public vuq::Creatable<ZaWuZuDangInLevel8ObsControl, BaseObsControl> {
public:
    void beHitCall() { setCanCol(false); }
};

// A sunken turret that the lock box raises. While it rises the player cannot steer her. Risen, its barrel is
// dragged freely; dropped within 35 of its aim on each axis it snaps there and fires, and the debris wall
// lets her through; dropped anywhere else it flies back. Its solid box is its body's, wherever the rise
// carries it.
class PaoTaiInLevel8ObsControl : public vuq::Creatable<PaoTaiInLevel8ObsControl, BaseObsControl> {
public:
    using MapNeeds = mapneeds::Needs<mapneeds::Solid<"zawuObsName", ZaWuZuDangInLevel8ObsControl>>;
    using LookNeeds = lookneeds::Needs<lookneeds::Child<"paoTaiImag">, lookneeds::Child<"paoshenNode/paoshenImag">,
        lookneeds::Child<"paozuoImag">, lookneeds::Animation<"normalAnim">, lookneeds::Animation<"moveUpAnim">,
        lookneeds::Event<"endMoveUpAnim">, lookneeds::Animation<"hitAnim">, lookneeds::Event<"endHitAnim">>;

    enum class State { Sunk, Rising, Aiming, Dragging, Returning, Firing };

    static constexpr engine::Vec2 kAim{7.78f, 78.4f};
    static constexpr float kAimReach = 35;
    static constexpr int kBarrelZ = 10;
    static constexpr int kDraggedBarrelZ = 20;
    static constexpr int kSeatZ = 15;
    static constexpr float kSnapSeconds = 0.1f;
    static constexpr float kFireDelay = 0.5f;
    static constexpr const char* kRiseSound = "dapaoUpLevel8";
    static constexpr const char* kAimedSound = "dapaoCorrectLevel8";
    static constexpr const char* kShotSound = "kaipaoLevel8";

    void initWithValueArr(engine::ValueMap& values) override;
    engine::Vec2 getNowPos() override;
    engine::Rect getCollisionRectByPosition(const engine::Vec2& position) override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override { onTouchEnded(touch); }

    // Raises the turret, once.
    void paoTaiMoveUp();
    void judgeThePaoShenPos();

    State getState() const { return state; }
    engine::Node* getBarrel() const { return barrel; }
    engine::Node* getBarrelPicture() const { return barrelPicture; }
    const engine::Vec2& getBarrelStart() const { return barrelStart; }

private:
    void risen();
    void fire();
    void clearTheWall();

    State state = State::Sunk;
    engine::Node* body = nullptr;
    engine::Node* barrel = nullptr;
    engine::Node* barrelPicture = nullptr;
    engine::Vec2 barrelStart;
    std::string wallName;
    // Her controls, held while the turret rises.
    ControlsHold rising;
};
