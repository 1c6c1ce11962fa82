#pragma once

#include "GUI/Puzzle/Obstacles/BaseObsControl.h"

namespace engine {
class SkeletonAnimation;
}

// The level-end altar ("PassLevelJiTan"): dark and inert until a guide step lights it. Lit, it fades the
// heroine out as she comes near from the left and then passes the stage.
class PassLevelJiTanObsControl : public vuq::Creatable<PassLevelJiTanObsControl, BaseObsControl> {
public:
    // The strips left of the altar's centre: she fades out crossing the far one and passes at the near one.
    static constexpr float kFadeStripLeft = 200;
    static constexpr float kPassStripLeft = 50;
    static constexpr float kStripWidth = 30;
    static constexpr float kStripExtraHeight = 100;
    static constexpr float kRoleFadeSeconds = 0.4f;
    static constexpr int kAnimationZ = 10;

    void initWithValueArr(engine::ValueMap& values) override;
    void otherRelationWithRoleInUpdate(float dt) override;
    void jiTanJiHuo();
    void passLevelCall(int kind);

    bool isLit() const { return lit; }
    bool isRoleFaded() const { return roleFaded; }
    engine::SkeletonAnimation* getJiTanAnim() const { return jiTanAnim; }

private:
    // A strip of the given left offset from the altar's centre, standing on its bottom.
    engine::Rect strip(float leftOfCentre);
    bool roleMeets(const engine::Rect& area) const;

    engine::SkeletonAnimation* jiTanAnim = nullptr;
    bool roleFaded = false;
    bool lit = false;
};
