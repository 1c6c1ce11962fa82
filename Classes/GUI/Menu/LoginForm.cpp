/*
 * Starts a platform login from one of two buttons, or by itself when a player returns from a later
 * scene, and then waits for the login broadcast. The broadcast, not the tap, drives the hand-over:
 * it makes the player, adds the home form to the current scene and removes this form.
 */
#include "GUI/Menu/LoginForm.h"

#include "Actions/Actions.h"
#include "AppDelegate/SceneManager.h"
#include "Core/Notifications.h"
#include "Entity/EntityMgr.h"
#include "GUI/Menu/HomeForm.h"
#include "GUI/Menu/MenuButton.h"
#include "GUI/Menu/MenuPlacement.h"
#include "GUI/UIFactory.h"
#include "Platform/SDKMgr.h"
#include "Ui/Button.h"
#include "Ui/ImageView.h"
#include "Ui/Panel.h"

namespace {
// A player who comes back to the home scene from later scenes is logged in again through this service.
constexpr const char* kAutomaticKind = "WeiXin";
constexpr float kAutomaticLoginDelay = 0.02f;
constexpr float kHandOverDelay = 0.05f;
} // namespace

LoginForm::LoginForm()
    : Creatable(kWindowId)
{
    // The callback holds this form's pointer, so the destructor has to take the observer out
    // again.
    engine::Notifications::instance().addObserver(this, kLoginDone, [this] { finishLoginCall(); });
}

LoginForm::~LoginForm()
{
    engine::Notifications::instance().removeObserver(this, kLoginDone);
}

std::string LoginForm::loginKind(int tag)
{
    switch (tag) {
    case kTagQQ:
        return "QQ";
    case kTagWeiXin:
        return "WeiXin";
    default:
        return {};
    }
}

bool LoginForm::init()
{
    if (!Form::init())
        return false;
    // Without a layout there is nothing to wire, but the form still counts as made and still hears
    // the login broadcast.
    if (!rootNode)
        return true;
    menu::placeAtOwn(widget<engine::Panel>("Panel_bg"));
    menu::stretchToScreen(widget<engine::ImageView>("Image_1"), VUQ_ALIGN_CENTER);
    menu::placeAtOwn(widget<engine::ImageView>("Image_logo"));
    const std::pair<const char*, LoginTag> buttons[] = {{"Button_qq", kTagQQ}, {"Button_wx", kTagWeiXin}};
    for (const auto& [name, tag] : buttons) {
        auto* button = widget<engine::Button>(name);
        menu::onRelease(button, [this, button] { onLoginBtnClicked(button); });
        menu::placeAtOwn(button);
        // The tag is read only when the button is tapped, so setting it after the wiring is early
        // enough.
        if (button)
            button->setTag(tag);
    }

    int front = SceneManager::instance()->getFrontSceneID();
    if (front != SCENE_LOGO && front != SCENE_NONE && EntityMgr::instance()->pPlayer()
        && SDKMgr::instance()->getIsEmpower())
        runAction(engine::sequence(
            engine::delayTime(kAutomaticLoginDelay), engine::call([] { SDKMgr::instance()->Login(kAutomaticKind); })));
    return true;
}

void LoginForm::onLoginBtnClicked(engine::Node* sender)
{
    // A null sender becomes tag -1, which matches neither service.
    SDKMgr::instance()->Login(loginKind(sender ? sender->getTag() : -1));
}

void LoginForm::finishLoginCall()
{
    // A second broadcast while the hand-over waits would only repeat it.
    if (progress == Progress::Finishing)
        return;
    progress = Progress::Finishing;
    runAction(engine::sequence(engine::delayTime(kHandOverDelay), engine::call([this] {
        // The player comes first because the home form works on it. Removing this form comes last,
        // since that may free the object the lambda still uses.
        EntityMgr::instance()->createPlayer();
        if (Form* home = UIFactory::instance()->showHomeForm())
            if (engine::Scene* scene = SceneManager::instance()->getCurrScene())
                scene->addChild(home);
        removeFromParent();
    })));
}
