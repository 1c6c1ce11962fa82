#pragma once

#include "GUI/Puzzle/Obstacles/MoveObsControl.h"

// A floating island of the third level that runs its path, from the start of the stage ("shouldMove" 1) or
// once a start area sends it. It is solid from every side, and its picture dips a little while the
// heroine stands on it; its box stays where the island is.
class AutoMoveIslandInLevel3ObsControl : public vuq::Creatable<AutoMoveIslandInLevel3ObsControl, MoveObsControl> {
public:
    static constexpr float kDip = 5;
    static constexpr int kMovesAtStart = 1;

    void initWithValueArr(engine::ValueMap& values) override;
    void updateChange(float dt) override;
    void otherRelationWithRoleInUpdate(float dt) override;

    bool getIsRoleOnTop() const { return isRoleOnTop; }
    const engine::Vec2& getPictureRestPos() const { return pictureRestPos; }

private:
    int shouldMove = 0;
    engine::Vec2 pictureRestPos;
    // She landed on it at this frame's test.
    bool isRoleOnTop = false;
};
