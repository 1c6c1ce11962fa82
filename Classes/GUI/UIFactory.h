#pragma once

#include "Common/VuqSingleton.h"
#include "Core/Ref.h"
#include "GUI/UIManager.h"

#include <utility>

struct MessageBoxArg;
class LogoForm;
class WaitForm;
class Form;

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

    // Shows the waiting form on the running scene unless one is open; there is none before a scene runs.
    WaitForm* showWaitingForm();
    // Takes the open waiting form away after a short delay, run on the current scene.
    void hideWaitingForm();

    // A new box for every call, on the running scene.
    void showMessgeBox(MessageBoxArg& arg);

private:
    static void addToRunningScene(Form* form, int zOrder);
};
