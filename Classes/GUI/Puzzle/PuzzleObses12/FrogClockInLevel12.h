#pragma once

#include "GUI/Puzzle/Mechanisms/ClockFace.h"
#include "GUI/Puzzle/Mechanisms/LayoutParts.h"
#include "GUI/Puzzle/Mechanisms/LookNeeds.h"
#include "GUI/Puzzle/Mechanisms/MapNeeds.h"
#include "GUI/Puzzle/Obstacles/BaseObsControl.h"
#include "GUI/Puzzle/PuzzleObses12/ClockPlatformInLevel12.h"
#include "GUI/Puzzle/PuzzleObses12/HourglassInLevel12.h"

#include <array>
#include <optional>
#include <string>
#include <variant>

// A frog playing with a ball beside a pedestal, a clock with hidden hands and an energy pillar. Once the
// hourglass has stopped time, the ball tapped rolls away from the frog; the dial turned back uncovers the
// hands; the minute hand turned back a whole circle moves the pedestal's light; the ball dragged into the
// socket lights the pillar; and its four pairs of points joined by ropes send the clock-face platform off.
class QingWaInLevel12ObsControl : public vuq::Creatable<QingWaInLevel12ObsControl, BaseObsControl> {
public:
    using MapNeeds = mapneeds::Needs<mapneeds::Solid<"needFindName", ZhongBiaoLuDiInLevel12ObsControl>>;
    using LookNeeds = lookneeds::Needs<lookneeds::Child<"BaseNode/QiuQiuImg">, lookneeds::Child<"BaseNode/MuDiDiNode">,
        lookneeds::Child<"BaseNode/JiZuoNode/JiZuoImg1">, lookneeds::Child<"BaseNode/JiZuoNode/MDDQiuQiuImg">,
        lookneeds::Child<"BaseNode/JiZuoNode/JiZuoImg2">, lookneeds::Child<"BaseNode/ZhongBiaoNode">,
        lookneeds::Child<"BaseNode/NengLiangZhuNode">, lookneeds::Animation<"wanqiuqiuAnim">>;

    // The steps, numbered as the game counts them (`getStepNum`).
    enum class Step { BallWithFrog, Dial, MinuteHand, BallToSocket, Ropes, Done };
    // Which end of a pair a rope is being drawn from.
    enum class RopeSide { FromLeft, FromRight };

    static constexpr int kPairCount = 4;
    static constexpr const char* kPillarLayout = "Map/map12/0.QingWaNengLiangZhuInLevel12Node.csb";
    // The energy pillar's layout: its glow, the rope head, and each pair's two points and two ropes.
    using PillarLookNeeds = lookneeds::Needs<lookneeds::Child<"BaseNode/BgGuangNode">,
        lookneeds::Child<"BaseNode/firstShengTouNode">, lookneeds::Child<"BaseNode/ImgL1">,
        lookneeds::Child<"BaseNode/ImgR1">, lookneeds::Child<"BaseNode/SZImgL1">, lookneeds::Child<"BaseNode/SZImgR1">,
        lookneeds::Child<"BaseNode/ImgL2">, lookneeds::Child<"BaseNode/ImgR2">, lookneeds::Child<"BaseNode/SZImgL2">,
        lookneeds::Child<"BaseNode/SZImgR2">, lookneeds::Child<"BaseNode/ImgL3">, lookneeds::Child<"BaseNode/ImgR3">,
        lookneeds::Child<"BaseNode/SZImgL3">, lookneeds::Child<"BaseNode/SZImgR3">, lookneeds::Child<"BaseNode/ImgL4">,
        lookneeds::Child<"BaseNode/ImgR4">, lookneeds::Child<"BaseNode/SZImgL4">, lookneeds::Child<"BaseNode/SZImgR4">>;
    static constexpr float kFullCircleBack = -360;
    static constexpr float kBallWaitSeconds = 0.1f;
    static constexpr float kBallRollSeconds = 0.3f;
    static constexpr float kBallHomeSeconds = 0.1f;
    static constexpr float kSocketFadeSeconds = 0.5f;
    static constexpr float kPointPopPeak = 2.2f;

    void initWithValueArr(engine::ValueMap& values) override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void update(float dt) override;

    int getStepNum() const { return static_cast<int>(state.index()); }
    // The game's name for what the hourglass does to the frog: its touch goes on or off; the step stays.
    void setStepNum(bool enabled) { setTheTouchEnabled(enabled); }
    void startBaiDongAnim();
    void pauseBaiDongAnim();
    void resumeBaiDongAnim();
    void biaoZhiZhenChuXian();
    void setTheFenZhenRotation(float rotation);
    void jiZuoGuangChuXian();
    bool lianXianWanCheng();

    Step getStep() const { return static_cast<Step>(state.index()); }
    bool isJoined(int pair) const { return joined.at(pair); }
    const ClockFace& getFace() const { return face; }
    engine::Node* getBall() const { return ball; }
    engine::Node* getSocketBall() const { return socketBall; }
    engine::Node* getLight(int light) const { return light == 1 ? light1 : light2; }
    engine::Node* getGlow() const { return glow; }
    engine::Node* getRopeHead() const { return ropeHead; }
    // Pair 1 to 4, left or right.
    engine::Node* getPoint(int pair, bool left) const { return (left ? leftPoints : rightPoints).at(pair - 1); }
    engine::Node* getRope(int pair, bool left) const { return (left ? leftRopes : rightRopes).at(pair - 1); }
    const engine::Vec2& getBallRest() const { return ballRest; }

private:
    // A rope being drawn: from which point of which pair, and how its picture stood when the drag began.
    struct RopeDrag {
        RopeSide side = RopeSide::FromLeft;
        int pair = 0;
        float rotation = 0;
        engine::Size size;
        engine::Vec2 position;
    };
    struct BallWithFrog { };
    struct Dial { };
    struct MinuteHand { };
    struct BallToSocket {
        bool held = false;
    };
    struct Ropes {
        std::optional<RopeDrag> drawing;
    };
    struct Done { };
    // The alternatives stand in the order of `Step`.
    using State = std::variant<BallWithFrog, Dial, MinuteHand, BallToSocket, Ropes, Done>;
    static_assert(std::variant_size_v<State> == static_cast<size_t>(Step::Done) + 1);

    bool beginRope(engine::Touch* touch);
    void drawRope(Ropes& ropes, engine::Touch* touch);
    void dropRope(const RopeDrag& drawing);
    engine::Node* drawnRope(const RopeDrag& drawing) const;
    engine::Node* ropeTarget(const RopeDrag& drawing) const;

    ClockFace face;
    State state;
    std::array<bool, kPairCount> joined{};
    std::string platformName;
    LayoutWithTimeline clock;
    LayoutWithTimeline pillar;
    // Nodes of the frog's looks, which it owns.
    engine::Node* ball = nullptr;
    engine::Node* socketBall = nullptr;
    engine::Node* light1 = nullptr;
    engine::Node* light2 = nullptr;
    engine::Node* glow = nullptr;
    engine::Node* ropeHead = nullptr;
    std::array<engine::Node*, kPairCount> leftPoints{};
    std::array<engine::Node*, kPairCount> rightPoints{};
    std::array<engine::Node*, kPairCount> leftRopes{};
    std::array<engine::Node*, kPairCount> rightRopes{};
    engine::Vec2 ballRest;
};

// An hourglass beside the frog. Tapped while the frog still plays with its ball, it stops the sand and the
// frog and lets the player touch the frog's puzzle; tapped again it lets time run on. Once the puzzle has
// begun, a tap only switches the hourglass off for good.
class QingWaShaLouInLevel12ObsControl : public vuq::Creatable<QingWaShaLouInLevel12ObsControl, HourglassObsControl> {
public:
    using MapNeeds = mapneeds::Needs<mapneeds::Trigger<"needFindName", QingWaInLevel12ObsControl>>;

    void initWithValueArr(engine::ValueMap& values) override;

private:
    void tapped();

    std::string frogName;
};
