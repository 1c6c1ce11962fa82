/*
 * A path mover with a looping run animation as its child. The move's phase callback flips the
 * drawing, and the path starts last, once callback and deadly touch are set.
 */
#include "GUI/Puzzle/Mechanisms/SmallSpider.h"

#include "Animation/SkeletonAnimation.h"
#include "GUI/Puzzle/Mechanisms/Hazards.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"
#include "Spine/SpineCache.h"

void SmallSpiderObsControl::initWithValueArr(engine::ValueMap& values)
{
    MoveObsControl::initWithValueArr(values);
    initDir = mapvalue::readInt(values, "initDir");
    skeleton = SpineCache::instance()->AddSpineAni(kSkeletonFile, kAtlasFile);
    if (skeleton) {
        addChild(skeleton, kSkeletonZ);
        skeleton->setPosition(kSkeletonOffset);
        skeleton->setScale(kSkeletonScale);
        skeleton->setAnimation(0, kRunAnimation, true);
    }
    setBackMoveJieDuanCall([this](int phase) { face(phase); });
    hazard::makeDeadly(this);
    startMove();
}

void SmallSpiderObsControl::face(int phase)
{
    // Phases other than forward and backward keep the last facing.
    if (!skeleton || (phase != BACK_MOVE_FORWARD && phase != BACK_MOVE_BACKWARD))
        return;
    // With initDir 1, forward is mirrored and backward is not; any other value swaps the two.
    const bool mirrored = (phase == BACK_MOVE_FORWARD) == (initDir == kMirroredOut);
    skeleton->setScaleX(mirrored ? -kSkeletonScale : kSkeletonScale);
}
