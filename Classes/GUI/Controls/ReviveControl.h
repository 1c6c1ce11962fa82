/*
 * Routes the inherited refresh hook to setRevive, so a redraw requested through the base class
 * shows revives.
 */
#pragma once

#include "Common/VuqCreateInst.h"
#include "GUI/Controls/CounterControl.h"

// The counter of revive items.
class ReviveControl : public vuq::Creatable<ReviveControl, CounterControl> {
public:
    ReviveControl();

    void setRevive();
    void onGameRevive() { onBroadcast(); }

private:
    void refresh() override { setRevive(); }
};
