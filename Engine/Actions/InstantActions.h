#pragma once

#include "Actions/ActionInterval.h"
#include "Core/Geometry.h"

#include <functional>
#include <type_traits>

namespace engine {

// Puts the node at a position.
class Place : public ActionInstant {
public:
    explicit Place(const Vec2& position)
        : position(position)
    { }
    void update(float t) override;
    Place* clone() const override;

private:
    Vec2 position;
};

enum class Visibility { Show, Hide };

// Shows or hides the node.
class SetVisibility : public ActionInstant {
public:
    explicit SetVisibility(Visibility change)
        : change(change)
    { }
    void update(float t) override;
    SetVisibility* clone() const override;
    SetVisibility* reverse() const override;

private:
    Visibility change = Visibility::Show;
};

// Shows the node.
class Show : public SetVisibility {
public:
    Show()
        : SetVisibility(Visibility::Show)
    { }
};

// Hides the node.
class Hide : public SetVisibility {
public:
    Hide()
        : SetVisibility(Visibility::Hide)
    { }
};

// Calls a function. The function may run actions on the node, stop them all, or remove the node: the action
// manager keeps the node and the running action alive until the call returns.
class CallFunc : public ActionInstant {
public:
    explicit CallFunc(std::function<void()> function)
        : function(std::move(function))
    { }
    void update(float t) override;
    CallFunc* clone() const override;
    CallFunc* reverse() const override { return clone(); }

private:
    std::function<void()> function;
};

// Calls a function with the node the action runs on.
class CallFuncN : public ActionInstant {
public:
    explicit CallFuncN(std::function<void(Node*)> function)
        : function(std::move(function))
    { }
    void update(float t) override;
    CallFuncN* clone() const override;
    CallFuncN* reverse() const override { return clone(); }

private:
    std::function<void(Node*)> function;
};

// Takes the node out of its parent, cancelling its actions, timers and listeners.
class RemoveSelf : public ActionInstant {
public:
    void update(float t) override;
    RemoveSelf* clone() const override;
};

Place* place(const Vec2& position);
Show* show();
Hide* hide();
RemoveSelf* removeSelf();
CallFuncN* callN(std::function<void(Node*)> function);

// `call([this] { ... })`, or `call([](Node* node) { ... })` to be handed the node.
template <class F> ActionInstant* call(F&& function)
{
    if constexpr (std::is_invocable_v<F&, Node*>)
        return make<CallFuncN>(std::function<void(Node*)>(std::forward<F>(function)));
    else
        return make<CallFunc>(std::function<void()>(std::forward<F>(function)));
}

} // namespace engine
