#pragma once

#include "GUI/Puzzle/Mechanisms/LayoutParts.h"
#include "GUI/Puzzle/Mechanisms/LookNeeds.h"
#include "GUI/Puzzle/Obstacles/BaseObsControl.h"
#include "Ui/Widget.h"

#include <array>
#include <string>

// An altar with two plants, each grown by its three rune buttons: seed, sprout, bloom. A plant in full bloom
// is a platform she can stand on, and pressing its seed button again withers it. The platform is the left
// bloom, the right one or both together, and it stands only while a plant is in bloom; each plant dips a little
// at a landing.
class ZhongzijitanInLevel9ObsControl : public vuq::Creatable<ZhongzijitanInLevel9ObsControl, BaseObsControl> {
public:
    using LookNeeds = lookneeds::Needs<lookneeds::Child<"jitanImage/zhongziBtn_L">,
        lookneeds::Child<"jitanImage/fayaBtn_L">, lookneeds::Child<"jitanImage/fanrongBtn_L">,
        lookneeds::Child<"jitanImage/zhongziBtn_R">, lookneeds::Child<"jitanImage/fayaBtn_R">,
        lookneeds::Child<"jitanImage/fanrongBtn_R">, lookneeds::Child<"zhongziStateNode_L/zhongziImage_L">,
        lookneeds::Child<"zhongziStateNode_L/fayaImage_L">, lookneeds::Child<"zhongziStateNode_L/fanrongIamge_L">,
        lookneeds::Child<"zhongziStateNode_R/zhongziImage_R">, lookneeds::Child<"zhongziStateNode_R/fayaImage_R">,
        lookneeds::Child<"zhongziStateNode_R/fanrongImage_R">, lookneeds::Child<"fanrongCol_L">,
        lookneeds::Child<"fanrongCol_R">, lookneeds::Child<"fanrongCol_All">>;

    static constexpr const char* kGrowthLook = "Map/map9/zhongziStateNode";
    static constexpr const char* kPressSound = "seedJiTanFuWenTouchLevel9";
    static constexpr const char* kWitherSound = "seedJiTanDiaoXieLevel9";
    static constexpr const char* kSproutSound = "seedJiTanShengZhangLevel9";
    static constexpr const char* kBloomSound = "seedJiTanFanRongLevel9";
    static constexpr float kDip = 5;
    static constexpr float kDipSeconds = 0.2f;

    enum class Side { Left, Right };
    enum class Button { Seed, Sprout, Bloom };
    // How far a plant has grown.
    enum Growth : int { STAGE_NONE = 0, STAGE_SPROUTED = 1, STAGE_BLOOMING = 2 };

    void initWithValueArr(engine::ValueMap& values) override;
    engine::Rect getCollisionRectByPosition(const engine::Vec2& position) override;
    engine::Vec2 getNowPos() override;
    // The body never counts as moving, so it carries nobody and never sweeps through her when it appears.
    void updateChange(float /*dt*/) override { recardLastPos(getNowPos()); }
    void notCollisionWithRoleCall(float dt) override;

    int getStage(Side side) const { return plant(side).stage; }
    bool isBloomed(Side side) const { return plant(side).bloomed; }
    engine::Widget* getButton(Side side, Button button) const;
    engine::Node* getPlantNode(Side side) const { return plant(side).node; }
    // The bloom body that stands now, or null.
    engine::Node* bloomBody() const;

private:
    struct Plant {
        std::array<engine::Widget*, 3> buttons{};
        engine::Node* node = nullptr;
        LayoutWithTimeline growth;
        int stage = STAGE_NONE;
        bool bloomed = false;
        bool dipArmed = false;
        FrameCall events;
    };

    const Plant& plant(Side side) const { return side == Side::Left ? left : right; }
    Plant& plant(Side side) { return side == Side::Left ? left : right; }
    // A rune button is heard as it goes down and pressed as it comes up, chosen by its name.
    void uiHandle(engine::Widget* sender, engine::Widget::TouchEventType event);
    void onZhongziBtnLClick() { onSeed(left); }
    void onFayaBtnLClick() { onSprout(left); }
    void onFanrongBtnLClick() { onBloom(left); }
    void onZhongziBtnRClick() { onSeed(right); }
    void onFayaRClick() { onSprout(right); }
    void onFanrongRClick() { onBloom(right); }
    // A plant's growth ends: in bloom it bears her, withered it no longer does.
    void frameCallL(engine::Frame* frame) { left.events(frame); }
    void frameCallR(engine::Frame* frame) { right.events(frame); }
    void onSeed(Plant& p);
    void onSprout(Plant& p);
    void onBloom(Plant& p);
    void setButtons(Plant& p, bool seed, bool sprout, bool bloom);
    void withered(Plant& p);
    void dip(Plant& p);

    Plant left;
    Plant right;
    engine::Node* bodyLeft = nullptr;
    engine::Node* bodyRight = nullptr;
    engine::Node* bodyBoth = nullptr;
};
