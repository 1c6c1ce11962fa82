/*
 * Moves a dragged picture by one step and corrects the step where it would cross a limit. The
 * proposed place goes from the parent's space through world space into the form and the world
 * holder, where it is tested. A corrected coordinate comes back the same way, and x and y are
 * corrected independently.
 */
#include "GUI/Puzzle/Mechanisms/DragStep.h"

#include "Core/Director.h"
#include "GUI/Puzzle/Mechanisms/Stage.h"
#include "Scene/Node.h"

namespace dragstep {

void follow(const Stage& stage, engine::Node* picture, const engine::Vec2& delta, HeightIn heightIn)
{
    if (!picture)
        return;
    engine::Vec2 next = picture->getPosition() + delta;
    engine::Node* parent = picture->getParent();
    engine::Node* form = stage.screen();
    engine::Node* holder = stage.world();
    if (!parent || !form || !holder) {
        picture->setPosition(next);
        return;
    }
    const engine::Size size = picture->getContentSize();
    const engine::Size window = engine::Director::instance().getWinSize();
    const engine::Vec2 world = parent->convertToWorldSpace(next);
    const engine::Vec2 inForm = form->convertToNodeSpace(world);
    const engine::Vec2 inHolder = holder->convertToNodeSpace(world);
    const float floor = stage.groundHeightAt(inHolder.x) - kFloorBelowTerrain;
    // This choice affects the tests alone: a floor hit is always placed through the holder, a top
    // hit through the form.
    const float height = heightIn == HeightIn::Form ? inForm.y : inHolder.y;
    const auto fromForm
        = [&](const engine::Vec2& p) { return parent->convertToNodeSpace(form->convertToWorldSpace(p)); };
    // With terrain at 300 and a picture 100 high, the floor is 76 and the middle stops at 126.
    if (height - size.height / 2 < floor)
        next.y = parent->convertToNodeSpace(holder->convertToWorldSpace({0, floor + size.height / 2})).y;
    else if (height + size.height / 2 > window.height)
        next.y = fromForm({0, window.height - size.height / 2}).y;
    if (inForm.x - size.width / 2 < 0)
        next.x = fromForm({size.width / 2, 0}).x;
    else if (inForm.x + size.width / 2 > window.width)
        next.x = fromForm({window.width - size.width / 2, 0}).x;
    picture->setPosition(next);
}

} // namespace dragstep
