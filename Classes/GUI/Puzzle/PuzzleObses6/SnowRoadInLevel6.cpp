#include "GUI/Puzzle/PuzzleObses6/SnowRoadInLevel6.h"

#include "GUI/Puzzle/Mechanisms/Platforms.h"
#include "GUI/Puzzle/PuzzlePublic.h"
#include "GUI/Puzzle/PuzzleRole.h"

void XueQiaoLuMianInLevel6ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    slowZoneSize = {getCollisionSize().width, kSlowZoneHeight};
}

ColStruct XueQiaoLuMianInLevel6ObsControl::colWithRole(PuzzleRole* role, const engine::Vec2& next)
{
    return landingOnly(PuzzlePublic::roleColWithObs(role, next, this), next);
}

engine::Rect XueQiaoLuMianInLevel6ObsControl::slowZone() const
{
    const engine::Vec2& at = getPosition();
    return {at.x - slowZoneSize.width / 2, at.y + getCollisionSize().height, slowZoneSize.width, slowZoneSize.height};
}

// The road only ever asks for the slowing: the runner clears the wish each frame, so leaving every road ends
// it a frame later.
void XueQiaoLuMianInLevel6ObsControl::otherRelationWithRoleInUpdate(float /*dt*/)
{
    PuzzleRole* role = stage().heroine();
    if (role && slowZone().containsPoint(role->getNowPos()))
        role->setshouldBeSlowed(true);
}
