#pragma once

#include "GUI/Puzzle/Mechanisms/Tutorial.h"
#include "GUI/Puzzle/Obstacles/BaseObsControl.h"

#include <string>

// A stone tablet that blocks the way. A tap topples it about its lower right corner; lying, it no longer
// blocks and a terrain edge that was off carries the heroine across in its place.
class ShiBeiObsInLevel1Control : public vuq::Creatable<ShiBeiObsInLevel1Control, BaseObsControl> {
public:
    using MapNeeds = mapneeds::Needs<mapneeds::Key<"touchWidth">, mapneeds::Key<"touchHeight">, mapneeds::Key<"rota">,
        mapneeds::Terrain<"diXing">>;
    static constexpr int kTutorialStep = tutorial::STEP_TABLET;
    static constexpr const char* kTutorialFlag = tutorial::kTabletFlag;

    void initWithValueArr(engine::ValueMap& values) override;
    // Does nothing before the heroine reached the tablet's check point; the tablet can be tapped later.
    void shibeiRotaAct();

    bool isToppled() const { return state != State::Standing; }
    bool isLying() const { return state == State::Lying; }

private:
    enum class State { Standing, Toppling, Lying };

    void lieDown(const engine::Vec2& pivot);

    State state = State::Standing;
    float toppleDegrees = 0;
    float toppleSeconds = 0;
    std::string edgeName;
};
