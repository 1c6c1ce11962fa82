#include "Platform/GameFrame.h"

#include "Core/Director.h"
#include "Scene/Scene.h"

namespace gameframe {

engine::Node* currentScene()
{
    return engine::Director::instance().getRunningScene();
}

int currentSceneId()
{
    return -1;
}

void showWaitingForm()
{ }

void hideWaitingForm()
{ }

void showExitConfirmation(SDKMgr*)
{ }

void showLoginForm()
{ }

void showMessage(const std::string&)
{ }

} // namespace gameframe
