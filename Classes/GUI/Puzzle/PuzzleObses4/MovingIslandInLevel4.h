#pragma once

#include "GUI/Puzzle/Obstacles/MoveObsControl.h"

// A floating island of the fourth level that runs its path, from the start of the stage ("shouldStartMove"
// 1) or once a start area sends it. Only landing on its top counts: she jumps up through it and walks
// through its sides.
class AutoIslandInLevel4ObsControl : public vuq::Creatable<AutoIslandInLevel4ObsControl, MoveObsControl> {
public:
    static constexpr int kMovesAtStart = 1;

    void initWithValueArr(engine::ValueMap& values) override;
    ColStruct colWithRole(PuzzleRole* role, const engine::Vec2& next) override;

private:
    int shouldStartMove = 0;
};
