#pragma once

#include "GUI/Puzzle/Obstacles/BaseObsControl.h"

#include <string>

class StoneDoorSwitchInLevel3ObsControl;

// The pressure plate of the stone door. It sinks 2 a frame while the heroine stands on it, or for good once
// the falling stone has hit it, and opens the door when it reaches its lowest point; left alone it rises
// 2 a frame and closes the door again while it rises. Only standing on its top presses it.
class OpenStoneDoorSwitchInLevel3ObsControl
    : public vuq::Creatable<OpenStoneDoorSwitchInLevel3ObsControl, BaseObsControl> {
public:
    using MapNeeds = mapneeds::Needs<mapneeds::Key<"effectPosy">,
        mapneeds::Solid<"stoneDoorName", StoneDoorSwitchInLevel3ObsControl>>;
    static constexpr float kStep = 2;

    void initWithValueArr(engine::ValueMap& values) override;
    void otherRelationWithRoleInUpdate(float dt) override;
    void updateChange(float dt) override;

    // The stone has hit it: it stays down.
    void effectByFallRock() { isPressedByStone = true; }

    bool getIsPressedByStone() const { return isPressedByStone; }

private:
    void switchDoor(bool open);

    engine::Vec2 plateUpPos;
    engine::Vec2 plateDownPos;
    std::string doorName;
    bool isRoleOnPlate = false;
    // The runner reported contact since the last step.
    bool wasTouched = false;
    bool isPressedByStone = false;
};
