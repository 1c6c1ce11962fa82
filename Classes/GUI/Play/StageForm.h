#pragma once

#include "GUI/Form.h"
#include "Ui/Widget.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

// What the runner and battle screens (window "Play") do alike: they step only while the stage runs, wait
// with actions on themselves, put their dialogs on the scene, sit in the middle of a window taller than
// 640, play the runner's music until they go, and answer the play-flow broadcasts they name for as long as
// they exist.
class StageForm : public Form {
public:
    // Playing again clears the stage at once and builds it afresh this long after.
    static constexpr float kAgainDelay = 0.2f;
    // Both kinds of stage are the window "Play", so at most one is open.
    static constexpr WINDOW_ID kWindowId = WINDOW_ID_PLAY;
    static constexpr const char* kMusic = "m_parkour";

    StageForm();
    ~StageForm() override;

    bool isStepping() const { return stepping; }
    // A coin picked up in play.
    void setGoldNum();
    void onPauseBtnClicked(engine::Widget* sender, engine::Widget::TouchEventType event);

protected:
    using Broadcast = std::pair<const char*, std::function<void()>>;

    void listenTo(std::initializer_list<Broadcast> broadcasts);
    void setStepping(bool on);
    void delay(float seconds, std::function<void()> call);
    void startMusic();
    // Builds the stage afresh, on a new try's play data, kAgainDelay from now.
    void buildAgainLater();
    // How far the 640-high stage sits above the bottom of the window.
    float tallMargin() const;
    // Makes the layout's pause button post the pause and draws it above the stage.
    void wirePauseButton();
    // The black bars that frame the stage in a window taller than it.
    void addBlackEdges();
    static void addToScene(engine::Node* form, int z);
    // What the stage's buttons do with a touch: the button sound when it begins, `onEnded` when it ends.
    static void onButtonTouch(engine::Widget::TouchEventType event, const std::function<void()>& onEnded);

private:
    std::vector<std::string> broadcastNames;
    bool stepping = false;
};
