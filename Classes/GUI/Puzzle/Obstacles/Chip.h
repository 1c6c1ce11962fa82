#pragma once

#include "GUI/Puzzle/Obstacles/MoveObsControl.h"

// The stage's chip ("ChipInLevel1"), collected on contact. It starts hidden when the run holds the chip
// already. Of "moveType" 10 it is a hidden chip, transparent and out of play until a tap area reveals it;
// otherwise a cover may let it fall along its path.
class SuiPianObsControl : public vuq::Creatable<SuiPianObsControl, MoveObsControl> {
public:
    // A move type that does not move: the chip waits to be revealed.
    static constexpr int kHiddenChipMoveType = 10;
    static constexpr float kRevealSeconds = 0.3f;
    static constexpr const char* kCollectedText = "item33";
    static constexpr const char* kChipTipKey = "chipTip";

    void initWithValueArr(engine::ValueMap& values) override;
    // A shake, then the move along the path.
    virtual void startFallDown();
    virtual void opacityShow();

private:
    void collected();

    bool haveChip = false;
};
