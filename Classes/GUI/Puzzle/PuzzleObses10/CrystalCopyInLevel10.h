#pragma once

#include "GUI/Puzzle/Mechanisms/ControlsHold.h"
#include "GUI/Puzzle/Mechanisms/LayoutParts.h"
#include "GUI/Puzzle/Mechanisms/LookNeeds.h"
#include "GUI/Puzzle/Mechanisms/StateDial.h"
#include "GUI/Puzzle/Obstacles/BaseObsControl.h"

#include <array>
#include <string>
#include <variant>

// The door of the crystal copy: it slides down while the right pedestal is pressed and back up when it is
// let go, grinding while it moves. The shadow's press lowers its floor by a further 300, out of her way.
class FuZhiShuiJingJiGuanDoorInLevel10ObsControl
    : public vuq::Creatable<FuZhiShuiJingJiGuanDoorInLevel10ObsControl, BaseObsControl> {
public:
    using MapNeeds = mapneeds::Needs<mapneeds::Key<"moveSpeed">, mapneeds::Key<"minPosy">>;

    static constexpr const char* kMoveSound = "fuzhiDoorMoveLevel10";
    static constexpr float kExtraDrop = 300;

    void initWithValueArr(engine::ValueMap& values) override;
    void update(float dt) override;
    void roleDiedCall() override;

    void setDoorStateMoveDown(bool extend);
    void setDoorStateMoveUp();
    bool isDoorAtTop() const { return doorAtTop; }

private:
    float moveSpeed = 0;
    float lowerLimit = 0;
    float upperLimit = 0;
    float velocity = 0;
    bool doorAtTop = true;
};

// The crystal copy. Step 1: the tapped light points at its first state with nobody on the right pedestal,
// and the crystal drops from its holder. Step 2: the light on to its third state and the crystal dragged
// into its slot, in either order, light the copy light. Step 3: she stands at the left pedestal; her shadow
// appears on the right one, presses it down for good and the door sinks out of her way. She on the right
// pedestal herself only opens the door part of the way, while she stays.
class FuZhiShuiJingJiGuanInLevel10ObsControl
    : public vuq::Creatable<FuZhiShuiJingJiGuanInLevel10ObsControl, BaseObsControl> {
public:
    using MapNeeds = mapneeds::Needs<mapneeds::Solid<"doorName", FuZhiShuiJingJiGuanDoorInLevel10ObsControl>>;
    using LookNeeds = lookneeds::Needs<lookneeds::Child<"shuiJingNode/lightImag">,
        lookneeds::Child<"shuiJingNode/shuiJingCoverTouchImag">,
        lookneeds::Child<"fuZhiShuiJingNode/initFuZhiShuiJingImag_An">,
        lookneeds::Child<"fuZhiShuiJingNode/initFuZhiShuiJingImag_Liang">,
        lookneeds::Child<"fuZhiShuiJingTaiNode/taiZiImag_L">, lookneeds::Child<"fuZhiShuiJingTaiNode/taiZiImag_R">,
        lookneeds::Child<"fuZhiShuiJingTaiNode/correctFuZhiShuiJingImag">,
        lookneeds::Child<"fuZhiShuiJingTaiNode/fuzhiLightNode">, lookneeds::Child<"fuZhiShuiJingTaiNode/yingziNode">,
        lookneeds::Animation<"fuZhiShuiJingDownAnim">, lookneeds::Event<"endFuZhiShuiJingDownAnim">>;

    enum class Step { DropTheCrystal = 1, LightAndSlot = 2, Copy = 3 };

    static constexpr std::array<float, 6> kLightAngles{280, 348, 11, 90, 154, 201};
    static constexpr statedial::Rule kLight{
        kLightAngles, -90, 4, 1, statedial::Turn::AtOnce, statedial::TouchWhileTurning::Off};
    static constexpr int kSecondTarget = 3;
    static constexpr float kCopyDistance = 50;
    static constexpr float kSlotSide = 100;
    static constexpr float kSettleSeconds = 0.1f;
    static constexpr float kPedestalSink = 20;
    static constexpr float kExtraDrop = 300;
    static constexpr uint8_t kSlotShadowOpacity = 50;
    static constexpr const char* kCopyLightLayout = "res/Map/map10/FuZhiLightNode.csb";
    static constexpr const char* kShadowLayout = "res/Map/map10/FuZhiShuiJingYingZiNode.csb";

    static constexpr const char* kTapSound = "zheSheCrystalTouchLevel10";
    static constexpr const char* kDropSound = "fuzhiCrystalDownLevel10";
    static constexpr const char* kInsetSound = "fuzhiCrystalInsetLevel10";
    static constexpr const char* kCopySound = "showFuZhiTiLevel10";

    void initWithValueArr(engine::ValueMap& values) override;
    engine::Vec2 getNowPos() override;
    engine::Rect getCollisionRectByPosition(const engine::Vec2& position) override;
    void notCollisionWithRoleCall(float dt) override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void update(float dt) override;

    // The plate at the left pedestal reports her standing on it, or not, every frame.
    void roleOnLeftTaiZiCall();
    void roleNotLeftOnTaiZiCall() { }

    void judgeTheShuiJingLightIsCorrect();
    void judgeIsPassStep2();
    void startFuZhiRole();
    void setTheRightShiTaiDown();
    void setTheRightShiTaiUp();
    void renovateshuijingDown();

    Step getStep() const;
    int getLightState() const { return light.state(); }
    // The copy light has finished lighting up: her stand at the left pedestal may start the copy.
    bool isLightReady() const;
    engine::Node* getLightCover() const { return cover; }
    engine::Node* getCrystal() const { return brightCrystal; }
    engine::Node* getCrystalNode() const { return crystalNode; }
    engine::Node* getSlot() const { return slot; }
    engine::Node* getLeftPedestal() const { return leftPedestal; }

private:
    // Step 1: the crystal waits in its holder; its drop is started once the door stood at its top.
    struct Dropping {
        bool dropStarted = false;
    };
    // Step 2: the light and the crystal's slot. `grip` is what the touch in hand began on.
    struct LightAndSlot {
        enum class Grip { Cover, Crystal };
        Grip grip = Grip::Cover;
        engine::Vec2 crystalHome;
        bool lightCorrect = false;
        bool crystalInset = false;
    };
    // Step 3, in its turns: the copy light lighting up, waiting for her at the left pedestal, her shadow rising
    // while her controls are away, and the shadow standing on the right pedestal for good.
    struct CopyLighting { };
    struct CopyWaits { };
    struct Copying {
        ControlsHold controls;
    };
    struct ShadowStands { };
    using State = std::variant<Dropping, LightAndSlot, CopyLighting, CopyWaits, Copying, ShadowStands>;

    bool complete() const;
    FuZhiShuiJingJiGuanDoorInLevel10ObsControl* theDoor();
    void pressRightPedestal(int kind);
    void movePedestal(const engine::Vec2& to);
    void setShuijingMoveDown(bool extend);
    void setShuijingMoveUp() { crystalVelocity = crystalSpeed; }
    void crystalDown();
    void shadowStood();
    void crystalSettled(bool inSlot);
    void lightLit();

    std::string doorName;
    engine::Node* lightPicture = nullptr;
    engine::Node* cover = nullptr;
    engine::Node* darkCrystal = nullptr;
    engine::Node* brightCrystal = nullptr;
    engine::Node* leftPedestal = nullptr;
    engine::Node* rightPedestal = nullptr;
    engine::Node* slot = nullptr;
    engine::Node* crystalNode = nullptr;
    LayoutWithTimeline copyLight;
    LayoutWithTimeline shadow;
    StateDial light{kLight};
    engine::Vec2 rightPedestalHome;
    State state = Dropping{};
    // Nobody presses the right pedestal; it stays down once the shadow stands.
    bool rightPedestalUp = true;
    // The holder keeps the speed it last had after the crystal has left it.
    float crystalTop = 0;
    float crystalVelocity = 0;
    float crystalSpeed = 0;
    float crystalFloor = 0;
};

// An unseen box at the left pedestal that tells the crystal copy whether she stands on it.
class FuZhiShuiJingRightTaiZiColInLevel10ObsControl
    : public vuq::Creatable<FuZhiShuiJingRightTaiZiColInLevel10ObsControl, BaseObsControl> {
public:
    using MapNeeds
        = mapneeds::Needs<mapneeds::Solid<"fuzhishuijingjiguanName", FuZhiShuiJingJiGuanInLevel10ObsControl>>;

    void initWithValueArr(engine::ValueMap& values) override;
    void notCollisionWithRoleCall(float /*dt*/) override { roleOntOnTaiZiCall(); }
    void roleDiedCall() override { roleOntOnTaiZiCall(); }

    void roleOnTaiZiCall();
    void roleOntOnTaiZiCall();

private:
    FuZhiShuiJingJiGuanInLevel10ObsControl* copier();

    std::string mechanismName;
};
