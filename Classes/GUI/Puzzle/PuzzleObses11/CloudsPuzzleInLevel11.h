#pragma once

#include "GUI/Puzzle/Mechanisms/LookNeeds.h"
#include "GUI/Puzzle/Mechanisms/MapNeeds.h"
#include "GUI/Puzzle/Obstacles/MoveObsControl.h"

#include <array>
#include <string>
#include <variant>

namespace engine {
class ParticleSystem;
}

// A road of lava that kills her if she lands on it until ice rain has frozen it; the fire rain sets it moving
// along its path, and frozen she rides it.
class YanJiangLuDiInLevel11ObsControl : public vuq::Creatable<YanJiangLuDiInLevel11ObsControl, MoveObsControl> {
public:
    using LookNeeds = lookneeds::Needs<lookneeds::Animation<"lumianputongAnim">,
        lookneeds::Animation<"lumianjiebingAnim">, lookneeds::Event<"endjiebing">>;

    void initWithValueArr(engine::ValueMap& values) override;
    ColStruct colWithRole(PuzzleRole* role, const engine::Vec2& next) override;

    void myStartMove() { startMove(); }
    void myStarJieBing();

    bool isFrozen() const { return frozen; }

private:
    bool frozen = false;
};

// The clouds puzzle: a cloud's rain opens a flower whose fruit, dragged onto five places, grows fruits;
// the grown fruits fed to the tree in two orders summon a fire cloud and an ice cloud, whose rains set the
// lava road moving and then freeze it.
class YaoRenMingJiGuanInLevel11ObsControl : public vuq::Creatable<YaoRenMingJiGuanInLevel11ObsControl, BaseObsControl> {
public:
    using MapNeeds = mapneeds::Needs<mapneeds::Solid<"needFindName", YanJiangLuDiInLevel11ObsControl>>;
    using LookNeeds = lookneeds::Needs<lookneeds::Child<"BaseNode/YunZuoImage">,
        lookneeds::Child<"BaseNode/YunYouImage">, lookneeds::Child<"BaseNode/HuaGuoShiImage">,
        lookneeds::Child<"BaseNode/MuDiDiImage">, lookneeds::Child<"BaseNode/DaShuImage">,
        lookneeds::Child<"BaseNode/ChuXianHuoYunImage">, lookneeds::Child<"BaseNode/ChuXianBingYunImage">,
        lookneeds::Child<"BaseNode/YinCangHuoYunImage">, lookneeds::Child<"BaseNode/YinCangBingYunImage">,
        lookneeds::Child<"BaseNode/HuoYunImage">, lookneeds::Child<"BaseNode/BingYunImage">,
        lookneeds::Child<"BaseNode/TiShiHuoNode/TiShiImage_1">, lookneeds::Child<"BaseNode/TiShiHuoNode/TiShiImage_2">,
        lookneeds::Child<"BaseNode/TiShiHuoNode/TiShiImage_3">, lookneeds::Child<"BaseNode/TiShiBingNode/TiShiImage_1">,
        lookneeds::Child<"BaseNode/TiShiBingNode/TiShiImage_2">,
        lookneeds::Child<"BaseNode/TiShiBingNode/TiShiImage_3">, lookneeds::Child<"BaseNode/TiShiBGImage">,
        lookneeds::Child<"BaseNode/HuaBanZuoImage">, lookneeds::Child<"BaseNode/HuaBanYouImage">,
        lookneeds::Child<"BaseNode/GuoShiImage_1">, lookneeds::Child<"BaseNode/GuoShiImage_2">,
        lookneeds::Child<"BaseNode/GuoShiImage_3">, lookneeds::Child<"BaseNode/GuoShiImage_4">,
        lookneeds::Child<"BaseNode/GuoShiImage_5">, lookneeds::Animation<"shuizhuputongAnim">,
        lookneeds::Animation<"shuizhuchuxianAnim">, lookneeds::Animation<"shuizhuchixuAnim">,
        lookneeds::Event<"endshuizhuchuxian">>;

    static constexpr const char* kIceRain = "Particle/bingyu.plist";
    static constexpr const char* kFireRain = "Particle/huoyu.plist";
    static constexpr int kFruits = 5;
    static constexpr int kHints = 3;
    // Zero-based fruit indexes: the fire order is fruits 4, 3, 5 and the ice order fruits 4, 2, 1.
    static constexpr std::array<int, kHints> kFireOrder{3, 2, 4};
    static constexpr std::array<int, kHints> kIceOrder{3, 1, 0};
    static constexpr float kCloudSeconds = 0.2f;
    static constexpr float kCloudRest = 0.5f;
    static constexpr float kPetalAfter = 1.0f;
    static constexpr float kPetalTurn = 18;
    static constexpr float kPetalSeconds = 0.5f;
    static constexpr float kFlowerFruitAfter = 0.2f;
    static constexpr float kHomeSeconds = 0.1f;
    static constexpr float kGrowSeconds = 1.0f;
    static constexpr float kFireHintPeak = 2.4f;
    static constexpr float kIceHintPeak = 2.2f;
    static constexpr float kFireCloudPeak = 2.2f;
    static constexpr float kIceCloudPeak = 1.8f;
    static constexpr float kSummonRest = 0.5f;
    static constexpr float kSummonSeconds = 0.3f;
    static constexpr engine::Vec2 kFireCloudFlight{66, 130};
    static constexpr engine::Vec2 kIceCloudFlight{396, 130};
    static constexpr float kRoadAfter = 1.0f;
    static constexpr float kIceCloudAfter = 2.0f;
    static constexpr float kRainStopsAfter = 2.0f;
    static constexpr float kFirstRainClearsAfter = 3.0f;

    // The two clouds stand apart until one is tapped.
    struct CloudsApart { };
    // The flower fruit grows fruits where it is dropped, and the grown fruits are fed to the tree in the fire
    // order, then in the ice order. A touch holds the flower fruit, a grown fruit, or (on both at once) the two.
    struct Feeding {
        std::array<bool, kFruits> grown{};
        bool flowerFruitHeld = false;
        engine::Node* heldFruit = nullptr;
        int fireStep = 0;
        int iceStep = 0;
        bool fireDone = false;
        bool iceDone = false;
    };
    // The fire cloud waits for its tap; once tapped it rains and the road moves.
    struct FireCloudCalled { };
    // The ice cloud waits for its tap.
    struct IceCloudCalled { };
    // The ice cloud rains on the road; the puzzle takes no more touches.
    struct Done { };
    using Phase = std::variant<CloudsApart, Feeding, FireCloudCalled, IceCloudCalled, Done>;

    void initWithValueArr(engine::ValueMap& values) override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;

    void animFrameCall();
    void LuDiShangYi();
    void LuDiJieBing();
    void ChiDuiShunXu();
    // Both orders fed.
    bool isPinHeWanChen() const;
    void WanChengYanJing() { phase = FireCloudCalled{}; }

    template <class P> bool isIn() const { return std::holds_alternative<P>(phase); }
    // The feeding's progress, null before and after it.
    const Feeding* feeding() const { return std::get_if<Feeding>(&phase); }
    bool isGrown(int fruit) const { return feeding() && feeding()->grown[fruit - 1]; }
    engine::Node* getFruit(int fruit) const { return fruits[fruit - 1]; }
    engine::Node* getFlowerFruit() const { return flowerFruit; }
    const engine::Vec2& getFlowerFruitHome() const { return flowerFruitHome; }
    engine::Node* getDropZone() const { return dropZone; }
    engine::Node* getFireHint(int i) const { return fireHints[i - 1]; }
    engine::Node* node(const char* name) const;
    engine::ParticleSystem* getFirstRain() const { return firstRain; }
    engine::ParticleSystem* getFireRain() const { return fireRain; }
    engine::ParticleSystem* getIceRain() const { return iceRain; }

private:
    void flowerFruitDropped(Feeding& feeding);
    void fruitDropped(Feeding& feeding, engine::Node* fruit);
    void fed(Feeding& feeding, int tag);
    // A fed fruit against one order: a right one shows its hint and shakes the tree, a wrong one nods it and
    // starts the order again. Answers whether the order is now complete.
    bool judge(int tag, const std::array<int, kHints>& order, int& step, const std::array<engine::Node*, kHints>& hints,
        float peak);
    void summon(engine::Node* cloud, float peak, const engine::Vec2& flight);
    void stopRain(engine::ParticleSystem* rain, float clearsAfter);

    engine::Node* base = nullptr;
    // Nodes of the puzzle's look, which it owns.
    engine::Node* leftCloud = nullptr;
    engine::Node* rightCloud = nullptr;
    engine::Node* flowerFruit = nullptr;
    engine::Node* dropZone = nullptr;
    engine::Node* tree = nullptr;
    engine::Node* fireCloud = nullptr;
    engine::Node* iceCloud = nullptr;
    engine::Node* fireCloudShown = nullptr;
    engine::Node* iceCloudShown = nullptr;
    engine::Node* fireCloudPlace = nullptr;
    engine::Node* iceCloudPlace = nullptr;
    engine::Node* fireHintNode = nullptr;
    engine::Node* iceHintNode = nullptr;
    engine::Node* hintBackground = nullptr;
    engine::Node* leftPetal = nullptr;
    engine::Node* rightPetal = nullptr;
    std::array<engine::Node*, kHints> fireHints{};
    std::array<engine::Node*, kHints> iceHints{};
    std::array<engine::Node*, kFruits> fruits{};
    std::array<engine::Vec2, kFruits> fruitHomes{};
    Phase phase;
    engine::Vec2 flowerFruitHome;
    std::string roadName;
    // Made when they start to fall; each belongs to the cloud it hangs from.
    engine::ParticleSystem* firstRain = nullptr;
    engine::ParticleSystem* fireRain = nullptr;
    engine::ParticleSystem* iceRain = nullptr;
};
