#pragma once

#include "GUI/Puzzle/Obstacles/BaseObsControl.h"

#include <string>

class SuiPianObsControl;

// What an invisible tap area's "type" means.
enum ENullTouchType : int {
    // The third tap reveals the hidden chip; any other type is inert.
    NULL_TOUCH_COUNTS_TAPS = 1,
};

// An invisible tap area ("NullTouchLevel1"), 80 square about the centre of its box: of type 1 its third
// tap reveals the hidden chip of "controlObj", and it takes no more taps.
class NullTouchObsControl : public vuq::Creatable<NullTouchObsControl, BaseObsControl> {
public:
    using MapNeeds = mapneeds::Trigger<"controlObj", SuiPianObsControl>;
    static constexpr float kTapSide = 80;
    static constexpr int kTapsToReveal = 3;

    void initWithValueArr(engine::ValueMap& values) override;

    int getTapCount() const { return tapCount; }

private:
    void tapped();

    std::string controlObj;
    int tapType = 0;
    int tapCount = 0;
};
