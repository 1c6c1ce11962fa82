#pragma once

#include "GUI/Puzzle/Obstacles/BaseObsControl.h"

#include <string>
#include <vector>

class UpDownStoneInLevel3ObsControl;

// The place where a solved lamp panel lets the stones rise. It is no trigger until the panel arms it; her
// first contact afterwards starts every listed stone with a rumble, and the scene shakes, her controls off,
// until the last of them has arrived.
class UpDownStoneStartMoveInLevel3ObsControl
    : public vuq::Creatable<UpDownStoneStartMoveInLevel3ObsControl, BaseObsControl> {
public:
    using MapNeeds = mapneeds::Solid<"upDownStoneNames", UpDownStoneInLevel3ObsControl>;
    static constexpr const char* kRumbleSound = "upStoneStartmoveLevel3";

    void initWithValueArr(engine::ValueMap& values) override;

    void passControlJiQiCall();
    void startStoneMoveUp();
    void setOneStoneHasEffected(BaseObsControl* stone);

    bool hasArrived(size_t index) const { return index < stoneArrived.size() && stoneArrived[index]; }
    bool allArrived() const;

private:
    void arrived(const std::string& name);

    std::vector<std::string> stoneNames;
    std::vector<bool> stoneArrived;
    bool rumbling = false;
};
