#pragma once

#include "GUI/Puzzle/Obstacles/BaseObsControl.h"

#include <vector>

// A heavy rock that a solved lamp panel lets fall along its path. While it falls it cannot kill: it shoves
// the heroine aside; once it has landed and she is clear of it, it is ground and wall like any block. It
// comes to rest 5 above its last path point, where its bounce leaves it.
class FallRockObsInLevel1Control : public vuq::Creatable<FallRockObsInLevel1Control, BaseObsControl> {
public:
    using MapNeeds = mapneeds::Needs<mapneeds::Key<"speed">, mapneeds::Key<"points">>;

    // The shove of each frame she stands in the falling rock's way.
    static constexpr float kShove = 5;

    void initWithValueArr(engine::ValueMap& values) override;
    ColStruct colWithRole(PuzzleRole* role, const engine::Vec2& next) override;

    void startFallDown();
    // The fall along the whole path, then the landing.
    void fallDownCall();

    bool isFalling() const { return state == State::Falling; }
    bool isPushing() const { return state == State::Falling || state == State::Landed; }
    bool canFall() const;
    const std::vector<engine::Vec2>& getPoints() const { return points; }

private:
    enum class State { Waiting, Shaking, Falling, Landed, Ground };

    void land();

    State state = State::Waiting;
    std::vector<engine::Vec2> points;
    float speed = 0;
};
