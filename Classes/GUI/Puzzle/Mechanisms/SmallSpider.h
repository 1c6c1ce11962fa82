#pragma once

#include "GUI/Puzzle/Obstacles/MoveObsControl.h"

namespace engine {
class SkeletonAnimation;
}

// A small furry spider that runs its map path from the moment it is set up for as long as the part lives;
// neither a death nor a revive stops or rewinds it. On a back-and-forth path its drawing faces the way it
// goes ("initDir" 1: mirrored on the way out). Its touch kills, once; every check point arms it again. The
// spiders of the later levels are this one in another list.
class SmallSpiderObsControl : public MoveObsControl {
public:
    static constexpr const char* kSkeletonFile = "SpineAni/maoqiu.json";
    static constexpr const char* kAtlasFile = "SpineAni/maoqiu.atlas";
    static constexpr const char* kRunAnimation = "Run";
    static constexpr float kSkeletonScale = 0.8f;
    static constexpr engine::Vec2 kSkeletonOffset{16, 0};
    static constexpr int kSkeletonZ = 10;
    // The "initDir" that mirrors the drawing on the way out.
    static constexpr int kMirroredOut = 1;

    void initWithValueArr(engine::ValueMap& values) override;

    engine::SkeletonAnimation* getSkeleton() const { return skeleton; }
    int getInitDir() const { return initDir; }

private:
    void face(int phase);

    int initDir = 0;
    // A child; null when the skeleton does not load, and the spider runs unseen.
    engine::SkeletonAnimation* skeleton = nullptr;
};
