#pragma once

#include "Common/VuqCreateInst.h"
#include "Core/Value.h"
#include "GUI/Controls/BaseControl.h"

#include <string>

namespace engine {
class Sprite;
class TMXTiledMap;
} // namespace engine

// A prop to pick up on the run.
class PKProp : public vuq::Creatable<PKProp, BaseControl> {
public:
    bool init() override;
    void extraInit(const engine::ValueMap& values);
    void gainProp();

private:
    int index = 0;
    int kind = 0;
};

// The stage's chip.
class PKChip : public vuq::Creatable<PKChip, BaseControl> {
public:
    bool init() override;
    void extraInit(const engine::ValueMap& values);
    void gainProp();

private:
    int index = 0;
    int kind = 0;
    engine::Sprite* sprite = nullptr;
};

// What an item does when the runner reaches it.
enum EPKItemType : int {
    PK_ITEM_GUIDE = 1,
    PK_ITEM_TALK = 2,
    PK_ITEM_TRAP = 3,
};

// An unseen trigger box on the map.
class PKItem : public vuq::Creatable<PKItem, BaseControl> {
public:
    void extraInit(const engine::ValueMap& values);
    int getType() const { return type; }
    const std::string& getTalk() const { return talk; }
    int getTrapID() const { return trapId; }

private:
    int type = 0;
    std::string talk;
    int trapId = -1;
};

// How a trap behaves before and after an item rouses it.
enum EPKTrapType : int {
    // Deadly at once; roused, it drops away.
    PK_TRAP_DROPS = 0,
    // Hidden; roused, it appears.
    PK_TRAP_APPEARS = 1,
    // Spikes that rise when roused; never carries her.
    PK_TRAP_SPIKES = 2,
    // Comes down by 64 when roused.
    PK_TRAP_LOWERS = 3,
};

// A trap of the map, with its picture (a small tile map).
class PKTrap : public vuq::Creatable<PKTrap, BaseControl> {
public:
    void extraInit(const engine::ValueMap& values);
    void rouseTrap();
    int getNID() const { return trapId; }
    int getType() const { return type; }
    bool getValid() const { return valid; }

private:
    int trapId = 0;
    int type = 0;
    bool valid = false;
    std::string pictureFile;
    engine::TMXTiledMap* picture = nullptr;
};
