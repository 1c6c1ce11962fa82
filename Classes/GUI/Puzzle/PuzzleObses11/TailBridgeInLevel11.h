#pragma once

#include "GUI/Puzzle/Mechanisms/LayoutParts.h"
#include "GUI/Puzzle/Mechanisms/LookNeeds.h"
#include "GUI/Puzzle/Mechanisms/MapNeeds.h"
#include "GUI/Puzzle/Obstacles/MoveObsControl.h"

#include <string>
#include <variant>

// A bridge of a creature's tail that only wobbles when tapped until the pond's flower starts it along its
// path; she stands on it and rides it.
class WeiBaQiaoInLevel11ObsControl : public vuq::Creatable<WeiBaQiaoInLevel11ObsControl, MoveObsControl> {
public:
    static constexpr float kWobbleStepSeconds = 0.02f;

    void initWithValueArr(engine::ValueMap& values) override;
    void myStartMove();

    bool canWobble() const { return wobbleAllowed; }

private:
    void wobble();

    bool wobbleAllowed = false;
};

// The pond puzzle: a cloud tapped closes in with the other and a middle cloud rains; a water pillar lifts
// an egg; the egg's top tapped, a flower grows out of it, and the flower dragged onto its place starts the
// tail bridge.
class WeiBaQiaoJiGuanInLevel11ObsControl : public vuq::Creatable<WeiBaQiaoJiGuanInLevel11ObsControl, BaseObsControl> {
public:
    using MapNeeds = mapneeds::Needs<mapneeds::Solid<"needFindName", WeiBaQiaoInLevel11ObsControl>>;
    using LookNeeds = lookneeds::Needs<lookneeds::Child<"JiGuanNode/YunZuoImage">,
        lookneeds::Child<"JiGuanNode/YunYouImage">, lookneeds::Child<"JiGuanNode/YunZhongImage">,
        lookneeds::Child<"JiGuanNode/ShuiZhuImage">, lookneeds::Child<"JiGuanNode/YanJingImage">,
        lookneeds::Child<"JiGuanNode/TiShiImage">, lookneeds::Child<"JiGuanNode/ChuShouNode">,
        lookneeds::Child<"JiGuanNode/ShuiMianAndDanNode/HuaMuDiDiImage">,
        lookneeds::Child<"JiGuanNode/ShuiMianAndDanNode/HuaImage">,
        lookneeds::Child<"JiGuanNode/ShuiMianAndDanNode/DanShangImage">,
        lookneeds::Child<"JiGuanNode/ShuiMianAndDanNode/DanXiaImage">, lookneeds::Animation<"shuizhuputongAnim">,
        lookneeds::Animation<"shuizhuchuxianAnim">, lookneeds::Animation<"shuizhuchixuAnim">,
        lookneeds::Event<"endshuizhuchuxian">>;

    static constexpr const char* kTentacleLayout = "Map/map11/choushou.csb";
    static constexpr const char* kRain = "Particle/huoyu.plist";
    // The clouds close in by this much each.
    static constexpr float kCloudsClose = 73;
    static constexpr float kCloudsSeconds = 0.5f;
    static constexpr float kMiddleCloudAfter = 1.0f;
    static constexpr float kPillarAfter = 1.0f;
    // The water rises this far with the egg on it.
    static constexpr float kWaterRise = 148;
    static constexpr float kWaterSeconds = 5.0f;
    static constexpr float kBob = 8;
    static constexpr float kBobSeconds = 0.8f;
    static constexpr float kFlowerAfter = 0.2f;
    static constexpr float kFlowerGrowSeconds = 0.5f;
    static constexpr float kSettleSeconds = 0.1f;
    static constexpr float kBridgeAfter = 2.0f;
    static constexpr int kMiddleCloudZ = 1000;

    // The clouds stand apart until one is tapped.
    struct CloudsApart { };
    // The clouds joined, the middle cloud rains and the water pillar lifts the egg.
    struct Rising { };
    // The egg stands on the raised water, its top to be tapped.
    struct EggUp { };
    // The flower has grown. Only a touch that began on it drags it and is dropped at its end: a touch claimed on
    // the egg top and held past the growth is let go without a drop, which would set a second bob going on the
    // flower over the one it never stopped.
    struct FlowerGrown {
        bool dragged = false;
    };
    // The flower sits on its ring; the bridge starts soon after.
    struct Placed { };
    using Step = std::variant<CloudsApart, Rising, EggUp, FlowerGrown, Placed>;

    void initWithValueArr(engine::ValueMap& values) override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;

    void ZhongYunChuXian();
    void animFrameCall();

    template <class S> bool isIn() const { return std::holds_alternative<S>(step); }
    engine::Node* getLeftCloud() const { return leftCloud; }
    engine::Node* getRightCloud() const { return rightCloud; }
    engine::Node* getMiddleCloud() const { return middleCloud; }
    engine::Node* getFlower() const { return flower; }
    engine::Node* getFlowerTarget() const { return flowerTarget; }
    engine::Node* getEggTop() const { return eggTop; }
    const engine::Vec2& getFlowerHome() const { return flowerHome; }

private:
    void startBobbing(engine::Node* node);
    void dropFlower();
    void startBridge();

    // Nodes of the puzzle's look, which it owns.
    engine::Node* leftCloud = nullptr;
    engine::Node* rightCloud = nullptr;
    engine::Node* middleCloud = nullptr;
    engine::Node* pillar = nullptr;
    engine::Node* eye = nullptr;
    engine::Node* flowerTarget = nullptr;
    engine::Node* waterAndEgg = nullptr;
    engine::Node* flower = nullptr;
    engine::Node* eggTop = nullptr;
    engine::Node* eggBottom = nullptr;
    engine::Vec2 eggBottomHome;
    engine::Node* hint = nullptr;
    Step step;
    engine::Vec2 flowerHome;
    engine::Vec2 flowerTargetPos;
    std::string bridgeName;
    LayoutWithTimeline tentacle;
};
