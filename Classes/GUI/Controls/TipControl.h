/*
 * Routes the inherited refresh hook to setTip, so a redraw requested through the base class shows
 * hints.
 */
#pragma once

#include "Common/VuqCreateInst.h"
#include "GUI/Controls/CounterControl.h"

// The counter of hint items.
class TipControl : public vuq::Creatable<TipControl, CounterControl> {
public:
    TipControl();

    void setTip();
    void onGameTip() { onBroadcast(); }

private:
    void refresh() override { setTip(); }
};
