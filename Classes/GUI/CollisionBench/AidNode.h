#pragma once

#include "Common/VuqCreateInst.h"
#include "Scene/Node.h"

#include <array>

// The moving platform of the collision bench: 200 by 100, swinging on each axis through four legs of even
// acceleration, two seconds a leg across and one second a leg up and down.
class AidNode : public vuq::Creatable<AidNode, engine::Node> {
public:
    static constexpr engine::Size kSize{200, 100};

    bool init();

    // Which leg each axis is on, 0 to 3; the leg starts afresh.
    void setStepx(int leg);
    void setStepy(int leg);
    // Moves both axes on by dt (to the next leg when one is done) and gives the position that makes.
    engine::Vec2 updateMove(float dt);
    engine::Vec2 getSpeed() const { return {xAxis.speed, yAxis.speed}; }
    engine::Rect getCollisionRect(const engine::Vec2& position) const;

    // A leg of one axis: its speed and place at its start, and its even acceleration.
    struct Leg {
        float startSpeed = 0;
        float base = 0;
        float acceleration = 0;
    };

private:
    struct Axis {
        const std::array<Leg, 4>* legs = nullptr;
        float legSeconds = 0;
        int leg = 0;
        float time = 0;
        float speed = 0;

        void choose(int n);
        float advance(float dt);
    };

    Axis xAxis;
    Axis yAxis;
};
