#include "GUI/Puzzle/Obstacles/BaseObsControl.h"
#include "GUI/Puzzle/PuzzlePublic.h"
#include "GUI/Puzzle/PuzzleRole.h"

namespace {

// After a side correction the boxes no longer touch; after a landing her bottom lies just above the top.
constexpr float kSideGap = 1;
constexpr float kTopGap = 0.01f;

bool meet(const engine::Rect& a, const engine::Rect& b)
{
    return a.getMaxX() >= b.getMinX() && b.getMaxX() >= a.getMinX() && a.getMaxY() >= b.getMinY()
        && b.getMaxY() >= a.getMinY();
}

} // namespace

int PuzzlePublic::sweptKind(const engine::Rect& roleNow, const engine::Rect& roleNext, const engine::Rect& obsBefore,
    const engine::Rect& obsNow, engine::Vec2& corrected)
{
    if (!meet(roleNext, obsNow))
        return COLLISION_NONE;
    // Each rule asks whether an edge of hers was clear of the obstacle's old box and is past its new one, so
    // a platform moving into her pushes her as her own move would. Sides win over landing.
    if (roleNow.getMaxX() <= obsBefore.getMinX() && roleNext.getMaxX() >= obsNow.getMinX()) {
        corrected.x = obsNow.getMinX() - roleNext.size.width / 2 - kSideGap;
        return COLLISION_LEFT;
    }
    if (roleNow.getMinX() >= obsBefore.getMaxX() && roleNext.getMinX() <= obsNow.getMaxX()) {
        corrected.x = obsNow.getMaxX() + roleNext.size.width / 2 + kSideGap;
        return COLLISION_RIGHT;
    }
    if (roleNow.getMaxY() <= obsBefore.getMinY() && roleNext.getMaxY() >= obsNow.getMinY()) {
        corrected.y = obsNow.getMinY() - roleNext.size.height - kTopGap;
        return COLLISION_BELOW;
    }
    if (roleNow.getMinY() >= obsBefore.getMaxY() && roleNext.getMinY() <= obsNow.getMaxY()) {
        corrected.y = obsNow.getMaxY() + kTopGap;
        return COLLISION_TOP;
    }
    return COLLISION_NONE;
}

ColStruct PuzzlePublic::roleColWithObs(PuzzleRole* role, const engine::Vec2& next, BaseObsControl* obstacle)
{
    ColStruct result;
    result.rolePos = next;
    if (!role || !obstacle)
        return result;
    const engine::Vec2 obstacleNow = obstacle->getNowPos();
    result.obsPos = obstacleNow;
    result.colType = sweptKind(role->getCollisionRectByPos(role->getNowPos()), role->getCollisionRectByPos(next),
        obstacle->getCollisionRectByPosition(obstacle->getLastPos()), obstacle->getCollisionRectByPosition(obstacleNow),
        result.rolePos);
    return result;
}
