#pragma once

#include "GUI/Puzzle/Mechanisms/LayoutParts.h"
#include "GUI/Puzzle/Mechanisms/LookNeeds.h"
#include "GUI/Puzzle/Mechanisms/MapNeeds.h"
#include "GUI/Puzzle/Obstacles/MoveObsControl.h"

#include <string>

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

    enum Step : int { STEP_CLOUDS = 0, STEP_PILLAR = 1, STEP_EGG = 2, STEP_FLOWER = 3, STEP_PLACED = 4 };

    void initWithValueArr(engine::ValueMap& values) override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;

    void ZhongYunChuXian();
    void animFrameCall();

    int getStep() const { return step; }
    engine::Node* getLeftCloud() const { return leftCloud; }
    engine::Node* getRightCloud() const { return rightCloud; }
    engine::Node* getMiddleCloud() const { return middleCloud; }
    engine::Node* getFlower() const { return flower; }
    engine::Node* getFlowerTarget() const { return flowerTarget; }
    engine::Node* getEggTop() const { return eggTop; }
    engine::Node* getWaterAndEgg() const { return waterAndEgg; }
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
    int step = STEP_CLOUDS;
    bool dragging = false;
    engine::Vec2 flowerHome;
    engine::Vec2 flowerTargetPos;
    std::string bridgeName;
    LayoutWithTimeline tentacle;
};
