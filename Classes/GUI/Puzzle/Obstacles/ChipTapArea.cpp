/*
 * Counts taps on an invisible square and passes the third on to the hidden chip.
 */
#include "GUI/Puzzle/Obstacles/ChipTapArea.h"

#include "GUI/Puzzle/Mechanisms/MapValues.h"
#include "GUI/Puzzle/Obstacles/Chip.h"

void NullTouchObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    tapType = mapvalue::readInt(values, "type");
    controlObj = mapvalue::readText(values, "controlObj");
    setTouchSize({kTapSide, kTapSide});
    setTheTouchEnabled(true);
    // Touch is on for other types too, but without this callback their taps are not counted.
    if (tapType == NULL_TOUCH_COUNTS_TAPS)
        setTouchCallListener([this] { tapped(); });
}

void NullTouchObsControl::tapped()
{
    if (++tapCount < kTapsToReveal)
        return;
    if (auto* chip = findTrigger<SuiPianObsControl>(controlObj))
        chip->opacityShow();
    // Taps end here even when no chip was found.
    setTheTouchEnabled(false);
}
