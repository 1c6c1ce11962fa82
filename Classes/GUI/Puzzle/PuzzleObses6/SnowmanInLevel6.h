/*
 * Declares a drag puzzle and the sliding door it opens. The pieces are numbered from 1 in the
 * methods and from 0 in the arrays, so each array access subtracts one. The arrays run in
 * parallel: the same index gives a piece's node, picture, start, target and placed flag. The door
 * is kept by name and looked up when the puzzle is passed.
 */
#pragma once

#include "GUI/Puzzle/Mechanisms/LookNeeds.h"
#include "GUI/Puzzle/Mechanisms/SlidingGate.h"

#include <array>
#include <string>

// The door the snowman opens: it slides away along its path, grinding until it stops.
class XueRenGameDoorInLevel6ObsControl
    : public vuq::Creatable<XueRenGameDoorInLevel6ObsControl, SlidingGateObsControl> {
public:
    static constexpr const char* kDoorSound = "doorOpenLevel6";

    XueRenGameDoorInLevel6ObsControl()
        : Creatable(kDoorSound)
    { }

    void openTheDoorCall() { open(); }
};

// A snowman without its head and hands. The player drags each piece onto the body; near its own spot it packs
// into place, elsewhere it flies home. With all three in place, the door opens.
class XueRenGameInLevel6ObsControl : public vuq::Creatable<XueRenGameInLevel6ObsControl, BaseObsControl> {
public:
    using MapNeeds = mapneeds::Needs<mapneeds::Solid<"doorName", XueRenGameDoorInLevel6ObsControl>>;
    using LookNeeds = lookneeds::Needs<lookneeds::Child<"bodyImag">, lookneeds::Child<"headNode/headImag">,
        lookneeds::Child<"leftHandNode/leftHandImag">, lookneeds::Child<"rightHandNode/rightHandImag">>;

    static constexpr int kPieceCount = 3;
    static constexpr float kPlaceReach = 30;
    static constexpr float kSnapSeconds = 0.1f;
    static constexpr int kBodyZ = 10;
    static constexpr int kDragZ = 50;
    static constexpr const char* kPlacedSound = "xueRenCorrectLevel6";

    void initWithValueArr(engine::ValueMap& values) override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    // A cancelled touch counts as a release, so the held piece still snaps in or goes home and is
    // not left hanging.
    void onTouchCancelled(engine::Touch* touch) override { onTouchEnded(touch); }

    // Needs dragged to hold a piece number, so it must follow a touch that picked a piece.
    void judgeTheTouchNodeIsCorrectPos();
    void touchNotCorrectCall();
    bool panduanIsPassGame() const;
    void passXueRenGameCall();

    // The number must be 1 to 3; 0 would index before the array. The result is null for a piece
    // the look lacks.
    engine::Node* getPiece(int number) const { return pieces[number - 1]; }
    engine::Node* getPieceImage(int number) const { return images[number - 1]; }
    bool isPlaced(int number) const { return placed[number - 1]; }
    const engine::Vec2& getTarget(int number) const { return kTargets[number - 1]; }

    // In the order head, left hand, right hand, and in the space of the pieces' parent node.
    static constexpr std::array<engine::Vec2, kPieceCount> kTargets{{{280, 80}, {245, 55}, {333, 55}}};
    static constexpr std::array<float, kPieceCount> kTargetAngles{0, 35, -35};
    // Placed pieces lie above the body at 10 and below a dragged piece at 50, with the head in
    // front of the hands.
    static constexpr std::array<int, kPieceCount> kPlacedZ{25, 20, 20};

private:
    bool inGrip(int number, engine::Touch* touch) const;

    float downBorder = 0;
    float leftBorder = 0;
    float rightBorder = 0;
    std::array<engine::Node*, kPieceCount> pieces{};
    std::array<engine::Node*, kPieceCount> images{};
    std::array<engine::Size, kPieceCount> imageSizes{};
    std::array<engine::Vec2, kPieceCount> startPositions{};
    std::array<float, kPieceCount> startAngles{};
    std::array<bool, kPieceCount> placed{};
    // Number of the piece last picked up, 0 before the first. It outlives the drag, since the
    // judging reads it after dragging is cleared.
    int dragged = 0;
    bool dragging = false;
    std::string doorName;
};
