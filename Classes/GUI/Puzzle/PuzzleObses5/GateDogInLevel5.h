#pragma once

#include "Core/Ref.h"
#include "GUI/Puzzle/Mechanisms/LayoutParts.h"
#include "GUI/Puzzle/Mechanisms/LookNeeds.h"
#include "GUI/Puzzle/Mechanisms/SoundZone.h"
#include "GUI/Puzzle/Obstacles/Chip.h"
#include "GUI/Puzzle/PuzzleObses5/GardenGateInLevel5.h"

#include <string>
#include <variant>

namespace engine {
class SkeletonAnimation;
}

// The dog that guards the garden gate and keeps asking, in a speech bubble, for a bottle of wine. Given one,
// it drinks, falls asleep and the gate ("tieMenName") slides open.
class DogInLevel5ObsControl : public vuq::Creatable<DogInLevel5ObsControl, BaseObsControl> {
public:
    using MapNeeds = mapneeds::Needs<mapneeds::Solid<"tieMenName", HuaYuanTieMenInLevel5ObsControl>>;
    static constexpr const char* kSkeletonFile = "SpineAni/weibing_hezui.json";
    static constexpr const char* kAtlasFile = "SpineAni/weibing_hezui.atlas";
    static constexpr const char* kDrinkAnimation = "hezui";
    static constexpr const char* kAskFile = "Map/map5/kanmencalljiupingNodeLevel5.csb";
    static constexpr const char* kSleepFile = "Map/map5/shuijiaoNodeLevel5.csb";
    // The bubble shows this long before it hides, and stays hidden this long.
    static constexpr float kAskShownSeconds = 1;
    static constexpr float kAskHiddenSeconds = 3;
    static constexpr float kDrinkSeconds = 1;

    enum class State { Asking, Drinking, Asleep };

    void initWithValueArr(engine::ValueMap& values) override;
    // The bottle reaches it; a dog already served ignores it.
    void DogBeEffect();
    bool isTheDogSleep() const { return state == State::Asleep; }

    State getState() const { return state; }
    engine::Node* getAskBubble() const { return ask.root; }
    engine::Node* getAskBottle() const { return askBottle; }
    engine::Node* getSleepBubble() const { return sleep.root; }
    engine::SkeletonAnimation* getSkeleton() const { return skeleton; }

private:
    void fallAsleep();

    State state = State::Asking;
    std::string gateName;
    // Children; any may be missing from the resources, and the dog goes on without it.
    engine::SkeletonAnimation* skeleton = nullptr;
    LayoutWithTimeline ask;
    engine::Node* askBottle = nullptr;
    LayoutWithTimeline sleep;
};

// The trash can by the gate. A tap tips it over, which frees the chip ("startMoveSuiPian") and brings out a
// wine bottle; the bottle is dragged onto the dog ("kanMenObsName"). A drop that misses, or a finger that
// slips off the bottle, sends it home. The heroine never meets the can.
class LaJiXiangInLevel5ObsControl : public vuq::Creatable<LaJiXiangInLevel5ObsControl, BaseObsControl> {
public:
    using MapNeeds = mapneeds::Needs<mapneeds::Trigger<"kanMenObsName", DogInLevel5ObsControl>,
        mapneeds::Optional<mapneeds::Trigger<"startMoveSuiPian", SuiPianObsControl>>>;
    using LookNeeds = lookneeds::Needs<lookneeds::Child<"xiangzi">, lookneeds::Child<"jiuping">,
        lookneeds::Animation<"normalAnim">, lookneeds::Animation<"fanZhuanAnim">, lookneeds::Event<"endFanZhuan">,
        lookneeds::Event<"lajixiangDownNode">>;
    static constexpr float kIdleSeconds = 2;
    // The chip is locked this long after set-up, until the can is tipped.
    static constexpr float kChipLockSeconds = 1;
    static constexpr float kHomeSeconds = 0.1f;
    static constexpr float kServeFadeSeconds = 0.2f;

    // In the order of the state's steps below.
    enum class State { Standing, Tipping, BottleOut, Served };

    void initWithValueArr(engine::ValueMap& values) override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;

    State getState() const { return static_cast<State>(state.index()); }
    // Whether a touch drags the bottle now.
    bool isDragging() const;
    engine::Node* getBottle() const { return bottle; }

private:
    void lajixiangNormalAct();
    void setSuiPianCanNotCol();
    void showJiuPing();
    void bottleOut();
    void sendBottleHome(const engine::Vec2& to);
    // Inside the band the bottle is held by: a bottle width and a half to either side.
    bool onBottle(const engine::Touch* touch) const;
    // The chip, when the map names one.
    SuiPianObsControl* chip() const;

    struct Standing { };
    struct Tipping { };
    // The bottle out, where it came to lie, and whether a touch drags it.
    struct BottleOut {
        engine::Vec2 home;
        bool dragging = false;
    };
    struct Served { };

    std::variant<Standing, Tipping, BottleOut, Served> state = Standing{};
    std::string dogName;
    std::string chipName;
    // Children of the can's own look.
    engine::Node* box = nullptr;
    engine::Node* bottle = nullptr;
};

// Where the sleeping dog's snoring is heard: while the heroine is inside it and the dog ("weibingName")
// sleeps.
class DaHuLuSoundControlInLevel5ObsControl : public vuq::Creatable<DaHuLuSoundControlInLevel5ObsControl,
                                                 PartnerLoopSoundZone<DogInLevel5ObsControl, ObsList::Trigger,
                                                     "weibingName", &DogInLevel5ObsControl::isTheDogSleep>> {
public:
    static constexpr const char* kSnore = "monsterdieLevel5";

    DaHuLuSoundControlInLevel5ObsControl()
        : Creatable(kSnore)
    { }
    void playHuLuSound() { playLoop(); }
    void stopHuLuSound() { stopLoop(); }
};
