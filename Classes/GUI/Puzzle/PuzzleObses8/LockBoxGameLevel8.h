#pragma once

#include "Core/Ref.h"
#include "GUI/Puzzle/Mechanisms/MiniGamePanel.h"

#include <array>

namespace engine {
class ImageView;
class Node;
class Text;
class Touch;
} // namespace engine

class ShowPaoTaiJiGuanInLevel8ObsControl;

// The four-wheel combination lock that the lock box opens over the stage. Each tap on a wheel turns its digit
// on by one, 9 back to 0; reading 2 5 9 4, the lock slides away and the box opens. A tap beside the lock closes
// the panel unsolved, forgetting the digits.
class LockBoxGameInLevel8Class : public vuq::Creatable<LockBoxGameInLevel8Class, MiniGamePanel> {
public:
    static constexpr WINDOW_ID kWindowId = WINDOW_ID_LOCK_BOX_GAME;
    static constexpr const char* kLayout = "Map/map8/LockBoxGameLevel8.csb";
    static constexpr int kWheelCount = 4;
    static constexpr int kDigits = 10;
    static constexpr std::array<int, kWheelCount> kCode{2, 5, 9, 4};
    static constexpr const char* kDownSound = "lockGameDownLevel8";
    static constexpr const char* kUpSound = "lockGameUpLevel8";
    static constexpr const char* kTurnSound = "lockGameTouchMiMaLevel8";

    explicit LockBoxGameInLevel8Class(ShowPaoTaiJiGuanInLevel8ObsControl* owner);

    bool init() override;
    void showGameCall();
    void hideGameCall();
    void initTheNumText();
    void changeNumberImag(int tag);
    bool judgePassGame() const;
    void passGameCall();
    void frameCall(engine::Frame* frame) override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;

    int getDigit(int wheel) const { return wheelDigits[wheel - 1]; }
    engine::ImageView* getWheel(int wheel) const { return wheels[wheel - 1]; }
    engine::Node* getLockImage() const { return lockImage; }
    bool getIsSolved() const { return isSolved; }

private:
    // The wheel (1 to 4) the touch is on, or 0.
    int wheelUnder(const engine::Touch* touch) const;
    bool onTouchArea(const engine::Touch* touch) const;
    void playSound(const char* name);
    void playUnlessPlaying(const char* name);
    void stopSound(const char* name);

    engine::WeakPtr<ShowPaoTaiJiGuanInLevel8ObsControl> owner;
    std::array<engine::ImageView*, kWheelCount> wheels{};
    std::array<engine::Text*, kWheelCount> digitTexts{};
    std::array<int, kWheelCount> wheelDigits{};
    std::array<int, kWheelCount> targetDigits = kCode;
    engine::Node* lockImage = nullptr;
    engine::Node* touchArea = nullptr;
    // The wheel under the touch being taken; 0 for a touch beside the lock.
    int touchedWheel = 0;
    bool isSolved = false;
};
