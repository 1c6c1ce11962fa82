#pragma once

#include "GUI/Puzzle/Mechanisms/ControlsHold.h"
#include "GUI/Puzzle/Mechanisms/LayoutParts.h"
#include "GUI/Puzzle/Mechanisms/LookNeeds.h"
#include "GUI/Puzzle/Obstacles/MoveObsControl.h"

#include <optional>

// A big one-eyed octopus that bars the way: walked into from the left it strikes and throws her back. Once
// the bats' puzzle gives its eye back a bat flies onto its head; a tap on the bat sends the bat off and the
// octopus sinks along its path, shaking for a while.
class DaZhangYuInLevel11ObsControl : public vuq::Creatable<DaZhangYuInLevel11ObsControl, MoveObsControl> {
public:
    using LookNeeds = lookneeds::Needs<lookneeds::Child<"ZhangYuNode/ShenTiImage/YanJingImage">,
        lookneeds::Child<"ZhangYuNode/ShenTiImage/BianFuNode">, lookneeds::Animation<"zhangyuputongAnim">,
        lookneeds::Animation<"gongji">, lookneeds::Animation<"xialuo">, lookneeds::Animation<"toushangfeixingAnim">,
        lookneeds::Event<"gongjiAnim">, lookneeds::Event<"endgongji">>;

    static constexpr const char* kBatLayout = "Map/map11/BianFuInLevel11Node.csb";
    // The bat waits this far up and to the left of its place on the head, and flies in by as much.
    static constexpr engine::Vec2 kBatAway{-300, 300};
    static constexpr float kBatFlightSeconds = 0.5f;
    // Tapped, it leaves by this, not quite the way it came.
    static constexpr engine::Vec2 kBatLeaves{291, -300};
    static constexpr float kBatLeavesSeconds = 0.5f;
    static constexpr float kSinkAfterBatSeconds = 0.5f;
    static constexpr float kPathAfterSinkSeconds = 0.2f;
    static constexpr engine::Vec2 kShake{7, 7};
    static constexpr float kShakeStepSeconds = 0.05f;
    static constexpr float kShakeSeconds = 3.0f;
    // The strike throws her this far back.
    static constexpr float kThrowBack = 200;
    static constexpr float kThrowBackSeconds = 0.1f;

    void initWithValueArr(engine::ValueMap& values) override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* /*touch*/) override { }
    void onTouchEnded(engine::Touch* /*touch*/) override { }
    void update(float dt) override;

    // The eye socket in world space, centred on the eye picture's place, whether the eye shows or not.
    engine::Rect getYanJingRect() const;
    void YanJingChuXian();
    void bianFuFeiLaianim();

    void collisionWithRoleCall();
    void KaiShiXiaYi();

    bool isAttacking() const { return strikeOn.has_value(); }
    bool isSinking() const { return sinking; }
    engine::Node* getBody() const { return body; }
    engine::Node* getEye() const { return eye; }
    engine::Node* getBat() const { return bat.root; }
    engine::Node* getBatTapPicture() const { return batTap; }

private:
    void strike();

    // Nodes of the octopus's looks, which it owns.
    engine::Node* body = nullptr;
    engine::Node* eye = nullptr;
    engine::Node* batTap = nullptr;
    LayoutWithTimeline bat;
    // A strike from its start to the end of her throw back; the controls are held from its blow on.
    std::optional<ControlsHold> strikeOn;
    bool sinking = false;
    float shakeTime = 0;
};
