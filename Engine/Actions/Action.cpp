#include "Actions/Action.h"

namespace engine {

void Action::startWithTarget(Node* t)
{
    target = t;
    originalTarget = t;
}

void Action::stop()
{
    target = nullptr;
}

} // namespace engine
