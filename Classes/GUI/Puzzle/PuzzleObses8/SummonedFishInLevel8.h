#pragma once

#include "GUI/Puzzle/Mechanisms/LayoutParts.h"
#include "GUI/Puzzle/Mechanisms/LookNeeds.h"
#include "GUI/Puzzle/Obstacles/BaseObsControl.h"

#include <string>

namespace engine {
class Node;
}

// A man-eating seaweed that kills the heroine at a touch, wherever it is, and is armed again at every check
// point. The summoned fish lures it to its resting place ("aidPosx", "aidPosy"), a move timed by the vertical
// distance alone at "moveSpeed", with its rustle while it moves.
class ChiRenZhiWuInLevel8ObsControl : public vuq::Creatable<ChiRenZhiWuInLevel8ObsControl, BaseObsControl> {
public:
    using MapNeeds = mapneeds::Needs<mapneeds::Key<"aidPosx">, mapneeds::Key<"aidPosy">, mapneeds::Key<"moveSpeed">>;
    static constexpr const char* kMoveSound = "haicaoLevel8";

    void initWithValueArr(engine::ValueMap& values) override;
    void theFishMoveToCall();

    const engine::Vec2& getStartPos() const { return startPos; }
    const engine::Vec2& getRestingPos() const { return restingPos; }

private:
    engine::Vec2 startPos;
    engine::Vec2 restingPos;
    float moveSpeed = 0;
};

// A fish the flower's bead summons: it chases a gem through the scene, and at the end of its chase it lures
// the man-eating seaweed aside. It never touches the heroine.
class ZhaoHuanYuInLevel8ObsControl : public vuq::Creatable<ZhaoHuanYuInLevel8ObsControl, BaseObsControl> {
public:
    using MapNeeds = mapneeds::Needs<mapneeds::Trigger<"shirencaoName", ChiRenZhiWuInLevel8ObsControl>>;
    using LookNeeds = lookneeds::Needs<lookneeds::Child<"baozhuImag">, lookneeds::Child<"yuNode">,
        lookneeds::Child<"yuNode/yuImag">, lookneeds::Child<"shuicaoNode">, lookneeds::Animation<"zhuiBaoZhuAnim">,
        lookneeds::Event<"endZhuiAnim">>;
    // The fish's own swimming look (the file "zuibaozhuyuNodeLevle8.csb"), inside "yuNode".
    static constexpr const char* kFishLook = "Map/map8/zuibaozhuyuNodeLevle8";

    void initWithValueArr(engine::ValueMap& values) override;
    void startZhuiYuAnim();
    void animFrameCall(engine::Frame* frame);

    bool isChasing() const { return chasing; }
    engine::Node* getGem() const { return gem; }
    engine::Node* getFish() const { return fish; }

private:
    void chaseEnded();

    std::string seaweedName;
    engine::Node* gem = nullptr;
    engine::Node* fish = nullptr;
    LayoutWithTimeline fishLook;
    bool chasing = false;
    FrameCall frameEvents;
};

// A closed flower holding a bead: the first tap on its petal opens it, and the bead it lets out summons the
// named fish.
class ZhaoHuanYuJiGuanInLevel8ObsControl : public vuq::Creatable<ZhaoHuanYuJiGuanInLevel8ObsControl, BaseObsControl> {
public:
    using MapNeeds = mapneeds::Needs<mapneeds::Trigger<"zhuiYuAnimName", ZhaoHuanYuInLevel8ObsControl>>;
    using LookNeeds = lookneeds::Needs<lookneeds::Child<"jiguanNode/huabanNode/huabanImag3">,
        lookneeds::Child<"jiguanNode/huabanNode/zhuziImag">, lookneeds::Animation<"normalAnim">,
        lookneeds::Animation<"openAnim">, lookneeds::Event<"zhuziEndOut">, lookneeds::Event<"endOpenAnim">>;
    enum class State { Closed, Opening, Open };
    static constexpr const char* kOpenSound = "baozhuCaoOpenLevel8";

    void initWithValueArr(engine::ValueMap& values) override;
    bool onTouchBegan(engine::Touch* touch) override;
    void animFrameCall(engine::Frame* frame);

    State getState() const { return state; }
    engine::Node* getPetal() const { return petal; }
    engine::Node* getBead() const { return bead; }

private:
    void beadOut();

    State state = State::Closed;
    engine::Node* petal = nullptr;
    engine::Node* bead = nullptr;
    std::string fishName;
    FrameCall frameEvents;
};
