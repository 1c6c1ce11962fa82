#pragma once

#include "GUI/Puzzle/Mechanisms/ClockFace.h"
#include "GUI/Puzzle/Mechanisms/LayoutParts.h"
#include "GUI/Puzzle/Mechanisms/LookNeeds.h"
#include "GUI/Puzzle/Mechanisms/MapNeeds.h"
#include "GUI/Puzzle/Obstacles/BaseObsControl.h"
#include "GUI/Puzzle/PuzzleObses12/ClockPlatformInLevel12.h"

#include <string>

// A clock beside a control table. The dial turned back uncovers the hands; the minute hand turned back a
// whole circle brings up the table, where a chick pops up; tapped again it walks into its nest; the hand
// turned forward again grows it up and it leaves an egg; the egg dragged onto the rune lights it, and the
// lever pulled sends the clock-face platform on its way.
class ShiZhongJiGuanInLevel12ObsControl : public vuq::Creatable<ShiZhongJiGuanInLevel12ObsControl, BaseObsControl> {
public:
    using MapNeeds = mapneeds::Needs<mapneeds::Solid<"needFindName", ZhongBiaoLuDiInLevel12ObsControl>>;
    using LookNeeds = lookneeds::Needs<lookneeds::Child<"BaseNode/ZhongBiaoNode">,
        lookneeds::Child<"BaseNode/InitNode">, lookneeds::Child<"BaseNode/KongZhiTaiNode/XiaoJiImg">,
        lookneeds::Child<"BaseNode/KongZhiTaiNode/JiWoImg">, lookneeds::Child<"BaseNode/KongZhiTaiNode/KongZhiGanImg">,
        lookneeds::Child<"BaseNode/KongZhiTaiNode/FuWenImg">, lookneeds::Child<"BaseNode/KongZhiTaiNode/JiDanImg">,
        lookneeds::Child<"BaseNode/XiaoJiNode">>;

    enum class Phase { Dial, MinuteBack, TapChick, TapChickAgain, MinuteForward, Egg, Lever, Done };

    static constexpr const char* kChickLayout = "Map/map12/0.XiaoJiInLevel12Node.csb";
    // The grown chick's layout: the egg shows only at the end of its growing.
    using GrownChickLookNeeds = lookneeds::Needs<lookneeds::Animation<"yincangAnim">,
        lookneeds::Animation<"zhangdaAnim">, lookneeds::Event<"endzhangda">, lookneeds::Animation<"daijiAnim">>;
    static constexpr float kFullCircleBack = -360;
    static constexpr float kChickPopPeak = 2.2f;
    static constexpr float kChickPopRest = 0.1f;
    static constexpr float kChickWalkSeconds = 0.6f;
    // The chick sits this share of its height above the nest's middle.
    static constexpr float kChickSitsAbove = 0.6f;
    static constexpr float kChickSettledAfter = 0.1f;
    static constexpr float kGrownWaitSeconds = 0.5f;
    // The egg counts as on the rune within this box round it.
    static constexpr float kRuneBox = 20;
    static constexpr float kRuneFadeSeconds = 0.5f;
    static constexpr float kEggHomeSeconds = 0.1f;
    static constexpr float kLeverPulled = 20;

    void initWithValueArr(engine::ValueMap& values) override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void update(float dt) override;

    void setTheFenZhenRotation(float rotation);
    void biaoZhiZhenChuXian();
    void xiaojizhangdaAnim();
    void xiaojidaijiAnim();
    // The grown chick's timeline: once it has grown it idles and leaves its egg.
    void xiaojiAnimFrameCall(engine::Frame* frame);

    Phase getPhase() const { return phase; }
    const ClockFace& getFace() const { return face; }
    engine::Node* getStartGroup() const { return startGroup; }
    engine::Node* getTable() const { return table; }
    engine::Node* getChick() const { return chick; }
    engine::Node* getEgg() const { return egg; }
    engine::Node* getRune() const { return rune; }
    engine::Node* getLever() const { return lever; }
    const engine::Vec2& getNestPosition() const { return nest; }
    const engine::Vec2& getEggStart() const { return eggStart; }

private:
    bool eggOnRune() const;
    void pullLever(engine::Touch* touch);

    ClockFace face;
    Phase phase = Phase::Dial;
    std::string platformName;
    LayoutWithTimeline clock;
    LayoutWithTimeline grownChick;
    FrameCall chickEvents;
    // Nodes of the puzzle's looks, which it owns.
    engine::Node* startGroup = nullptr;
    engine::Node* table = nullptr;
    engine::Node* chick = nullptr;
    engine::Node* lever = nullptr;
    engine::Node* rune = nullptr;
    engine::Node* egg = nullptr;
    engine::Vec2 nest;
    engine::Vec2 eggStart;
};
