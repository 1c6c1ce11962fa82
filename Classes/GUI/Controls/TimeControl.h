#pragma once

#include "Common/VuqCreateInst.h"
#include "GUI/Controls/BaseControl.h"

namespace engine {
class Label;
}

// A countdown in whole seconds on the score board. Once started it counts down each second; at 0 it posts
// "Not_Game_Timer" and leaves its parent. No screen uses it.
class TimeControl : public vuq::Creatable<TimeControl, BaseControl> {
public:
    explicit TimeControl(int seconds);

    bool init() override;
    // One second of the countdown; nothing until it is started.
    void update(float dt) override;
    void startCountdown() { running = true; }

    int getSecondsLeft() const { return secondsLeft; }
    bool isRunning() const { return running; }
    engine::Label* getLabel() const { return label; }

private:
    int secondsLeft = 0;
    engine::Label* label = nullptr;
    bool running = false;
};
