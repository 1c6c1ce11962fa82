#pragma once

#include "Common/VuqSingleton.h"
#include "Core/Ref.h"
#include "Entity/PlayerTypes.h"
#include "GUI/UIManager.h"

#include <functional>
#include <string>
#include <utility>

struct MessageBoxArg;
class LogoForm;
class WaitForm;
class Form;
class HomeForm;
class SelectForm;
class LoadForm;
class ResultForm;
class PauseForm;
class ReviveForm;

// Makes the forms. Each show operation makes its form only while no form of its window id is open, and
// returns it (or null) for the caller to add to its scene or form, whose node tree then owns it. Message
// boxes and the waiting form are put on the running scene here.
class UIFactory : public vuq::Singleton<UIFactory, engine::Ref> {
public:
    // Message boxes stand above the waiting form, and both above every other form.
    static constexpr int kWaitingZOrder = 1999;
    static constexpr int kMessageBoxZOrder = 2000;
    // The waiting form goes this long after it is told to.
    static constexpr float kWaitingHideDelay = 0.2f;

    UIFactory();

    // The pattern of every show operation: null while a form is open under the form class's window id,
    // else the form from its createInst.
    template <class F, class... Args> static F* show(Args&&... args)
    {
        if (UIManager::instance()->findForm(F::kWindowId))
            return nullptr;
        return F::createInst(std::forward<Args>(args)...);
    }

    LogoForm* showLogoForm();
    // The opening pictures of the first runs, and the platform login of the account platform.
    Form* showScreenForm();
    Form* showLoginForm();
    HomeForm* showHomeForm();
    SelectForm* showSelectForm();
    // The first form of the play scene; it hands over to the play form of the stage.
    LoadForm* showLoadForm();
    // The play forms record the outcome with Player::setbGameWin before they ask for the result.
    ResultForm* showResultForm();
    PauseForm* showPauseForm();
    ReviveForm* showReviveForm();
    // The closing picture of a level, shown when its gesture battle is first won.
    Form* showPassForm();

    // The play forms of the three stage types. A stage type whose form the game does not hold answers
    // null, as an open one does, and the load form then goes back to the level selection.
    Form* showPuzzleGameForm();
    Form* showParkourForm();
    Form* showDispelForm();

    // The menus' other forms, opened from the home screen, the level selection and the revive dialog.
    // One already open answers null, and the caller adds nothing.
    Form* showStoreForm();
    Form* showStoryForm();
    Form* showSetUpForm();
    Form* showAchieveForm();
    Form* showSignInForm();
    Form* showBooksForm();
    Form* showAboutForm();
    // The notice of the very first run; `onExit` runs once it has closed.
    Form* showUninstallTipForm(std::function<void()> onExit);
    Form* showGetRewardShowForm(const std::string& picture, int count);
    // Shares the picture of the form that opens it.
    Form* showShareForm(Form* opener);
    // The shop's confirmation of one item, by its key in the store table.
    Form* showPurchaseForm(const std::string& key);
    // `onUnlocked` runs after the player has paid for the level.
    Form* showUnlockLevelForm(ELevelID level, std::function<void()> onUnlocked);
    Form* showLockLevelTipForm(ELevelID level);

    // Shows the waiting form on the running scene unless one is open; there is none before a scene runs.
    WaitForm* showWaitingForm();
    // Takes the open waiting form away after a short delay, run on the current scene.
    void hideWaitingForm();

    // A new box for every call, on the running scene.
    void showMessgeBox(MessageBoxArg& arg);

private:
    static void addToRunningScene(Form* form, int zOrder);
};
