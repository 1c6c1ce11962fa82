#pragma once

#include "GUI/Puzzle/Obstacles/MoveObsControl.h"

// A snow bridge that sets off along its path the first time she lands on it. She rides it wherever it goes,
// through terrain too, as the runner carries her on it alone. A revive at its own check point puts it back
// at its start, ready again.
class XueQiaoInLevel6ObsControl : public vuq::Creatable<XueQiaoInLevel6ObsControl, MoveObsControl> {
public:
    void initWithValueArr(engine::ValueMap& values) override;

    bool hasStarted() const { return started; }

private:
    bool started = false;
};

// An island that runs its path from the start of the level.
class AutoIslandInLevel6ObsControl : public vuq::Creatable<AutoIslandInLevel6ObsControl, MoveObsControl> {
public:
    void initWithValueArr(engine::ValueMap& values) override;
};

// A pillar of ice, solid on all four sides.
class staticIceZhuInLevel6ObsControl : public vuq::Creatable<staticIceZhuInLevel6ObsControl, BaseObsControl> { };
