#pragma once

#include "Common/VuqCreateInst.h"
#include "Core/Value.h"
#include "GUI/Controls/BaseControl.h"

#include <string>

// What running into a battle map's item does.
enum EDisItemType : int {
    DIS_ITEM_NONE = 0,
    DIS_ITEM_BATTLE = 1, // She stops and the monsters come.
    DIS_ITEM_TALK = 2, // She stops for a dialogue section and runs on after it.
};

// An unseen box on the battle map that the heroine uses up by running into it. Its node's box is the
// object's box in tile-map coordinates.
class DisItem : public vuq::Creatable<DisItem, BaseControl> {
public:
    bool init() override;
    void extraInit(const engine::ValueMap& object);

    int getName() const { return name; }
    int getType() const { return type; }
    const std::string& getTalk() const { return talk; }

private:
    int name = 0;
    int type = DIS_ITEM_NONE;
    std::string talk;
};
