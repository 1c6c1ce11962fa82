/*
 * Holds the target as a plain pointer, set at start and cleared by stop.
 */
#include "Actions/Action.h"

namespace engine {

void Action::startWithTarget(Node* t)
{
    target = t;
}

void Action::stop()
{
    target = nullptr;
}

} // namespace engine
