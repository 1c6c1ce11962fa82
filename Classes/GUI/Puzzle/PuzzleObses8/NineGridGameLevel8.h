#pragma once

#include "Core/Ref.h"
#include "GUI/Puzzle/Mechanisms/MiniGamePanel.h"

#include <array>

namespace engine {
class ImageView;
}

class ZhangYuJiGuanInLevel8ObsControl;

// The nine-grid picture that the octopus opens over the stage: a picture cut into nine pieces on a 3 × 3
// board, shuffled. A tap picks a piece and a tap on another swaps the two; a second tap on the picked piece
// drops it. Once every piece is home the board slides out and tells the octopus; there is no other way out.
class JiuGongGameInLevel8Class : public vuq::Creatable<JiuGongGameInLevel8Class, MiniGamePanel> {
public:
    static constexpr WINDOW_ID kWindowId = WINDOW_ID_JIU_GONG_GAME;
    static constexpr const char* kLayout = "Map/map8/jiugongGameLevel8.csb";
    static constexpr const char* kSwapSound = "jiugongChangLevel8";
    static constexpr int kCells = 9;
    static constexpr int kNoCell = -1;

    explicit JiuGongGameInLevel8Class(ZhangYuJiGuanInLevel8ObsControl* owner);

    bool init() override;
    void showGameCall() { playPanel("showAnim", "endShowJiuGong"); }
    void hideGameCall() { playPanel("hideAnim", "endHideJiuGong"); }
    bool judgePassGame() const;
    void passGameCall();
    void frameCall(engine::Frame* frame) override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;

    // The piece standing in a cell (0 to 8); its tag is its number, 1 to 9, and cell k is the home of piece
    // k + 1.
    engine::ImageView* pieceIn(int cell) const { return cells[cell]; }
    const engine::Vec2& homeOf(int cell) const { return homePos[cell]; }
    int getFirstCell() const { return firstCell; }
    bool getIsSolved() const { return isSolved; }

private:
    int cellUnder(engine::Touch* touch) const;
    void showSelected(int cell, bool shown) const;

    engine::WeakPtr<ZhangYuJiGuanInLevel8ObsControl> owner;
    std::array<engine::Vec2, kCells> homePos{};
    std::array<engine::ImageView*, kCells> cells{};
    int touchedCell = kNoCell;
    int firstCell = kNoCell;
    int secondCell = kNoCell;
    bool isSolved = false;
};
