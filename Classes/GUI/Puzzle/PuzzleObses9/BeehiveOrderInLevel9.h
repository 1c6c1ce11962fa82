#pragma once

#include "GUI/Puzzle/Mechanisms/ControlsHold.h"
#include "GUI/Puzzle/Mechanisms/LookNeeds.h"
#include "GUI/Puzzle/Obstacles/BaseObsControl.h"

#include <array>
#include <variant>

// Three beehives above a closed flower. A tap on the right hive sends its bee out to the flower; a wrong one
// calls every bee back and starts over. Once the hives are tapped in the order 3, 1, 2 the bees fly down into
// the flower and its petal rises, once, with her controls away meanwhile; the risen petal is a platform that
// gives a little under her feet at each landing.
class MifenghuabanInLevel9ObsControl : public vuq::Creatable<MifenghuabanInLevel9ObsControl, BaseObsControl> {
public:
    using LookNeeds = lookneeds::Needs<lookneeds::Child<"fengchaoNode/fegnchao1Image/beeNode">,
        lookneeds::Child<"fengchaoNode/fegnchao2Image/beeNode">,
        lookneeds::Child<"fengchaoNode/fegnchao3Image/beeNode">, lookneeds::Child<"huabanNode/huabanColImag">,
        lookneeds::Animation<"normalAnim">, lookneeds::Animation<"beeMoveDownAnim">, lookneeds::Event<"endFengFly">,
        lookneeds::Animation<"huabanMoveUpAnim">, lookneeds::Event<"endMoveUp">>;

    static constexpr int kHives = 3;
    static constexpr std::array<int, kHives> kOrder{3, 1, 2};
    static constexpr const char* kBeeLook = "Map/map9/mifengfeixing";
    static constexpr const char* kTapSound = "fengchaoTouchLevel9";
    static constexpr const char* kFlySound = "miFengFlyLevel9";
    static constexpr const char* kRiseSound = "miFengHuaMoveUpLevel9";
    // Where a bee sets out from and comes back to, and where it waits at the flower, in its hive's space.
    static constexpr engine::Vec2 kBeeHome{250, 300};
    static constexpr engine::Vec2 kBeeAtFlower{50, 32};
    static constexpr float kBeeFlightSeconds = 0.5f;
    static constexpr float kDip = 5;
    static constexpr float kDipSeconds = 0.2f;

    enum class State { Waiting, BeeFlying, Solving, Platform };

    void initWithValueArr(engine::ValueMap& values) override;
    engine::Rect getCollisionRectByPosition(const engine::Vec2& position) override;
    engine::Vec2 getNowPos() override;
    void notCollisionWithRoleCall(float /*dt*/) override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;

    State getState() const;
    int getProgress() const { return progress; }
    // The hive of tag 1 to 3, and its bee.
    engine::Node* getHive(int tag) const { return hives[tag - 1]; }
    engine::Node* getBee(int tag) const { return bees[tag - 1]; }
    bool isSent(int tag) const { return sent[tag - 1]; }
    engine::Node* getPetal() const { return petal; }
    int getRises() const { return rises; }

private:
    // The bees' way down ends in the petal's rise, and the rise in the platform.
    void animFrameCall(engine::Frame* frame);
    // A bee reached the flower: the next hive may be tapped, or the puzzle is solved.
    void judgeTheMiFengTouch();
    void huabanMoveUp();
    void beesInside();
    void petalRisen();
    void fengChaoShake(engine::Node* hive);

    FrameCall frameEvents;
    struct Waiting { };
    struct BeeFlying { };
    // Her controls are away while the puzzle is solving.
    struct Solving {
        ControlsHold controls;
    };
    // The raised platform dips once each time she lands on it from off it.
    struct Platform {
        bool dipArmed = false;
    };
    std::variant<Waiting, BeeFlying, Solving, Platform> state = Waiting{};
    std::array<engine::Node*, kHives> hives{};
    engine::Node* petalBox = nullptr;
    std::array<engine::Node*, kHives> bees{};
    std::array<bool, kHives> sent{};
    engine::Node* touchedHive = nullptr;
    int progress = 0;
    engine::Node* petal = nullptr;
    int rises = 0;
};
