/*
 * Brackets a drop::slideTo with the owner's touch, switching it off before the move and on again
 * in the callback at its end.
 */
#include "GUI/Puzzle/Mechanisms/GoHome.h"

#include "GUI/Puzzle/Mechanisms/DropOnTarget.h"
#include "GUI/Puzzle/Obstacles/BaseObsControl.h"

void goHome(
    BaseObsControl* owner, engine::Node* piece, const engine::Vec2& home, float seconds, std::function<void()> then)
{
    owner->setTheTouchEnabled(false);
    drop::slideTo(piece, home, seconds, [owner, then = std::move(then)] {
        if (then)
            then();
        owner->setTheTouchEnabled(true);
    });
}
