#pragma once

#include "Common/VuqCreateInst.h"
#include "GUI/Controls/BaseControl.h"

#include <string>

namespace engine {
class DrawNode;
class ImageView;
} // namespace engine

// One sign balloon of a dispel monster: the picture of the sign that pops it, on a balloon, perhaps tied to the
// monster by a string. The monster makes its balloons as children, lays them out by their slot among its one
// to three balloons, and slides the survivors to new slots after a pop.
class BalloonControl : public vuq::Creatable<BalloonControl, BaseControl> {
public:
    // A monster carries at most this many balloons; the slot table has layouts for one to three.
    static constexpr int kMostBalloons = 3;

    explicit BalloonControl(int signId);

    bool init() override;

    // A balloon without a string; an empty picture name leaves the sign alone.
    void extraInit1(const std::string& balloonPicture);
    // A single balloon on a string.
    void extraInit2(const std::string& balloonPicture, const engine::Color3B& stringColour);
    // One of a group of `count` balloons, at `slot`.
    void extraInit3(const std::string& balloonPicture, const engine::Color3B& stringColour, int count, int slot);

    // Where this balloon's string ends above the monster when it carries `count` balloons.
    engine::Vec2 getPointByTote(int count) const;
    // Another balloon of the group popped: `countLeft` remain, and `popped` was the slot of the one that went.
    void updatePosition(int countLeft, int popped, const engine::Color3B& stringColour);

    // Pops the balloon (it leaves its parent) when it bears this sign; false otherwise.
    bool dispelSign(int signId);
    void setSignVisible(bool visible);
    // Balloons do not turn with their monster.
    void setDirection(EDirection) { }

    int getNID() const { return signId; }
    int getPos() const { return slot; }
    engine::ImageView* getBgImg() const { return balloonImg; }
    engine::ImageView* getSignImg() const { return signImg; }
    engine::DrawNode* getStringDrawer() const { return stringDrawer; }

    // The slot point of a layout, in the balloon's own space.
    static engine::Vec2 slotPoint(int count, int slot);

private:
    // Where the balloon picture stands for a string ending at `end`: on top of it, the knot hidden.
    engine::Vec2 balloonPlace(engine::Vec2 end) const;
    void tieString(const std::string& balloonPicture, const engine::Color3B& stringColour, engine::Vec2 end);
    void drawString(const engine::Color3B& stringColour, engine::Vec2 end);

    int signId = 0;
    std::string rowKey;
    engine::ImageView* signImg = nullptr;
    engine::ImageView* balloonImg = nullptr;
    engine::DrawNode* stringDrawer = nullptr;
    bool enabled = true;
    int slot = 0;
};
