#pragma once

#include "GUI/Controls/GoldControl.h"
#include "GUI/Controls/PropControl.h"

namespace engine {
class Node;
}
class ReviveControl;
class TipControl;

namespace menu {

// The row of counters across the top of the level selection, the shop and the play screens: the gold
// counter places itself, and the prop, hint and revive counters stand to its left at its height.
struct CounterRow {
    static constexpr float kSpacing = 150;

    // Children of the parent they were added to; null where a counter could not be made.
    GoldControl* gold = nullptr;
    PropControl* props = nullptr;
    TipControl* tips = nullptr;
    ReviveControl* revives = nullptr;
};

CounterRow addCounterRow(engine::Node* parent, EGoldCtrType goldType, EPropCtrType propType, int goldZ, int othersZ);

} // namespace menu
