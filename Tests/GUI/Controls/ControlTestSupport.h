#pragma once

#include "../GameTestSupport.h"
#include "Shots.h"

#include "Core/Director.h"
#include "Entity/EntityMgr.h"
#include "Entity/Player.h"
#include "Scene/Scene.h"

#include <cmath>
#include <string>

namespace controltest {

// The real game on the sample resources with a player made, showing a plain stage of the test's own: the
// controls are added to it as their screens add them.
class ControlTest : public guitest::GameTest {
protected:
    void SetUp() override
    {
        start();
        player = EntityMgr::instance()->createPlayer();
        stage = engine::Scene::create();
        engine::Director::instance().replaceScene(stage);
        play.step();
    }

    // Steps whole frames for a time in seconds.
    void wait(float seconds) { play.step(static_cast<int>(std::lround(seconds * kFramesPerSecond))); }

    // Saves the drawn stage where QUILLMAR_SHOTS points, for a person to look at; nothing otherwise.
    void shoot(const std::string& name) { shots::save(play, name); }

    Player* player = nullptr;
    engine::Scene* stage = nullptr;
};

inline bool near(engine::Vec2 a, engine::Vec2 b, float tolerance = 0.01f)
{
    return std::abs(a.x - b.x) <= tolerance && std::abs(a.y - b.y) <= tolerance;
}

} // namespace controltest

namespace engine {
inline std::ostream& operator<<(std::ostream& out, Vec2 p)
{
    return out << "(" << p.x << ", " << p.y << ")";
}
} // namespace engine
