#pragma once

#include "Core/Ref.h"
#include "GUI/Puzzle/Mechanisms/MiniGamePanel.h"
#include "Ui/Widget.h"

#include <array>

namespace engine {
class ImageView;
}

class DownTouchMoveIceInLevel6ObsControl;

// The picture board that the ice block opens over the stage: three pictures, each of which a tap turns to
// the next of three drawings. When each shows the drawing its clue beside it asks for, the board slides out
// and the ice block falls; the exit button slides it out unsolved and the block is as it was.
class CorrectImagGameLevel6Class : public vuq::Creatable<CorrectImagGameLevel6Class, MiniGamePanel> {
public:
    static constexpr WINDOW_ID kWindowId = WINDOW_ID_DOWN_ICE_GAME;
    static constexpr const char* kLayout = "Map/map6/DownIceGameLevel6.csb";
    static constexpr int kPictureCount = 3;
    static constexpr int kStates = 3;
    static constexpr std::array<int, kPictureCount> kTargets{1, 2, 3};

    explicit CorrectImagGameLevel6Class(DownTouchMoveIceInLevel6ObsControl* owner);

    bool init() override;
    void showGameCall();
    void hideGameCall();
    // Draws the picture of a state (1 to 3) into picture 1 to 3; any other state leaves it.
    void changeGameImag(int picture, int state);
    void frameCall(engine::Frame* frame) override;
    void onExitBtnTouched(engine::Widget* sender, engine::Widget::TouchEventType event);
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;

    int getPictureState(int picture) const { return picStates[picture - 1]; }
    engine::ImageView* getPicture(int picture) const { return pictures[picture - 1]; }
    engine::Node* getGameNode() const { return gameNode; }
    bool getIsSolved() const { return isSolved; }

private:
    int pictureUnder(engine::Touch* touch) const;

    engine::WeakPtr<DownTouchMoveIceInLevel6ObsControl> owner;
    engine::Node* gameNode = nullptr;
    std::array<engine::ImageView*, kPictureCount> pictures{};
    std::array<int, kPictureCount> picStates{1, 1, 1};
    std::array<int, kPictureCount> targetStates = kTargets;
    int touchedPicture = 0;
    bool isSolved = false;
};
