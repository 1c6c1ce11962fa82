/*
 * Tests a drop point against a square and glides a piece to its resting place, one tagged action
 * at a time.
 */
#include "GUI/Puzzle/Mechanisms/SnapDrop.h"

#include "Actions/Actions.h"
#include "GUI/Puzzle/Mechanisms/ActionTags.h"
#include "Scene/Node.h"

namespace snapdrop {

bool within(const engine::Vec2& point, const engine::Vec2& target, float reach)
{
    return engine::Rect(target.x - reach, target.y - reach, 2 * reach, 2 * reach).containsPoint(point);
}

void settle(engine::Node* piece, const engine::Vec2& to, std::function<void()> then)
{
    if (!piece)
        return;
    // The callback sits inside the stopped sequence, so a replaced settle never calls its `then`.
    piece->stopActionByTag(ACTION_TAG_RETURN_HOME);
    // Calling an empty std::function would throw, hence the test.
    engine::Action* move = engine::sequence(engine::moveTo(kSeconds, to), engine::call([then = std::move(then)] {
        if (then)
            then();
    }));
    move->setTag(ACTION_TAG_RETURN_HOME);
    piece->runAction(move);
}

} // namespace snapdrop
