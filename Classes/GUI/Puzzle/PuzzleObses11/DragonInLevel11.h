#pragma once

#include "GUI/Puzzle/Mechanisms/LayoutParts.h"
#include "GUI/Puzzle/Mechanisms/LookNeeds.h"
#include "GUI/Puzzle/Mechanisms/MapNeeds.h"
#include "GUI/Puzzle/Obstacles/BaseObsControl.h"

#include <array>
#include <string>
#include <variant>

// Ground over the lava that holds her only once the dragon has breathed on it: before that her first
// contact lets her fall through, until a check point makes it solid again.
class HuoLongLuDiInLevel11ObsControl : public vuq::Creatable<HuoLongLuDiInLevel11ObsControl, BaseObsControl> {
public:
    void initWithValueArr(engine::ValueMap& values) override;
    void setRoleIsColl() { solidAfterFire = true; }

    bool isSolidAfterFire() const { return solidAfterFire; }

private:
    bool solidAfterFire = false;
};

// The dragon puzzle: the clouds close in and the water rises with a crocodile; its mouth opens on a ball;
// the clouds drift off and a tree grows whose hidden leaves are tapped in order; the burning fruit that
// shows is fed to the crocodile, which jumps, and a dragon comes out and breathes its ground solid.
class LongJiGuanInLevel11ObsControl : public vuq::Creatable<LongJiGuanInLevel11ObsControl, BaseObsControl> {
public:
    using MapNeeds = mapneeds::Needs<mapneeds::Solid<"needFindName", HuoLongLuDiInLevel11ObsControl>>;
    using LookNeeds = lookneeds::Needs<lookneeds::Child<"ZhuZiImage">, lookneeds::Child<"HuoLongNode/YunNode">,
        lookneeds::Child<"HuoLongNode/ShuNode">, lookneeds::Child<"HuoLongNode/GuoShiMuDiDiNode">,
        lookneeds::Child<"HuoLongNode/LongNode">, lookneeds::Child<"HuoLongNode/ShuiNode/YuBaseNode">,
        lookneeds::Child<"HuoLongNode/YunNode/YunZuoImage">, lookneeds::Child<"HuoLongNode/YunNode/YunYouImage">,
        lookneeds::Child<"HuoLongNode/YunNode/YunZhongImage">, lookneeds::Child<"HuoLongNode/YunNode/ShuiZhuImage">,
        lookneeds::Child<"HuoLongNode/ShuNode/GuoShiNode">, lookneeds::Child<"HuoLongNode/ShuNode/YeZiImage1_1">,
        lookneeds::Child<"HuoLongNode/ShuNode/YeZiImage1_2">, lookneeds::Child<"HuoLongNode/ShuNode/YeZiImage1_3">,
        lookneeds::Child<"HuoLongNode/ShuNode/YeZiImage1_4">, lookneeds::Animation<"shuizhuputongAnim">,
        lookneeds::Animation<"shuizhuchuxianAnim">, lookneeds::Animation<"shuizhuchixuAnim">,
        lookneeds::Event<"endshuizhuchuxian">>;

    static constexpr const char* kFireLayout = "Map/map11/huo.csb";
    static constexpr const char* kDragonLayout = "Map/map11/long.csb";
    static constexpr const char* kCrocodileLayout = "Map/map11/yu.csb";
    static constexpr const char* kRain = "Particle/huoyu.plist";
    static constexpr int kLeaves = 4;
    // The leaves' tags in the order they must be tapped.
    static constexpr std::array<int, kLeaves> kOrder{4, 1, 2, 3};
    static constexpr float kCloudsClose = 73;
    static constexpr float kCloudsSeconds = 0.5f;
    static constexpr float kMiddleCloudAfter = 1.0f;
    static constexpr float kPillarAfter = 1.0f;
    static constexpr float kWaterRise = 230;
    static constexpr float kWaterSeconds = 3.0f;
    static constexpr float kBallAfter = 0.5f;
    static constexpr float kBallSeconds = 0.3f;
    static constexpr float kCloudsDrift = -370;
    static constexpr float kCloudsDriftSeconds = 1.5f;
    static constexpr float kTreeAfter = 3.0f;
    static constexpr float kTreeGrowSeconds = 1.0f;
    static constexpr float kFruitShowSeconds = 0.2f;
    static constexpr float kFruitFlightSeconds = 0.2f;
    static constexpr float kJumpSpeed = 0.8f;
    static constexpr float kFireHidesAfterJump = 0.2f;
    static constexpr float kFireHomeSeconds = 0.1f;
    static constexpr float kJawSinks = -240;
    static constexpr float kJawSinkSeconds = 1.0f;
    static constexpr float kBiteRest = 0.3f;
    static constexpr float kBreathAfter = 0.5f;
    static constexpr float kLeavesAfterBreath = 1.5f;
    static constexpr float kDragonScale = 0.6f;
    static constexpr int kTopZ = 1000;

    // The clouds stand apart until one is tapped.
    struct CloudsApart { };
    // The crocodile floats up; its jaw is to be tapped.
    struct Jaw { };
    // The ball sits in its mouth; the middle cloud is to be tapped.
    struct MiddleCloud { };
    // The tree has grown; its leaves are tapped in order, a tap counting where it ends on the leaf it began on.
    struct Leaves {
        int progress = 0;
        engine::Node* touched = nullptr;
    };
    // The burning fruit shows; a touch on it sends the fruit to the crocodile and drags the fire.
    struct Fruit {
        bool fireHeld = false;
    };
    // The crocodile has its fruit; the fire held since then still follows the finger until it is bitten.
    struct Fed {
        bool fireHeld = false;
    };
    using Step = std::variant<CloudsApart, Jaw, MiddleCloud, Leaves, Fruit, Fed>;

    void initWithValueArr(engine::ValueMap& values) override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;

    void ZhongYunChuXian();
    void HuoLongChuXian();
    void EYuXiaoShi();
    void judgeIsPassQingWaGame();

    template <class S> bool isIn() const { return std::holds_alternative<S>(step); }
    // The leaves tapped in order so far, while the tree waits for them.
    int getProgress() const
    {
        const Leaves* order = std::get_if<Leaves>(&step);
        return order ? order->progress : 0;
    }
    engine::Node* getLeftCloud() const { return leftCloud; }
    engine::Node* getMiddleCloud() const { return middleCloud; }
    engine::Node* getLeaf(int tag) const { return leaves[tag - 1]; }
    engine::Node* getFirePicture() const { return firePicture; }
    engine::Node* getJaw() const { return jaw; }
    engine::Node* getBall() const { return ball; }
    engine::Node* getColumn() const { return column; }

private:
    void pillarRisen();
    void mouthOpened();
    void dragonOut();
    void breathStarts();
    void breathEnds();
    bool* fireHeld();
    void dragFire(engine::Touch* touch);
    bool fireMeetsJaw() const;
    void bite();

    // Nodes of the puzzle's looks, which it owns.
    engine::Node* column = nullptr;
    engine::Node* cloudNode = nullptr;
    engine::Node* tree = nullptr;
    engine::Node* leftCloud = nullptr;
    engine::Node* rightCloud = nullptr;
    engine::Node* middleCloud = nullptr;
    engine::Node* pillar = nullptr;
    engine::Node* dragonNode = nullptr;
    LayoutWithTimeline fire;
    engine::Node* fruitNode = nullptr;
    engine::Vec2 fruitTargetPos;
    engine::Node* firePicture = nullptr;
    LayoutWithTimeline dragon;
    std::array<engine::Node*, kLeaves> leaves{};
    engine::Node* water = nullptr;
    LayoutWithTimeline crocodile;
    engine::Node* jaw = nullptr;
    engine::Node* ball = nullptr;
    engine::Vec2 ballTargetPos;
    engine::Vec2 fireHome;
    Step step;
    std::string groundName;
};
