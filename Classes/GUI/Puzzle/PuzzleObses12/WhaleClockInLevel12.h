#pragma once

#include "GUI/Puzzle/Mechanisms/ClockFace.h"
#include "GUI/Puzzle/Mechanisms/LayoutParts.h"
#include "GUI/Puzzle/Mechanisms/LookNeeds.h"
#include "GUI/Puzzle/Mechanisms/MapNeeds.h"
#include "GUI/Puzzle/Mechanisms/ShakingJourney.h"

#include <string>
#include <variant>

// A whale that floats bobbing with a water spout on its back. When its clock is turned back, a bird flies
// in and settles on it; a tap makes the bird lay an egg and fly off; the egg dragged onto its place stops
// the spout, and the whale swims off along its path, carrying her if she stands on it.
class JingYuLuDiInLevel12ObsControl : public vuq::Creatable<JingYuLuDiInLevel12ObsControl, ShakingJourneyObsControl> {
public:
    using LookNeeds = lookneeds::Needs<lookneeds::Child<"BaseNode/LeiNode">, lookneeds::Child<"BaseNode/DanImg">,
        lookneeds::Child<"BaseNode/MuDiDiDanImg">, lookneeds::Child<"BaseNode/TiShiImg">,
        lookneeds::Child<"BaseNode/ShuiZhuNode">, lookneeds::Child<"BaseNode/XiaoNiaoNode">,
        lookneeds::Animation<"putongAnim">>;

    // The bird waits for its tap to lay.
    struct Bird { };
    // The egg is dragged onto its place while a touch holds it.
    struct Egg {
        bool held = false;
    };
    // The egg is placed: the spout stops and the whale swims.
    struct Done { };
    using Phase = std::variant<Bird, Egg, Done>;

    static constexpr const char* kSpoutLayout = "Map/map12/0.JingYuShuiZhuNode.csb";
    static constexpr const char* kBirdLayout = "Map/map12/0.JingYuXiaoNiaoInLevel12Node.csb";
    // What the spout's and the bird's own layouts must hold: the whale waits for the end of the bird's
    // laying and of the spout's stop.
    using SpoutLookNeeds = lookneeds::Needs<lookneeds::Child<"ShuiZhuNode/Image_10">,
        lookneeds::Animation<"putongAnim">, lookneeds::Animation<"tingzhiAnim">, lookneeds::Event<"endtingzhi">>;
    using BirdLookNeeds = lookneeds::Needs<lookneeds::Child<"XiaoNiaoNode/ShenTiImg">,
        lookneeds::Animation<"putongAnim">, lookneeds::Animation<"xiadanAnim">, lookneeds::Event<"endxiadan">>;
    // The bird waits out of sight this far from its perch, and leaves as far the other way.
    static constexpr engine::Vec2 kBirdAway{568, 320};
    static constexpr float kBirdFlightSeconds = 1.0f;
    static constexpr float kBirdSettleSeconds = 0.2f;
    static constexpr float kBirdStaysSeconds = 1.0f;
    static constexpr float kBobSeconds = 0.7f;
    static constexpr float kBobDepth = 5;
    static constexpr float kEggPlaceSeconds = 0.05f;
    static constexpr float kSpoutStopsAfter = 0.8f;
    static constexpr float kHintShrinkSeconds = 0.1f;
    static constexpr float kEggHomeSeconds = 0.1f;
    static constexpr float kEggHomeRest = 0.1f;
    static constexpr float kSwimAfter = 0.1f;

    void initWithValueArr(engine::ValueMap& values) override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;

    void XiaoNiaoFeiLai();
    void XiaoNiaoFeiZou();
    // The spout's timeline: once it has stopped the whale sets off.
    void shuizhuFrameCall(engine::Frame* frame);
    // The bird's timeline: once it has laid its egg it flies off.
    void xiaoniaoFrameCall(engine::Frame* frame);

    template <class P> bool isIn() const { return std::holds_alternative<P>(phase); }
    engine::Node* getBird() const { return bird.root; }
    engine::Node* getBirdBody() const { return birdBody; }
    engine::Node* getEgg() const { return egg; }
    engine::Node* getEggTarget() const { return eggTarget; }
    engine::Node* getSpoutWater() const { return spoutWater; }
    engine::Node* getSpray() const { return spray; }
    engine::Node* getHint() const { return hint; }
    const engine::Vec2& getBirdHome() const { return birdHome; }

private:
    void eggPlaced();

    Phase phase;
    LayoutWithTimeline spout;
    LayoutWithTimeline bird;
    FrameCall spoutEvents;
    FrameCall birdEvents;
    // Nodes of the whale's looks, which it owns.
    engine::Node* spray = nullptr;
    engine::Node* egg = nullptr;
    engine::Node* eggTarget = nullptr;
    engine::Node* hint = nullptr;
    engine::Node* spoutWater = nullptr;
    engine::Node* birdBody = nullptr;
    engine::Vec2 eggStart;
    engine::Vec2 eggTargetPos;
    engine::Vec2 birdHome;
};

// The whale's clock: the dial turned back uncovers its hands, and the minute hand turned back a whole circle
// calls the bird to the whale.
class ShiZhongJingYuInLevel12ObsControl : public vuq::Creatable<ShiZhongJingYuInLevel12ObsControl, BaseObsControl> {
public:
    using MapNeeds = mapneeds::Needs<mapneeds::Solid<"needFindName", JingYuLuDiInLevel12ObsControl>>;
    using LookNeeds = ClockFace::OwnLookNeeds;

    enum class Phase { Dial, MinuteHand, Done };

    static constexpr float kFullCircleBack = -360;

    void initWithValueArr(engine::ValueMap& values) override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void update(float dt) override;

    void setTheFenZhenRotation(float rotation);
    void biaoZhiZhenChuXian();

    Phase getPhase() const { return phase; }
    const ClockFace& getFace() const { return face; }

private:
    ClockFace face;
    Phase phase = Phase::Dial;
    std::string whaleName;
};
