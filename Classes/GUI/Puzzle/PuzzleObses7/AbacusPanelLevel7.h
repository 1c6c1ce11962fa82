#pragma once

#include "Core/Ref.h"
#include "Core/Value.h"
#include "GUI/Controls/BaseControl.h"
#include "GUI/Puzzle/Mechanisms/MiniGamePanel.h"
#include "Ui/Widget.h"

#include <optional>
#include <vector>

namespace engine {
class ImageView;
class TMXLayer;
class TMXTiledMap;
} // namespace engine

class SuanPanGameLevel7;
class SuanZhuGameInLevel7ObsControl;

// One bead of the abacus board. A swipe on it slides it one cell up, down, left or right into a free cell;
// it takes no swipe while it slides. Only gold beads (type 0) count for the answer; every bead blocks.
class SphereItem : public vuq::Creatable<SphereItem, BaseControl> {
public:
    static constexpr float kSlideSeconds = 0.2f;
    // A finger must move further than this between two of its events to swipe.
    static constexpr float kSwipeReach = 5;
    static constexpr int kCountingType = 0;
    static constexpr const char* kSlideSound = "suanzhuMoveLevel7";

    void extraInit(SuanPanGameLevel7* board, engine::ValueMap& values);
    engine::Vec2 getSelfMapPos() const { return mapPos; }
    // The cell it slides into, while it slides.
    std::optional<engine::Vec2> getSlidingInto() const { return slidingInto; }
    void moveToTole(const engine::Vec2& step);
    void onImgClicked(engine::Widget* sender, engine::Widget::TouchEventType event);

    // The step of a swipe from one finger place to the next, in cells (row 0 at the top); none at the
    // exact diagonals.
    static engine::Vec2 stepOfSwipe(const engine::Vec2& delta);

    bool getCanMove() const { return canMove; }
    int getBeadType() const { return beadType; }
    bool isOnTarget() const { return onTarget; }
    engine::ImageView* getImage() const { return beadImage; }

private:
    void slid(const engine::Vec2& step);

    bool canMove = true;
    engine::ImageView* beadImage = nullptr;
    engine::Vec2 mapPos;
    std::optional<engine::Vec2> slidingInto;
    engine::Vec2 lastTouchPos;
    int beadType = 0;
    // The panel that holds the board this bead is on.
    SuanPanGameLevel7* board = nullptr;
    int beadName = 0;
    bool onTarget = false;
};

// The bead board that the abacus opens over the stage: a small tile map with walls, target cells marked on
// its floor and beads on its cells. When gold beads cover every target the board tells the abacus and goes;
// its close button in the top-left corner gives up. The beads and the button are widgets that take their own
// touches, so the panel puts no listener on its board.
class SuanPanGameLevel7 : public vuq::Creatable<SuanPanGameLevel7, MiniGamePanel> {
public:
    static constexpr WINDOW_ID kWindowId = WINDOW_ID_SUANPAN_GAME;
    static constexpr const char* kLayout = "Map/map7/SuanPanBGLayer.csb";
    static constexpr const char* kBoardMap = "Map/Puzzle_Bead.tmx";
    static constexpr const char* kClosePicture = "Map/map7/suanPanClose.png";
    static constexpr float kCellSide = 64;

    explicit SuanPanGameLevel7(SuanZhuGameInLevel7ObsControl* owner);
    // The board's sounds, its beads' included, are heard under the result form too.
    using MiniGamePanel::playSound;

    bool init() override;
    void initProp();
    engine::Vec2 positionToTileCoord(const engine::Vec2& position) const;
    engine::Vec2 tilecoordToPosition(const engine::Vec2& cell) const;
    // Free: inside the board, no wall, and no bead in it or sliding into it.
    bool getTileIsMove(const engine::Vec2& cell) const;
    bool getTileIsResult(const engine::Vec2& cell) const;
    void setCountItem(int delta);
    void onCloseClicked(engine::Widget* sender, engine::Widget::TouchEventType event);

    engine::TMXTiledMap* getTileMap() const { return tileMap; }
    const std::vector<SphereItem*>& getBeads() const { return beads; }
    const std::vector<engine::Vec2>& getTargetCells() const { return targetCells; }
    int getBeadsOnTarget() const { return beadsOnTarget; }
    engine::ImageView* getCloseImage() const { return closeImage; }

private:
    engine::WeakPtr<SuanZhuGameInLevel7ObsControl> owner;
    engine::TMXTiledMap* tileMap = nullptr;
    engine::TMXLayer* wallLayer = nullptr;
    engine::Size tileSize;
    engine::Size mapSize;
    engine::ImageView* closeImage = nullptr;
    std::vector<SphereItem*> beads;
    std::vector<engine::Vec2> targetCells;
    int beadsOnTarget = 0;
    bool finished = false;
};
