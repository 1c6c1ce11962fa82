#pragma once

#include "GUI/Puzzle/Obstacles/BaseObsControl.h"

#include <functional>

// A collectible prop of the stage ("Prop"). Whether it was collected lives in the player's run, so a prop
// taken earlier in the run, or in a won run of the stage, starts hidden. A pass prop starts invisible and
// out of play. One whose number is none of the stage's stars is a map fault and stays out of the part.
class PropObsControl : public vuq::Creatable<PropObsControl, BaseObsControl> {
public:
    // Its number is the one place the run remembers it by.
    using MapNeeds = mapneeds::Key<"propTag">;
    static constexpr float kPassPropFadeSeconds = 1;

    void initWithValueArr(engine::ValueMap& values) override;
    void collisionShiQuProp();
    // Fades a pass prop in, then calls `done`; at once when it was collected already.
    void passNodeStartShow(std::function<void()> done);

    int getPropTag() const { return propTag; }
    bool isPassProp() const { return passProp == 1; }

private:
    // How many stars the current stage counts, which numbers its props 1 to that.
    static int starsOfStage();
    bool collectedInRun() const;

    // 1-based within the stage.
    int propTag = 0;
    int passProp = 0;
};
