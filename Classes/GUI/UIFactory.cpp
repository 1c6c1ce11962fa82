#include "GUI/UIFactory.h"

#include "Actions/Actions.h"
#include "AppDelegate/SceneManager.h"
#include "Common/VuqLayout.h"
#include "Core/Director.h"
#include "Core/Log.h"
#include "GUI/Dialog.h"
#include "GUI/Menu/LogoForm.h"
#include "GUI/Menu/WaitForm.h"

UIFactory::UIFactory()
{
    VuqLayout::VuqLayoutInit();
}

LogoForm* UIFactory::showLogoForm()
{
    return show<LogoForm>();
}

void UIFactory::addToRunningScene(Form* form, int zOrder)
{
    if (engine::Scene* scene = engine::Director::instance().getRunningScene())
        scene->addChild(form, zOrder);
}

WaitForm* UIFactory::showWaitingForm()
{
    // Before the first scene runs there is nothing to put it on (the logo form of one platform logs in
    // while its scene is being made).
    if (!engine::Director::instance().getRunningScene())
        return nullptr;
    WaitForm* form = show<WaitForm>();
    if (form)
        addToRunningScene(form, kWaitingZOrder);
    return form;
}

void UIFactory::hideWaitingForm()
{
    if (!UIManager::instance()->findForm(WINDOW_ID_WAITING))
        return;
    auto removeWaiting = [] {
        if (Form* waiting = UIManager::instance()->findForm(WINDOW_ID_WAITING))
            waiting->removeFromParent();
    };
    engine::Node* scene = SceneManager::instance()->getCurrScene();
    if (!scene)
        scene = engine::Director::instance().getRunningScene();
    if (!scene) {
        removeWaiting();
        return;
    }
    scene->runAction(engine::sequence(engine::delayTime(kWaitingHideDelay), engine::call(removeWaiting)));
}

void UIFactory::showMessgeBox(MessageBoxArg& arg)
{
    if (!engine::Director::instance().getRunningScene()) {
        engine::log("a message box before any scene runs is not shown: %s", arg.text.c_str());
        return;
    }
    Form* box = nullptr;
    switch (arg.type) {
    case MT_YES:
        box = Dialog_Yes::createInst(arg.text, arg.handler);
        break;
    case MT_YES_NO_THIRD:
        box = Dialog_YesNo::createInst(arg.text, arg.handler, WINDOW_ID_MESSAGE_THIRD);
        break;
    case MT_EXIT:
        box = Dialog_YesNo::createInst(arg.text, arg.handler, WINDOW_ID_MESSAGE_EXIT);
        break;
    default:
        box = Dialog_YesNo::createInst(arg.text, arg.handler, WINDOW_ID_MESSAGE);
        break;
    }
    if (box)
        addToRunningScene(box, kMessageBoxZOrder);
}
