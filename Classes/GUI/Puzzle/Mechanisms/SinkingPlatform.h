#pragma once

#include "GUI/Puzzle/Mechanisms/LoopWhileMoving.h"
#include "GUI/Puzzle/Obstacles/BaseObsControl.h"

#include <optional>
#include <string>

// A platform that sinks while the heroine stands on it and floats back up, never above where it was loaded,
// as soon as a frame passes without her on top; she sinks with it. Each kind names its two speed keys and
// whether it has a floor (the key of its lowest map y), a creak while it moves and a rise at a check point:
//
//     class Beam : public vuq::Creatable<Beam, SinkingPlatformObsControl> {
//     public:
//         Beam() : Creatable(SinkingPlatformObsControl::Rule{"downSpeedy", "upSpeedy", nullptr, "creak", false}) { }
//     };
//
// The speed a frame's test chooses moves it in the next frame's `updateChange`, before the tests.
class SinkingPlatformObsControl : public BaseObsControl {
public:
    struct Rule {
        const char* sinkKey = "";
        const char* riseKey = "";
        // The key of the lowest map y, counted down from the map's top; null for a platform with no floor.
        const char* floorKey = nullptr;
        // A loop while it moves more than `kCreakStep` a frame; null for a silent one.
        const char* creak = nullptr;
        bool risesAtCheckPoint = false;
    };
    // A move a frame above this is heard.
    static constexpr float kCreakStep = 0.5f;

    explicit SinkingPlatformObsControl(Rule rule);

    void initWithValueArr(engine::ValueMap& values) override;
    void updateChange(float dt) override;
    void notCollisionWithRoleCall(float dt) override;
    // Positive rises, negative sinks.
    void setUpdateSpeedy(float speed) { speedY = speed; }

    float getSpeedY() const { return speedY; }
    float getStartY() const { return startPos.y; }
    // The lowest node y; only for a platform with a floor.
    std::optional<float> getFloorY() const { return floorY; }
    bool isCreaking() const { return creak && creak->isOn(); }

private:
    Rule rule;
    engine::Vec2 startPos;
    float sinkSpeed = 0;
    float riseSpeed = 0;
    std::optional<float> floorY;
    float speedY = 0;
    std::optional<LoopWhileMoving> creak;
};
