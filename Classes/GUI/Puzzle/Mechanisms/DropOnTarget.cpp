/*
 * Decides where a dropped piece belongs and slides it there. settle makes the decision once, from
 * the position at release, and hands the move to slideTo. The tag on that move lets a later slide
 * replace it.
 */
#include "GUI/Puzzle/Mechanisms/DropOnTarget.h"

#include "Actions/Actions.h"
#include "GUI/Puzzle/Mechanisms/ActionTags.h"
#include "Scene/Node.h"

#include <cmath>

namespace drop {

bool withinSquare(const engine::Vec2& at, const engine::Vec2& target, float reach)
{
    // With a reach of 10, an offset of 10.0005 still counts and 10.002 does not.
    constexpr double kSlack = 1e-3;
    return std::fabs(static_cast<double>(at.x) - target.x) <= reach + kSlack
        && std::fabs(static_cast<double>(at.y) - target.y) <= reach + kSlack;
}

void slideTo(engine::Node* piece, const engine::Vec2& to, float seconds, std::function<void()> then)
{
    if (!piece)
        return;
    piece->stopAllActionsByTag(ACTION_TAG_DROP_SETTLE);
    engine::Action* move
        = piece->runAction(engine::sequence(engine::moveTo(seconds, to), engine::call([then = std::move(then)] {
              if (then)
                  then();
          })));
    move->setTag(ACTION_TAG_DROP_SETTLE);
}

bool settle(engine::Node* piece, const engine::Vec2& target, const engine::Vec2& home, float reach, float seconds,
    std::function<void()> placed, std::function<void()> returned)
{
    if (!piece)
        return false;
    const bool onTarget = withinSquare(piece->getPosition(), target, reach);
    // The one verdict picks both the destination and the callback; the other callback is dropped.
    // The answer returns without waiting for the slide.
    slideTo(piece, onTarget ? target : home, seconds, onTarget ? std::move(placed) : std::move(returned));
    return onTarget;
}

} // namespace drop
