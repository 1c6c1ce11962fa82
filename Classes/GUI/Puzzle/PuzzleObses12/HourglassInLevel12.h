#pragma once

#include "GUI/Puzzle/Mechanisms/LookNeeds.h"
#include "GUI/Puzzle/Obstacles/BaseObsControl.h"

#include <functional>

// An hourglass switch of the clock tower: its sand runs on a loop, and a tap that stops time stops the sand
// where it stands until a later tap lets it run on. Each hourglass says what its taps stop besides.
class HourglassObsControl : public BaseObsControl {
public:
    using LookNeeds = lookneeds::Needs<lookneeds::Animation<"shalouAnim">>;

    void startBaiDongAnim();
    void pauseBaiDongAnim();
    void resumeBaiDongAnim();

    bool isRunning() const { return running; }

protected:
    // Takes taps on a box of `touchSize` and sets the sand running.
    void startTaking(const engine::Size& touchSize, std::function<void()> tapped);
    // The sand stops if it ran and runs on if it stood. True when it now runs.
    bool toggleSand();

private:
    bool running = true;
};
