#pragma once

#include "Common/VuqCreateInst.h"
#include "Scene/Node.h"

class AidNode;

// The falling box of the collision bench: 50 by 50, pulled down at 100 units/s², with a speed of its own
// and one it carries from a platform it stands on.
class MainRole : public vuq::Creatable<MainRole, engine::Node> {
public:
    static constexpr float kSide = 50;
    static constexpr float kGravity = 100;
    // How far beside the platform a hit leaves it, so that the next step starts apart.
    static constexpr float kClearance = 0.01f;

    bool init();

    void updateSpeed(float dt);
    // Where its speeds carry it in dt, without moving it.
    engine::Vec2 updateMove(float dt) const;
    engine::Rect getCollisionRect(const engine::Vec2& position) const;
    // Moves it and the platform, and sets it against the side of the platform it ran into.
    void updateCollision(float dt, AidNode* platform);

    void setSpeed(const engine::Vec2& s) { speed = s; }
    engine::Vec2 getSpeed() const { return speed; }
    engine::Vec2 getCarriedSpeed() const { return carried; }

private:
    engine::Vec2 speed;
    engine::Vec2 carried;
};
