#pragma once

#include "GUI/Form.h"

namespace engine {
class EventListenerTouchOneByOne;
class Touch;
} // namespace engine
class AidNode;
class MainRole;

// A bench for trying the collision of a falling box with a swinging platform by hand: a touch puts the box
// there and throws it towards the platform.
class TestCollisionForm : public vuq::Creatable<TestCollisionForm, Form> {
public:
    static constexpr WINDOW_ID kWindowId = WINDOW_ID_PLAY;

    TestCollisionForm()
        : Creatable(kWindowId)
    { }

    bool init() override;
    void update(float dt) override;

    bool onTouchBegan(engine::Touch* touch);
    void onTouchMoved(engine::Touch*) { }
    void onTouchEnded(engine::Touch*) { }

    MainRole* getRole() const { return role; }

private:
    // Children of the form.
    MainRole* role = nullptr;
    AidNode* platform = nullptr;
};
