#include "GUI/Puzzle/Mechanisms/DropOnTarget.h"

#include "Actions/Actions.h"
#include "GUI/Puzzle/Mechanisms/ActionTags.h"
#include "Scene/Node.h"

#include <cmath>

namespace drop {

bool withinSquare(const engine::Vec2& at, const engine::Vec2& target, float reach)
{
    return std::abs(at.x - target.x) <= reach && std::abs(at.y - target.y) <= reach;
}

bool settle(engine::Node* piece, const engine::Vec2& target, const engine::Vec2& home, float reach, float seconds,
    std::function<void()> placed, std::function<void()> returned)
{
    if (!piece)
        return false;
    const bool onTarget = withinSquare(piece->getPosition(), target, reach);
    std::function<void()> then = onTarget ? std::move(placed) : std::move(returned);
    piece->stopAllActionsByTag(ACTION_TAG_DROP_SETTLE);
    engine::Action* move = piece->runAction(
        engine::sequence(engine::moveTo(seconds, onTarget ? target : home), engine::call([then = std::move(then)] {
            if (then)
                then();
        })));
    move->setTag(ACTION_TAG_DROP_SETTLE);
    return onTarget;
}

} // namespace drop
