#pragma once

#include "GUI/Form.h"

namespace engine {
class Button;
}

// The platform login of the account platform: two buttons for the platform's two login services. The game
// needs an account before the home screen there, so the form waits for "NotFinishLogin" and then makes the
// player and hands over to the home screen.
class LoginForm : public vuq::Creatable<LoginForm, Form> {
public:
    static constexpr WINDOW_ID kWindowId = WINDOW_ID_LOGIN;
    static constexpr const char* kLoginDone = "NotFinishLogin";
    // Each button's tag names its login service.
    enum LoginTag : int { kTagQQ = 0, kTagWeiXin = 1 };

    LoginForm();
    ~LoginForm() override;

    bool init() override;
    void onLoginBtnClicked(engine::Node* sender);
    void finishLoginCall();

    // The login service a button of that tag asks for; empty for any other tag.
    static std::string loginKind(int tag);

private:
    enum class Progress { Waiting, Finishing };

    Progress progress = Progress::Waiting;
};
