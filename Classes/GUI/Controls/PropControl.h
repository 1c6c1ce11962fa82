#pragma once

#include "Common/VuqCreateInst.h"
#include "GUI/Controls/CounterControl.h"

// Which props the counter shows.
enum EPropCtrType : int {
    PROP_CTR_TOTAL = 0, // All the player owns: the shop and the level selection.
    PROP_CTR_LEVEL = 1, // This level's, as collected/total: the play screens. Any value but 0 does this.
};

// The prop counter.
class PropControl : public vuq::Creatable<PropControl, CounterControl> {
public:
    explicit PropControl(EPropCtrType type);

    void setProp();
    void onGameProp() { onBroadcast(); }
    EPropCtrType getType() const { return type; }

private:
    void refresh() override { setProp(); }

    EPropCtrType type = PROP_CTR_TOTAL;
};
