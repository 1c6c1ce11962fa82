#pragma once

#include "Common/VuqCreateInst.h"
#include "Core/Ref.h"
#include "GUI/Form.h"
#include "Input/EventListener.h"
#include "Ui/Widget.h"

#include <functional>
#include <memory>

namespace engine {
class Button;
class Frame;
class ImageView;
class TimelineAction;
} // namespace engine

class PuzzleBaseGame;

// Which arrow a touch holds.
enum class ArrowHold : int {
    // A touch that began on an arrow has slid off both.
    SlidOff = 0,
    Left = 1,
    Right = 2,
    // No touch on the arrows.
    None = 4,
};

// The screen of an adventure stage (window 9): it owns the level runner of the part being played, gives it
// the mid layer to build in, the arrows, the up button, the keys and the counters, steps it every frame,
// and plays the hand-offs: opening fade, death and revive, pause, part switch, restart and the pass that
// ends in the result form. Mechanisms reach it through the form registry.
class PuzzleGameForm : public vuq::Creatable<PuzzleGameForm, Form> {
public:
    static constexpr WINDOW_ID kWindowId = WINDOW_ID_PUZZLE_GAME;
    static constexpr const char* kLayoutFile = "Puzzle/PuzzleGameForm.csb";
    // Above the stage's layers and under "uiLayer2", so that pause works while input is off.
    static constexpr int kTouchBlockerZ = 1000;
    static constexpr int kCounterZ = 100;
    static constexpr int kDialogZ = 1000;
    static constexpr int kLostResultZ = 100;
    static constexpr int kReviveFormZ = 100;
    static constexpr int kTipLayerZ = 200;
    // The hint that the form's own hint button would open; the button stays hidden.
    static constexpr int kTipButtonTipId = 1001;
    static constexpr int kShakeTag = 2001;
    // The kinds of `sceneShake`: the strong jolt of a heavy landing, and a lighter one.
    static constexpr int kStrongShake = 1;
    static constexpr int kLightShake = 2;
    static constexpr float kFirstPartStartDelay = 2.5f;
    static constexpr float kLaterPartStartDelay = 1;
    static constexpr float kReviveHandBackDelay = 2.5f;
    static constexpr float kPassToGrayDelay = 2;
    static constexpr float kGrayToResultDelay = 0.1f;

    PuzzleGameForm();
    ~PuzzleGameForm() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    PuzzleBaseGame* getGameData() const { return runner.get(); }
    void setGameData(PuzzleBaseGame* game);
    void addToMidLayer(engine::Node* node, int z);

    virtual void setWinTouchEnabel(bool on);
    // The altar passed the stage: save, fade to gray, then the result form (won).
    virtual void successGoToSelectLayer();
    // The end of a revive: she is handed back to the player a moment later.
    virtual void roleFuHuo();
    virtual void sceneShake(int kind);
    virtual void pauseGame();
    virtual void resumeGame();
    // Replaces this form by a new one at part 1.
    virtual void restartGame();
    virtual void goToNextGame();
    // Replaces this form by a new one playing `part` of the level, after the gray transition.
    virtual void goToNextPart(int part);
    // The player gave up: gray transition, then the result form (lost).
    virtual void noticeCallGameFailure();
    virtual void noticeCallRoleRelive();
    // The heroine was killed: input and the step stop, and the revive dialog comes after `delay`.
    virtual void roleDiedCall(float delay);
    virtual void setLeftBtnVisible(bool visible);
    virtual void setLeftBtnAble(bool able);
    virtual void setLeftBtnTouchedState(bool pressed);
    virtual void setRightBtnVisible(bool visible);
    virtual void setRightBtnAble(bool able);
    virtual void setRightBtnTouchedState(bool pressed);
    virtual void onFrameCall(engine::Frame* frame);
    virtual void setCallAfterGrayLayerShow(std::function<void()> call);
    virtual void clearCallAfterGrayLayerShow();
    virtual void setCallAfterFadeGrayLayer(std::function<void()> call);
    virtual void clearCallAfteFadeGrayLayer();
    // Opens the hint layer of a hint id over the paused stage.
    virtual void addTipLayer(int tipId);

    void playGame(int levelNumber, int part);
    void startGame();

    void onLeftAndRightBtnTouched(engine::Widget* sender, engine::Widget::TouchEventType event);
    void onUpBtnTouched(engine::Widget* sender, engine::Widget::TouchEventType event);
    void onTipBtnTouched(engine::Widget* sender, engine::Widget::TouchEventType event);
    void onKeyPressed111(engine::KeyCode key);
    void onKeyReleased111(engine::KeyCode key);

    // What the mechanisms use directly.
    engine::Node* getMidLayer() const { return midLayer; }
    engine::Node* getUiLayer2() const { return uiLayer2; }
    engine::Node* getStopTouchLayer() const { return stopTouchLayer; }
    engine::Node* getStopTouchLayer2() const { return stopTouchLayer2; }
    engine::Button* getUpBtn() const { return upBtn; }
    engine::Node* getGrayLayer() const { return grayLayer; }
    engine::ImageView* getArrowPicture(bool left, bool pressed) const;
    engine::TimelineAction* getTimeline() const { return timeline.get(); }
    bool isWinTouchEnabled() const { return winTouch; }
    // The opening is over and the runner steps; input may already be off again for a guide.
    bool hasStarted() const { return started; }
    ArrowHold getDirectionState() const { return directionState; }
    void setDirectionState(ArrowHold state) { directionState = state; }
    int getGameLevel() const { return gameLevel; }
    int getLevelPart() const { return levelPart; }

    // The y by which the screen's bottom-anchored layers rise on a window taller than the design.
    float tallWindowMargin() const;

private:
    // The runner is no node: the form lets it go through its own `removeSelf`.
    struct RunnerRelease {
        void operator()(PuzzleBaseGame* game) const;
    };

    void findWidgets();
    void addCounters(engine::Node* uiLayer);
    void addWeather(int levelNumber, int part, engine::Node* uiLayer);
    void hideArrowsForTutorial();
    bool inArrow(bool left, const engine::Vec2& world) const;
    void holdArrow(ArrowHold hold);
    void releaseArrows();
    void walkByHeldKey();
    void showGrayThen(std::function<void()> call);
    void stopStage();
    void showResult(bool won, int z);
    static void replaceByNewForm(engine::Node* parent);
    void delay(float seconds, std::function<void()> call);

    engine::Node* midLayer = nullptr;
    engine::Node* uiLayer = nullptr;
    engine::Button* arrowButton = nullptr;
    engine::ImageView* leftImag1 = nullptr;
    engine::ImageView* leftImag2 = nullptr;
    engine::ImageView* rightImag1 = nullptr;
    engine::ImageView* rightImag2 = nullptr;
    engine::Button* upBtn = nullptr;
    engine::Node* stopTouchLayer2 = nullptr;
    engine::Node* stopTouchLayer = nullptr;
    engine::Node* uiLayer2 = nullptr;
    bool leftAble = true;
    bool rightAble = true;
    ArrowHold directionState = ArrowHold::None;
    engine::RefPtr<engine::TimelineAction> timeline;
    engine::Node* grayLayer = nullptr;
    bool winTouch = false;
    bool started = false;
    engine::RefPtr<engine::EventListenerKeyboard> keyboard;
    std::unique_ptr<PuzzleBaseGame, RunnerRelease> runner;
    int gameLevel = 0;
    int levelPart = 0;
    std::function<void()> grayShownCall;
    std::function<void()> grayFadedCall;
};
