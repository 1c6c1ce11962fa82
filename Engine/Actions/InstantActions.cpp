/*
 * Actions that do their whole work in a single `update` call and ignore the time passed to it.
 * Most act on `target`, and those check it first, so without a node they do nothing. The creation
 * helpers at the end build them through `make`.
 */
#include "Actions/InstantActions.h"

#include "Scene/Node.h"

namespace engine {

void Place::update(float)
{
    if (target)
        target->setPosition(position);
}

Place* Place::clone() const
{
    return make<Place>(position);
}

void SetVisibility::update(float)
{
    if (!target)
        return;
    switch (change) {
    case Visibility::Show:
        target->setVisible(true);
        break;
    case Visibility::Hide:
        target->setVisible(false);
        break;
    }
}

SetVisibility* SetVisibility::clone() const
{
    return make<SetVisibility>(change);
}

SetVisibility* SetVisibility::reverse() const
{
    // Gives a plain `SetVisibility` with the opposite change, not a `Show` or `Hide` object; it
    // does not restore what the node had before.
    return make<SetVisibility>(change == Visibility::Show ? Visibility::Hide : Visibility::Show);
}

void CallFunc::update(float)
{
    // Calling an empty `std::function` would throw, so an empty one is skipped.
    if (function)
        function();
}

CallFunc* CallFunc::clone() const
{
    // The copy gets its own copy of the function, but pointers captured in it still point to the
    // same objects.
    return make<CallFunc>(function);
}

void CallFuncN::update(float)
{
    if (function && target)
        function(target);
}

CallFuncN* CallFuncN::clone() const
{
    return make<CallFuncN>(function);
}

void RemoveSelf::update(float)
{
    if (target)
        target->removeFromParentAndCleanup(true);
}

RemoveSelf* RemoveSelf::clone() const
{
    return make<RemoveSelf>();
}

Place* place(const Vec2& position)
{
    return make<Place>(position);
}

Show* show()
{
    return make<Show>();
}

Hide* hide()
{
    return make<Hide>();
}

RemoveSelf* removeSelf()
{
    return make<RemoveSelf>();
}

CallFuncN* callN(std::function<void(Node*)> function)
{
    return make<CallFuncN>(std::move(function));
}

} // namespace engine
