#pragma once

#include "Common/VuqCreateInst.h"
#include "GUI/Controls/BaseControl.h"

namespace engine {
class SkeletonAnimation;
}

// The guide girl who comes in beside a dialogue and fades away after it.
class PuzzleDreamRole : public vuq::Creatable<PuzzleDreamRole, BaseControl> {
public:
    static constexpr const char* kSkeletonFile = "SpineAni/xiaonvhai_bai.json";
    static constexpr const char* kAtlasFile = "SpineAni/xiaonvhai_bai.atlas";
    static constexpr float kFadeSeconds = 0.5f;
    static constexpr int kSkeletonZ = 10;

    bool init() override;

    virtual void SetDirection(EDirection direction);
    EDirection getDirection() const { return direction; }
    void showIn();
    // Fades out and leaves the stage.
    void removeOut();

    engine::SkeletonAnimation* getSkeleton() const { return skeleton; }

private:
    engine::SkeletonAnimation* skeleton = nullptr;
    bool artFacesRight = true;
    // Left until `init` turns her right, so that her first facing sets the skeleton's.
    EDirection direction = DIRECTION_LEFT;
};
