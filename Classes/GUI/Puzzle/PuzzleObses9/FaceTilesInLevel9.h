#pragma once

#include "GUI/Puzzle/Mechanisms/HitPictures.h"
#include "GUI/Puzzle/Mechanisms/LookNeeds.h"
#include "GUI/Puzzle/Obstacles/BaseObsControl.h"

#include <array>
#include <string>

namespace engine {
class Widget;
}

// The great mask. Its mouth stays shut until the face tiles are solved; then it opens and lets a banana down,
// which is a platform from the moment it starts down, its body a hidden picture that comes down with it. It
// stays open for the rest of the level.
class MainJuXiangJiaoJiGuanInLevel9ObsControl
    : public vuq::Creatable<MainJuXiangJiaoJiGuanInLevel9ObsControl, BaseObsControl> {
public:
    using LookNeeds = lookneeds::Needs<lookneeds::Child<"colXiangJiaoNode/colXiangJiaoImag">,
        lookneeds::Animation<"normalAnim">, lookneeds::Animation<"moveDownAnim">, lookneeds::Event<"endOpenMouth">,
        lookneeds::Event<"DownToAid">, lookneeds::Event<"endMoveDown">>;

    static constexpr const char* kOpenSound = "openMouthLevel9";
    static constexpr const char* kBananaSound = "xiangJIaoFallDownLevel9";

    void initWithValueArr(engine::ValueMap& values) override;
    engine::Rect getCollisionRectByPosition(const engine::Vec2& position) override { return banana.rectAt(position); }
    engine::Vec2 getNowPos() override { return banana.nowPos(this); }

    void MianJuBeEffect() { playMoveDownAnim(); }
    void playNormalAnim();
    void playMoveDownAnim();

    bool isOpened() const { return opened; }

private:
    hitpicture::AnchoredBox banana;
    bool opened = false;
};

// Three face tiles near the mask, each showing a plain or a smiling face; a tap turns the tapped one over. When
// they read smiling, plain, plain the mask ("mianJuObsName") opens and the tiles take no more taps.
class XiaoLianJiGuanInLevel9ObsControl : public vuq::Creatable<XiaoLianJiGuanInLevel9ObsControl, BaseObsControl> {
public:
    using MapNeeds = mapneeds::Needs<mapneeds::Solid<"mianJuObsName", MainJuXiangJiaoJiGuanInLevel9ObsControl>>;
    using LookNeeds = lookneeds::Needs<lookneeds::Child<"lianJiGuanNode/lianBaseBGImag1/normalLianImag">,
        lookneeds::Child<"lianJiGuanNode/lianBaseBGImag1/xiaoLianImag">,
        lookneeds::Child<"lianJiGuanNode/lianBaseBGImag2/normalLianImag">,
        lookneeds::Child<"lianJiGuanNode/lianBaseBGImag2/xiaoLianImag">,
        lookneeds::Child<"lianJiGuanNode/lianBaseBGImag3/normalLianImag">,
        lookneeds::Child<"lianJiGuanNode/lianBaseBGImag3/xiaoLianImag">>;

    static constexpr int kTiles = 3;
    // Per tile, 1 smiling and 0 plain: how they start and what opens the mask.
    static constexpr std::array<int, kTiles> kStart{0, 0, 1};
    static constexpr std::array<int, kTiles> kGoal{1, 0, 0};
    static constexpr const char* kSmileSound = "smileFaceLevel9";
    static constexpr const char* kCrySound = "cryFaceLevel9";

    void initWithValueArr(engine::ValueMap& values) override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;

    bool judgePassTheLianJiGuan() const { return states == kGoal; }
    void passJiGuanCall();

    // Tile 1 to 3.
    engine::Widget* getTile(int tile) const { return tiles[tile - 1]; }
    int getState(int tile) const { return states[tile - 1]; }
    bool isSolved() const { return solved; }

private:
    void showFace(int tile);

    std::string maskName;
    std::array<engine::Widget*, kTiles> tiles{};
    std::array<engine::Node*, kTiles> plainFaces{};
    std::array<engine::Node*, kTiles> smilingFaces{};
    std::array<int, kTiles> states = kStart;
    engine::Widget* touchedTile = nullptr;
    bool solved = false;
};
