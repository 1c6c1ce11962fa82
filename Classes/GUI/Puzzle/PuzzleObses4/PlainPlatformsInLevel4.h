#pragma once

#include "GUI/Puzzle/Obstacles/BaseObsControl.h"

// A plain block, solid on all four sides.
class StaticInLevel4ObsControl : public vuq::Creatable<StaticInLevel4ObsControl, BaseObsControl> { };

// A floating island: she lands on it from above and passes through it from below and from the sides.
class KongZhongIslandInLevel4ObsControl : public vuq::Creatable<KongZhongIslandInLevel4ObsControl, BaseObsControl> {
public:
    ColStruct colWithRole(PuzzleRole* role, const engine::Vec2& next) override;
};
