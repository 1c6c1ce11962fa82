#pragma once

#include "GUI/Puzzle/Obstacles/BaseObsControl.h"

// A solid piece that a crank raises a tenth of a point for each degree it turns, up to its top height
// ("upPosy", a map y counted down from the map's top), where it stays. A level's piece names the raise as its
// crank calls it.
class CrankRaisedObsControl : public BaseObsControl {
public:
    using MapNeeds = mapneeds::Needs<mapneeds::Key<"upPosy">>;
    static constexpr float kDegreesPerPoint = 10;

    void initWithValueArr(engine::ValueMap& values) override;
    // Rises by a tenth of a crank step of 0 or below (counter-clockwise); true once at the top, where it stops
    // exactly.
    bool raiseBy(float step);

    float getTopPosY() const { return topPosY; }

private:
    float topPosY = 0;
};
