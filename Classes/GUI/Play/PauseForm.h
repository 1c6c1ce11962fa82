#pragma once

#include "GUI/Form.h"

namespace engine {
class Button;
class Label;
} // namespace engine

// The pause dialog of every stage: the sound switch, again, continue and home. All sound stays paused while
// it is open. Continue counts 3, 2, 1 before the stage resumes.
class PauseForm : public vuq::Creatable<PauseForm, Form> {
public:
    static constexpr WINDOW_ID kWindowId = WINDOW_ID_PAUSE;
    static constexpr float kCountSeconds = 0.5f;
    static constexpr int kCountFrom = 3;
    static constexpr const char* kCountDigits = "reward_shuzi.png";
    static constexpr int kDigitWidth = 73;
    static constexpr int kDigitHeight = 88;
    static constexpr int kCountZOrder = 100;

    PauseForm();
    ~PauseForm() override;

    bool init() override;
    // One step of the countdown.
    void update(float dt) override;

    void onSoundOnClicked();
    void onSoundOffClicked();
    void onAgainBtnClicked();
    void onResumeBtnClicked();
    void onHomeClicked();

    bool isCountingDown() const { return state == State::CountingDown; }
    // Null until continue is pressed.
    engine::Label* getCountLabel() const { return countLabel; }

private:
    enum class State { Open, CountingDown };

    State state = State::Open;
    // Children of the layout, and the count label a child of the form.
    engine::Button* soundOn = nullptr;
    engine::Button* soundOff = nullptr;
    engine::Node* dialog = nullptr;
    engine::Label* countLabel = nullptr;
    int countdown = 0;
};
