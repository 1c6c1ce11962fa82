/*
 * Creates the game's forms and puts message boxes and the waiting form on the running scene. Most
 * operations only name a form class and leave the work to the show template, which gives null
 * while that window id is taken. Callers therefore check the result and add the form themselves.
 * The waiting form is removed by a delayed action, and message boxes skip the open-window check.
 */
#include "GUI/UIFactory.h"

#include "Actions/Actions.h"
#include "AppDelegate/SceneManager.h"
#include "Common/VuqLayout.h"
#include "Core/Director.h"
#include "Core/Log.h"
#include "GUI/Dialog.h"
#include "GUI/Dispel/DisForm.h"
#include "GUI/Menu/AboutForm.h"
#include "GUI/Menu/AchieveForm.h"
#include "GUI/Menu/BooksForm.h"
#include "GUI/Menu/GetRewardShowForm.h"
#include "GUI/Menu/HomeForm.h"
#include "GUI/Menu/LockLevelTipForm.h"
#include "GUI/Menu/LoginForm.h"
#include "GUI/Menu/LogoForm.h"
#include "GUI/Menu/PassForm.h"
#include "GUI/Menu/PurchaseForm.h"
#include "GUI/Menu/ReviveForm.h"
#include "GUI/Menu/ScreenForm.h"
#include "GUI/Menu/SelectForm.h"
#include "GUI/Menu/SetUpForm.h"
#include "GUI/Menu/ShareForm.h"
#include "GUI/Menu/SignInForm.h"
#include "GUI/Menu/StoreForm.h"
#include "GUI/Menu/StoryForm.h"
#include "GUI/Menu/UninstallTipForm.h"
#include "GUI/Menu/UnlockLevelForm.h"
#include "GUI/Menu/WaitForm.h"
#include "GUI/Parkour/PKForm.h"
#include "GUI/Play/LoadForm.h"
#include "GUI/Play/PauseForm.h"
#include "GUI/Play/ResultForm.h"
#include "GUI/Puzzle/PuzzleGameForm.h"

UIFactory::UIFactory()
{
    // Runs before this factory can make a form, so layout code used by the forms finds its setup
    // done.
    VuqLayout::VuqLayoutInit();
}

LogoForm* UIFactory::showLogoForm()
{
    return show<LogoForm>();
}

Form* UIFactory::showScreenForm()
{
    // Turning the result into a Form pointer needs the full class, which is why the form headers
    // are included above, while callers need only Form.
    return show<ScreenForm>();
}

Form* UIFactory::showLoginForm()
{
    return show<LoginForm>();
}

HomeForm* UIFactory::showHomeForm()
{
    return show<HomeForm>();
}

SelectForm* UIFactory::showSelectForm()
{
    return show<SelectForm>();
}

LoadForm* UIFactory::showLoadForm()
{
    return show<LoadForm>();
}

ResultForm* UIFactory::showResultForm()
{
    return show<ResultForm>();
}

PauseForm* UIFactory::showPauseForm()
{
    return show<PauseForm>();
}

ReviveForm* UIFactory::showReviveForm()
{
    return show<ReviveForm>();
}

Form* UIFactory::showPassForm()
{
    return show<PassForm>();
}

Form* UIFactory::showPuzzleGameForm()
{
    return show<PuzzleGameForm>();
}

Form* UIFactory::showParkourForm()
{
    return show<PKForm>();
}

Form* UIFactory::showDispelForm()
{
    return show<DisForm>();
}

Form* UIFactory::showStoreForm()
{
    return show<StoreForm>();
}

Form* UIFactory::showStoryForm()
{
    return show<StoryForm>();
}

Form* UIFactory::showSetUpForm()
{
    return show<SetUpForm>();
}

Form* UIFactory::showAchieveForm()
{
    return show<AchieveForm>();
}

Form* UIFactory::showSignInForm()
{
    return show<SignInForm>();
}

Form* UIFactory::showBooksForm()
{
    return show<BooksForm>();
}

Form* UIFactory::showAboutForm()
{
    return show<AboutForm>();
}

Form* UIFactory::showUninstallTipForm(std::function<void()> onExit)
{
    UninstallTipForm* notice = show<UninstallTipForm>();
    // If a notice is already open, the result is null and onExit is dropped without running; the
    // open notice keeps its own callback.
    if (notice)
        notice->setTheExitCallLinstener(std::move(onExit));
    return notice;
}

Form* UIFactory::showGetRewardShowForm(const std::string& picture, int count)
{
    return show<GetRewardShowForm>(picture, count);
}

Form* UIFactory::showShareForm(Form* opener)
{
    return show<ShareForm>(opener);
}

Form* UIFactory::showPurchaseForm(const std::string& key)
{
    return show<PurchaseForm>(key);
}

Form* UIFactory::showUnlockLevelForm(ELevelID level, std::function<void()> onUnlocked)
{
    UnlockLevelForm* dialog = show<UnlockLevelForm>(level);
    // As with the uninstall notice, a null result means onUnlocked is never stored and won't run.
    if (dialog)
        dialog->setSuccessCallListener(std::move(onUnlocked));
    return dialog;
}

Form* UIFactory::showLockLevelTipForm(ELevelID level)
{
    return show<LockLevelTipForm>(level);
}

void UIFactory::addToRunningScene(Form* form, int zOrder)
{
    // Without a running scene the form is not added to anything.
    if (engine::Scene* scene = engine::Director::instance().getRunningScene())
        scene->addChild(form, zOrder);
}

WaitForm* UIFactory::showWaitingForm()
{
    // Before the first scene runs there is nothing to put it on (the logo form of one platform logs in
    // while its scene is being made).
    if (!engine::Director::instance().getRunningScene())
        return nullptr;
    // Null if a waiting form is already open, so repeated calls leave one on screen and only the
    // first caller gets a pointer.
    WaitForm* form = show<WaitForm>();
    if (form)
        addToRunningScene(form, kWaitingZOrder);
    return form;
}

void UIFactory::hideWaitingForm()
{
    if (!UIManager::instance()->findForm(WINDOW_ID_WAITING))
        return;
    // Finds the form again when it runs instead of capturing a pointer, since the form may have
    // been removed during the delay.
    auto removeWaiting = [] {
        if (Form* waiting = UIManager::instance()->findForm(WINDOW_ID_WAITING))
            waiting->removeFromParent();
    };
    engine::Node* scene = SceneManager::instance()->getCurrScene();
    // The scene manager may have no current scene while the director already runs one; either can
    // carry the action.
    if (!scene)
        scene = engine::Director::instance().getRunningScene();
    // No scene can run a delayed action, so the form goes at once.
    if (!scene) {
        removeWaiting();
        return;
    }
    // The delay needs a node to run on. The scene serves, so the waiting form is not removed by an
    // action of its own.
    scene->runAction(engine::sequence(engine::delayTime(kWaitingHideDelay), engine::call(removeWaiting)));
}

void UIFactory::showMessgeBox(MessageBoxArg& arg)
{
    // The box is dropped with a log line and its handler is not called, so the caller gets no
    // answer.
    if (!engine::Director::instance().getRunningScene()) {
        engine::log("a message box before any scene runs is not shown: %s", arg.text.c_str());
        return;
    }
    Form* box = nullptr;
    // The two-button types differ only in window id, which is how other code finds one particular
    // box.
    switch (arg.type) {
    case MT_YES:
        box = Dialog_Yes::createInst(arg.text, arg.handler);
        break;
    case MT_YES_NO_THIRD:
        box = Dialog_YesNo::createInst(arg.text, arg.handler, WINDOW_ID_MESSAGE_THIRD);
        break;
    case MT_EXIT:
        // The back key in SceneBase looks for this window id to close the box.
        box = Dialog_YesNo::createInst(arg.text, arg.handler, WINDOW_ID_MESSAGE_EXIT);
        break;
    // MT_YES_NO, used by the hint layer, lands here, as does any type not listed above.
    default:
        box = Dialog_YesNo::createInst(arg.text, arg.handler, WINDOW_ID_MESSAGE);
        break;
    }
    if (box)
        addToRunningScene(box, kMessageBoxZOrder);
}
