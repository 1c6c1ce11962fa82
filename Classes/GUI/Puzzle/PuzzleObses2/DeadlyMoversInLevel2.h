#pragma once

#include "GUI/Puzzle/Obstacles/MoveObsControl.h"

// A stone that runs its map path from the start of the part and kills the heroine at the contacts its kind
// makes deadly; any other contact is the runner's usual correction. A kill disarms it until the next check
// point, so she passes through it while she dies and revives; its path runs on.
class DeadlyMoverInLevel2 : public MoveObsControl {
public:
    // The art faces the other way.
    static constexpr int kMirrored = 2;

    void initWithValueArr(engine::ValueMap& values) override;

protected:
    virtual bool isDeadly(int kind) const = 0;

private:
    int dirTag = 0;
};

// A ramming stone: deadly when she meets either side; she can ride its top and bumps its underside.
class ZhuangShiInLevel2ObsControl : public vuq::Creatable<ZhuangShiInLevel2ObsControl, DeadlyMoverInLevel2> {
protected:
    bool isDeadly(int kind) const override { return kind == COLLISION_LEFT || kind == COLLISION_RIGHT; }
};

// A spiked stone: deadly at either side and on top, so it cannot be ridden.
class CiShiInLevel2ObsControl : public vuq::Creatable<CiShiInLevel2ObsControl, DeadlyMoverInLevel2> {
protected:
    bool isDeadly(int kind) const override
    {
        return kind == COLLISION_LEFT || kind == COLLISION_RIGHT || kind == COLLISION_TOP;
    }
};

// A floating island that carries her along its path from the start of the part.
class AutoMoveIslandInLevel2ObsControl : public vuq::Creatable<AutoMoveIslandInLevel2ObsControl, MoveObsControl> {
public:
    void initWithValueArr(engine::ValueMap& values) override;
};
