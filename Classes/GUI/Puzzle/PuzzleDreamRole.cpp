/*
 * Loads the girl's skeleton with a looping "stand" animation and starts her fully transparent, so
 * she is seen only after showIn(). removeOut() fades her and then takes her off her parent.
 */
#include "GUI/Puzzle/PuzzleDreamRole.h"

#include "Actions/Actions.h"
#include "Animation/SkeletonAnimation.h"
#include "GUI/Puzzle/PuzzlePublic.h"
#include "Spine/SpineCache.h"

bool PuzzleDreamRole::init()
{
    if (!BaseControl::init())
        return false;
    skeleton = SpineCache::instance()->AddSpineAni(kSkeletonFile, kAtlasFile);
    if (skeleton) {
        addChild(skeleton, kSkeletonZ);
        skeleton->addAnimation(0, "stand", true);
    }
    SetDirection(DIRECTION_RIGHT);
    setOpacity(0);
    return true;
}

void PuzzleDreamRole::SetDirection(EDirection facing)
{
    if (facing == direction)
        return;
    // Mirroring does the turn: with art drawn facing right, right is a scale of 1 and left is -1.
    float scale = artFacesRight ? 1 : -1;
    if (skeleton)
        skeleton->setScaleX(facing == DIRECTION_RIGHT ? scale : -scale);
    direction = facing;
}

void PuzzleDreamRole::showIn()
{
    PuzzlePublic::openChildrenOpacitySet(this);
    runAction(engine::fadeIn(kFadeSeconds));
}

void PuzzleDreamRole::removeOut()
{
    // The removal waits in the sequence for the fade to end.
    runAction(engine::sequence(engine::fadeOut(kFadeSeconds), engine::removeSelf()));
}
