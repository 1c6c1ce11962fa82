#pragma once

#include "GUI/Puzzle/Obstacles/MoveObsControl.h"

// A platform that travels its path: one sets off by itself after a delay, the other waits for a teapot to
// start it and jolts up and down all the way.
class YiDongPingTaiInLevel12ObsControl : public vuq::Creatable<YiDongPingTaiInLevel12ObsControl, MoveObsControl> {
public:
    using MapNeeds = mapneeds::Needs<MoveObsControl::MapNeeds, mapneeds::OneOf<"type", 1, 2>>;
    enum Kind : int { KIND_SETS_OFF = 1, KIND_STARTED_AND_SHAKING = 2 };

    static constexpr float kShakeDepth = 3;
    static constexpr float kShakeSeconds = 0.01f;

    void initWithValueArr(engine::ValueMap& values) override;
    // Sets off along the path; the started kind shakes beside the path move until its one pass ends.
    void MyStartMove();

    int getKind() const { return kind; }

private:
    int kind = 0;
};
