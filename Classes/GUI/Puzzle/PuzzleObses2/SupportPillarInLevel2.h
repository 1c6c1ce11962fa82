#pragma once

#include "GUI/Puzzle/Obstacles/BaseObsControl.h"

#include <string>
#include <vector>

class UpDownMoveShiTaiInLevel2ObsControl;

// A cracked pillar that props up stone slabs. A tap breaks it: it stops being solid, crumbles and fades
// away, and a moment later each slab it held starts crashing up and down. It does not come back.
class ZhiChengShiZhuInLevel2ObsControl : public vuq::Creatable<ZhiChengShiZhuInLevel2ObsControl, BaseObsControl> {
public:
    using MapNeeds = mapneeds::Needs<mapneeds::Key<"touchWidth">, mapneeds::Key<"touchHeight">,
        mapneeds::Solid<"relationObses", UpDownMoveShiTaiInLevel2ObsControl>>;
    static constexpr float kLookScale = 0.8f;
    static constexpr float kSlabDelay = 0.3f;
    static constexpr float kFadeSeconds = 0.5f;

    void initWithValueArr(engine::ValueMap& values) override;

    bool isBroken() const { return broken; }

private:
    void breakUp();

    float initRata = 0;
    std::vector<std::string> relationObses;
    bool broken = false;
};
