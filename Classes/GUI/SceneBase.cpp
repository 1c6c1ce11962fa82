/*
 * Listens for keys on behalf of a scene and turns the back key into closing the exit box or asking
 * to log out. The listener is made in init and taken off in the destructor.
 */
#include "GUI/SceneBase.h"

#include "AppDelegate/SceneManager.h"
#include "Core/Director.h"
#include "Core/Notifications.h"
#include "GUI/Form.h"
#include "GUI/UIManager.h"
#include "Input/EventDispatcher.h"
#include "Input/EventListener.h"
#include "Platform/SDKMgr.h"

SceneBase::~SceneBase()
{
    // The listener's callbacks capture this, so it must not outlive the scene; it is null if init
    // never ran.
    if (keyboard)
        engine::Director::instance().getEventDispatcher().removeEventListener(keyboard.get());
}

bool SceneBase::init()
{
    keyboard = engine::EventListenerKeyboard::create();
    keyboard->onKeyPressed = [this](engine::KeyCode key) { onKeyPressed(key); };
    keyboard->onKeyReleased = [this](engine::KeyCode key) { onKeyReleased(key); };
    engine::Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(keyboard.get(), this);
    return true;
}

void SceneBase::onKeyPressed(engine::KeyCode)
{ }

void SceneBase::onKeyReleased(engine::KeyCode key)
{
    if (key != engine::KeyCode::Back)
        return;
    if (Form* exitBox = UIManager::instance()->findForm(WINDOW_ID_MESSAGE_EXIT)) {
        // Returning here keeps the same key release from asking to log out again.
        exitBox->removeFromParent();
        return;
    }
    if (SceneManager::instance()->getCurrSceneID() == SCENE_PLAY)
        engine::Notifications::instance().post("Not_Pause_Game");
    SDKMgr::instance()->Logout();
}

void SceneBase::addForm(Form* form, int zOrder)
{
    if (form)
        addChild(form, zOrder);
}
