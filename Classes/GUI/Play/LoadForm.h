#pragma once

#include "Entity/PlayerTypes.h"
#include "GUI/Form.h"

#include <string>
#include <vector>

namespace engine {
class ImageView;
class LoadingBar;
} // namespace engine

// The first form of every stage: a bar fills with a blinking spot at its end, and then the play form of
// the stage type the player chose takes over. For a gesture battle the bar's ticks load the skeletons of
// the stage's monsters, one a tick, so that the battle starts without pauses.
class LoadForm : public vuq::Creatable<LoadForm, Form> {
public:
    static constexpr WINDOW_ID kWindowId = WINDOW_ID_LOAD;
    // The per-frame bar stops here; only the battle's ticks show the full bar.
    static constexpr int kLastFrameProgress = 99;
    static constexpr int kFullProgress = 100;
    static constexpr float kTickSeconds = 0.02f;
    static constexpr float kHandOverDelay = 0.1f;

    LoadForm()
        : Creatable(kWindowId)
    { }

    bool init() override;
    // The adventure and runner stages: one percent a frame.
    void update(float dt) override;
    // The battle: one monster and one percent a tick.
    void updateRes(float dt);
    void loadRes();
    void increaseProgress(float percent);

    // The map a stage reads first; empty for a stage type outside the three.
    static std::string stageMapFile(ELevelID level, ELevelType type);

private:
    enum class State { Loading, HandingOver, HandedOver };

    void handOverLater();
    void openPlayForm();
    void backToSelection(const char* why);

    // Children of the layout.
    engine::LoadingBar* bar = nullptr;
    engine::ImageView* spot = nullptr;
    std::vector<float> preload;
    int progress = 0;
    State state = State::Loading;
};
