#pragma once

#include "GUI/Puzzle/Obstacles/BaseObsControl.h"

#include <string>

// A barrier the heroine walks through until its switch fires; from then on it blocks her on every side,
// also after a revive at an earlier save point.
class StopYunRoadObsInLevel1Control : public vuq::Creatable<StopYunRoadObsInLevel1Control, BaseObsControl> {
public:
    void initWithValueArr(engine::ValueMap& values) override;
    void startStopRoad();
};

// The contact switch of a barrier. It fires once: the barrier turns solid and the far scenery starts its
// parallax, measured from the camera of that moment so that nothing jumps.
class StopYunRoadSwitchObsInLevel1Control : public vuq::Creatable<StopYunRoadSwitchObsInLevel1Control, BaseObsControl> {
public:
    using MapNeeds = mapneeds::Solid<"stopYunRoadObsName", StopYunRoadObsInLevel1Control>;
    void initWithValueArr(engine::ValueMap& values) override;

private:
    std::string barrierName;
};
