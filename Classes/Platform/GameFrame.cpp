/*
 * Passes each call on to the scene manager, the director or the UI factory and keeps no state of
 * its own. The login and reward forms come back from the factory unattached, so this code adds
 * them to a scene.
 */
#include "Platform/GameFrame.h"

#include "AppDelegate/SceneManager.h"
#include "Core/Director.h"
#include "GUI/Form.h"
#include "GUI/MessageBox.h"
#include "GUI/UIFactory.h"
#include "Platform/SDKMgr.h"
#include "Scene/Scene.h"

namespace gameframe {

engine::Node* currentScene()
{
    // A manager that exists but has no scene yet falls through to the director, whose answer may
    // be null too, so showLoginForm checks it.
    if (SceneManager::exists())
        if (engine::Scene* scene = SceneManager::instance()->getCurrScene())
            return scene;
    return engine::Director::instance().getRunningScene();
}

int currentSceneId()
{
    return SceneManager::exists() ? SceneManager::instance()->getCurrSceneID() : SCENE_NONE;
}

void showWaitingForm()
{
    UIFactory::instance()->showWaitingForm();
}

void hideWaitingForm()
{
    UIFactory::instance()->hideWaitingForm();
}

void showExitConfirmation(SDKMgr* bridge)
{
    showMessageBoxID("Item1", AlertHandler(bridge, &SDKMgr::LogoutBtnCallBack), MT_EXIT);
}

void showLoginForm()
{
    // Above the home form and whatever it opened.
    constexpr int kLoginZOrder = 100;
    engine::Node* scene = currentScene();
    // Checked before the factory is asked, so no form is made that would have no parent.
    if (!scene)
        return;
    if (Form* login = UIFactory::instance()->showLoginForm())
        scene->addChild(login, kLoginZOrder);
}

void showMessage(const std::string& text)
{
    showMessageBox(text);
}

void showReward(const std::string& picture, int count)
{
    constexpr int kRewardZOrder = 2000;
    engine::Node* scene = engine::Director::instance().getRunningScene();
    if (!scene)
        return;
    if (Form* popup = UIFactory::instance()->showGetRewardShowForm(picture, count))
        scene->addChild(popup, kRewardZOrder);
}

} // namespace gameframe
