#pragma once

#include <string>

namespace engine {
class Node;
}

class SDKMgr;

// What the platform bridge and the server proxy need of the game's frame: the scene they run their delays
// on, and the few forms they show. Each is one call into the scene manager or the form factory.
namespace gameframe {

// The scene the last switch ran, or the engine's running scene before the first switch.
engine::Node* currentScene();
// The id of that scene, -1 before the first switch.
int currentSceneId();

void showWaitingForm();
void hideWaitingForm();
// The exit confirmation (message "Item1", the box the back key closes); its buttons go to the bridge's
// LogoutBtnCallBack.
void showExitConfirmation(SDKMgr* bridge);
// The platform login form on the current scene, when none is open.
void showLoginForm();
// A one-button message box with a text of its own.
void showMessage(const std::string& text);
// The popup of a reward (its picture and count) on the engine's running scene, above message boxes.
void showReward(const std::string& picture, int count);

} // namespace gameframe
