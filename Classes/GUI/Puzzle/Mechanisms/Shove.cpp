/*
 * Works out where a heavy obstacle pushes the heroine, from her box at the wanted position and the
 * obstacle's box where it stands. It moves neither of them: the caller gets the position in the
 * result. Without a role or an overlap, that is the wanted position unchanged.
 */
#include "GUI/Puzzle/Mechanisms/Shove.h"

#include "GUI/Puzzle/Obstacles/BaseObsControl.h"
#include "GUI/Puzzle/PuzzleRole.h"

namespace {

// She is put this far left of the obstacle's left edge when she would overlap it.
constexpr float kClearGap = 0.1f;

} // namespace

ShoveResult shoveLeftOf(BaseObsControl* obstacle, PuzzleRole* role, const engine::Vec2& next, float shove)
{
    ShoveResult result;
    result.col.rolePos = next;
    result.col.obsPos = obstacle->getPosition();
    result.col.colType = COLLISION_NONE;
    if (!role)
        return result;
    const engine::Rect heavy = obstacle->getCollisionRectByPosition(obstacle->getPosition());
    const engine::Rect her = role->getCollisionRectByPos(next);
    result.overlapping = heavy.intersectsRect(her);
    if (!result.overlapping)
        return result;
    const float halfHer = role->getCollisionSize().width / 2;
    const float left = obstacle->getPosition().x - obstacle->getCollisionSize().width / 2;
    // Counted from where she stands, not from `next`, so this frame's sideways step is dropped
    // while y keeps the wanted value.
    result.col.rolePos.x = role->getPosition().x - shove;
    // With left 100 and half width 20, a wanted x of 80 passes the test and gives 79.9 in place of
    // the shove.
    if (next.x + halfHer <= left)
        result.col.rolePos.x = left - halfHer - kClearGap;
    return result;
}
