#pragma once

#include "Common/VuqCreateInst.h"
#include "GUI/Controls/CounterControl.h"

// Which gold the counter shows.
enum EGoldCtrType : int {
    GOLD_CTR_TOTAL = 0, // All the player owns: the shop and the level selection.
    GOLD_CTR_RUN = 1, // Picked up in the running stage: the play screens.
};

// The gold counter. It places itself at the top right on every refresh and pulses when gold changes.
class GoldControl : public vuq::Creatable<GoldControl, CounterControl> {
public:
    explicit GoldControl(EGoldCtrType type);

    void setGold();
    void onGameGold();
    EGoldCtrType getType() const { return type; }

private:
    void refresh() override { setGold(); }
    void onBroadcast() override { onGameGold(); }

    // Any value but the run's shows the total.
    EGoldCtrType type = GOLD_CTR_TOTAL;
};
