/*
 * Sends a node to a target with a timed move followed by a callback.
 */
#include "GUI/Puzzle/Mechanisms/Swim.h"

#include "Actions/Actions.h"
#include "GUI/Puzzle/Mechanisms/ActionTags.h"
#include "GUI/Puzzle/Mechanisms/Timing.h"
#include "Scene/Node.h"

void swimTo(engine::Node* node, const engine::Vec2& target, float speed, std::function<void()> arrived)
{
    if (!node)
        return;
    // Uses the straight length: a target 3 across and 4 up at speed 5 takes 1 s, where the
    // two-point legSeconds would give 0.8 s.
    const float seconds = legSeconds((target - node->getPosition()).length(), speed);
    engine::Action* swim
        = engine::sequence(engine::moveTo(seconds, target), engine::call([arrived = std::move(arrived)] {
              if (arrived)
                  arrived();
          }));
    swim->setTag(ACTION_TAG_SWIM);
    node->runAction(swim);
}
