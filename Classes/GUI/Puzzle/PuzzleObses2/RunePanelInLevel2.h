#pragma once

#include "GUI/Puzzle/Obstacles/BaseObsControl.h"

#include <array>
#include <string>
#include <vector>

class ZiFuGameShiMenInLevel2ObsControl;

// The rune-stone panel drawn in the scenery: at its start trigger five stones drop into view beside a row
// of five rune slots, and the player drags each stone onto the slot whose rune matches it. A stone on its
// own slot locks in and its rune lights. A stone on a wrong slot lights that rune a moment, then the panel
// shakes and every stone, locked ones too, goes back to where it landed. Five in place open the stone door.
// A started or solved panel stays so through a revive.
class ZiFuGameInLevel2 : public vuq::Creatable<ZiFuGameInLevel2, BaseObsControl> {
public:
    using MapNeeds = mapneeds::Solid<"shimenName", ZiFuGameShiMenInLevel2ObsControl>;
    static constexpr int kStoneCount = 5;
    // A locked stone carries its number plus this as its tag.
    static constexpr int kLockedTag = 100;
    // The square around a slot's centre that takes a dropped stone.
    static constexpr float kSlotCatch = 80;
    // How far below the terrain at its x a stone may be dragged: the part of the screen under the map.
    static constexpr float kBelowTerrain = 224;
    static constexpr int kRestingZ = 10;
    static constexpr int kDraggedZ = 100;
    static constexpr float kSettleSeconds = 0.1f;
    static constexpr float kGlowSeconds = 0.2f;
    static constexpr float kWrongShownSeconds = 1;
    static constexpr float kBeforeErrorSeconds = 0.25f;
    static constexpr float kAfterErrorSeconds = 0.15f;

    void initWithValueArr(engine::ValueMap& values) override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    // A lost window focus drops the stone where it is, as a lifted finger would.
    void onTouchCancelled(engine::Touch* touch) override;

    void startGameCall();
    bool isPassTheGame() const { return placedCount > kStoneCount - 1; }
    void passTheGameCall();

    int getPlacedCount() const { return placedCount; }
    bool isDragging() const { return dragging; }
    // Piece, slot and rune k (0 to 4); null when the layout lacks it.
    engine::Node* getPiece(int k) const { return k >= 0 && k < kStoneCount ? pieces[k] : nullptr; }
    engine::Node* getSlot(int k) const { return k >= 0 && k < kStoneCount ? slots[k] : nullptr; }
    engine::Node* getGlow(int k) const { return k >= 0 && k < kStoneCount ? glows[k] : nullptr; }
    const std::vector<engine::Vec2>& getHomes() const { return homes; }

private:
    void stonesLanded();
    // The slot whose catch square holds the stone's position, or -1.
    int dropSlotOf(engine::Node* piece) const;
    engine::Vec2 limitedStep(engine::Node* piece, engine::Vec2 wanted) const;
    void dropStone();
    void lockIn(engine::Node* piece, int slot);
    void wrongSlot(engine::Node* piece, int slot);
    void undoAll();
    void openTheDoor();

    std::string shimenName;
    // Children of the panel's own layout.
    std::array<engine::Node*, kStoneCount> glows{};
    std::array<engine::Node*, kStoneCount> slots{};
    std::array<engine::Node*, kStoneCount> pieces{};
    std::vector<engine::Vec2> homes;
    engine::Node* selected = nullptr;
    int placedCount = 0;
    bool dragging = false;
};
