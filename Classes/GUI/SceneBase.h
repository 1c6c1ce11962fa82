#pragma once

#include "Core/Ref.h"
#include "Input/EventListener.h"
#include "Scene/Scene.h"

class Form;

// The base of the four scenes: an engine scene that hears the device's back key while it runs.
class SceneBase : public engine::Scene {
public:
    ~SceneBase() override;

    virtual bool init();

    // The back key closes an open exit confirmation; otherwise it pauses a running stage and asks the
    // platform to log out, which on most platforms asks the player first.
    void onKeyPressed(engine::KeyCode key);
    void onKeyReleased(engine::KeyCode key);

protected:
    // Adds the form a show operation gave, when it gave one.
    void addForm(Form* form, int zOrder);

private:
    engine::RefPtr<engine::EventListenerKeyboard> keyboard;
};
