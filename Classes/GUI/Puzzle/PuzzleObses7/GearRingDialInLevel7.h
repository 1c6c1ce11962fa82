#pragma once

#include "GUI/Puzzle/Mechanisms/Arrivals.h"
#include "GUI/Puzzle/Mechanisms/ControlsHold.h"
#include "GUI/Puzzle/Mechanisms/LookNeeds.h"
#include "GUI/Puzzle/Mechanisms/RingPicture.h"

#include <string>

class ZhunLunPinTuGameInLevel7ObsControl;

// A stone platform that the gear-ring dial raises to its top ("upPosy"), solid all round. Before it first
// arrives it only rises; after, it sinks while she stands on it, never below where it was loaded, and climbs
// back when she leaves or at a revive.
class ZhuanLunPinTuGamePingTaiInLevel7ObsControl
    : public vuq::Creatable<ZhuanLunPinTuGamePingTaiInLevel7ObsControl, BaseObsControl> {
public:
    using MapNeeds = mapneeds::Needs<mapneeds::Key<"moveUpSpeedy">, mapneeds::Key<"upPosy">,
        mapneeds::Trigger<"controlName", ZhunLunPinTuGameInLevel7ObsControl>>;

    void initWithValueArr(engine::ValueMap& values) override;
    void updateChange(float dt) override;
    void notCollisionWithRoleCall(float dt) override;
    // Starts the rise; one that cannot rise (no speed) is logged and stands at its top at once.
    void beEffectedCall();
    void setUpdateSpeedy(float speed) { speedY = speed; }

    bool hasArrived() const { return rise == Rise::Up; }
    // The dial it tells when it is up.
    const std::string& getDialName() const { return dialName; }
    float getTopY() const { return topY; }
    float getSpeedY() const { return speedY; }

private:
    void reachedTop();

    // Down until the dial raises it; once up for the first time it sinks under her and climbs back.
    enum class Rise { Down, Rising, Up };

    engine::Vec2 startPos;
    float sinkSpeed = 0;
    float riseSpeed = 0;
    float topY = 0;
    float speedY = 0;
    Rise rise = Rise::Down;
    std::string dialName;
};

// The dial of three picture rings that bars the way. Turned upright, it shows a gem which the player drags
// into its slot above the dial; the dial then raises the platforms it names ("pingTaiNames") while the
// scene shakes and her input is off, with the grinding of stone until the last of them is up.
class ZhunLunPinTuGameInLevel7ObsControl
    : public vuq::Creatable<ZhunLunPinTuGameInLevel7ObsControl, RingPicturePuzzle> {
public:
    using MapNeeds = mapneeds::Needs<mapneeds::Solid<"pingTaiNames", ZhuanLunPinTuGamePingTaiInLevel7ObsControl>>;
    using LookNeeds = lookneeds::Needs<lookneeds::Child<"zhuanPanNode/zhuanPanImag1">,
        lookneeds::Child<"zhuanPanNode/zhuanPanImag2">, lookneeds::Child<"zhuanPanNode/zhuanPanImag3">,
        lookneeds::Child<"zhuanShiImag">>;
    static constexpr Look kLook{"zhuanPanNode", {"zhuanPanImag1", "zhuanPanImag2", "zhuanPanImag3"}, "pintuLevel7"};

    static constexpr engine::Vec2 kGemRest{0, 21};
    static constexpr engine::Vec2 kGemSlot{334.5f, 374};
    static constexpr float kSlotReach = 20;
    static constexpr float kGemMoveSeconds = 0.1f;
    static constexpr float kGemFadeSeconds = 0.2f;
    static constexpr float kGemRiseSeconds = 0.3f;
    static constexpr const char* kGemShownSound = "baozhuShowLevel7";
    static constexpr const char* kGemSetSound = "baozhuXiangQianLevel7";
    static constexpr const char* kRiseSound = "shitaiUpLevel7";

    enum class GemState { Hidden, Showing, Ready, Dragged, Set };

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;

    void passThePinTuGameCall();
    void pingTaiMoveEndCall(const BaseObsControl* platform);

    engine::Node* getGem() const { return gem; }
    GemState getGemState() const { return gemState; }
    bool isHoldingTheStage() const { return rising.holds(); }

protected:
    const Look& look() const override { return kLook; }
    void readPartners(engine::ValueMap& values) override;
    void solved() override;

private:
    bool inGrabArea(engine::Touch* touch) const;
    void gemHome();
    void releaseTheStage();

    engine::Node* gem = nullptr;
    GemState gemState = GemState::Hidden;
    PartnerArrivals platforms;
    // Once the gem is set, the controls are held until the last platform is up.
    ControlsHold rising;
};
