#pragma once

#include "GUI/Puzzle/Mechanisms/NextPartTrigger.h"
#include "GUI/Puzzle/Obstacles/MoveObsControl.h"

// An unseen trigger at the end of the first part: her first touch covers the screen and builds the second.
class GoToStep2InLevel8ObsControl : public vuq::Creatable<GoToStep2InLevel8ObsControl, NextPartTrigger> {
public:
    static constexpr int kNextPart = 2;

    GoToStep2InLevel8ObsControl()
        : Creatable(kNextPart)
    { }
    void gotoStep2() { gotoNextPart(); }
};

// A rock on the sea floor whose picture dips a little under her feet while she stands on it. Only the picture
// moves: the box, and so where she stands, stays put.
class StaticWuTiInLevel8ObsControl : public vuq::Creatable<StaticWuTiInLevel8ObsControl, BaseObsControl> {
public:
    static constexpr engine::Vec2 kSink{0, -5};

    void initWithValueArr(engine::ValueMap& values) override;
    void notCollisionWithRoleCall(float dt) override;

    bool isSunk() const;

private:
    void showAt(const engine::Vec2& position);

    engine::Vec2 restPos;
    engine::Vec2 sunkPos;
};

// A saw blade that runs its path from the start of the part, through her deaths and revives alike. It kills at
// a touch; every check point arms it again.
class JuChiInLevel8ObsControl : public vuq::Creatable<JuChiInLevel8ObsControl, MoveObsControl> {
public:
    void initWithValueArr(engine::ValueMap& values) override;
};

// A plain block she cannot pass, with its picture. The level ends at the common altar, not here.
class PassLevelInLevel8ObsControl : public vuq::Creatable<PassLevelInLevel8ObsControl, BaseObsControl> { };
