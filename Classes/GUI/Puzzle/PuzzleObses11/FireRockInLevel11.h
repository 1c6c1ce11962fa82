#pragma once

#include "Core/Ref.h"
#include "GUI/Puzzle/Mechanisms/LookNeeds.h"
#include "GUI/Puzzle/Obstacles/BaseObsControl.h"
#include "Ui/TimelineAction.h"

#include <array>
#include <optional>
#include <string>

// The unseen box in the way of a rock's fire. It kills while its rock leaves it armed, and a revive only
// makes it testable again: armed or not stays as the rock left it.
class HuoYanPengZhuangInLevel11ObsControl : public vuq::Creatable<HuoYanPengZhuangInLevel11ObsControl, BaseObsControl> {
public:
    void initWithValueArr(engine::ValueMap& values) override;
    // True arms the box, false disarms it.
    void SetHide(bool armed) { this->armed = armed; }
    bool isArmed() const { return armed; }

private:
    bool armed = true;
};

// One pillar of fire from a nozzle of the rock, long or short by the way it points. It is a part of the
// rock's look, never tested against the heroine: the rock's fire box kills.
class HuoZhuInLevel11ObsControl : public vuq::Creatable<HuoZhuInLevel11ObsControl, BaseObsControl> {
public:
    static constexpr const char* kLayout = "Map/map11/HuoZhuLevel11Node.csb";

    bool init() override;
    ColStruct colWithRole(PuzzleRole* role, const engine::Vec2& next) override;

    // Points the pillar at `angle` degrees for a rock of `type`, and lets it appear.
    void SetPenHuoRotation(int type, float angle);
    // Counts a quarter turn of the ring and appears, long or short, for the new direction.
    void HuoZhuChuXian();
    void HuoZhuXiaoShi();

    int getAngle() const { return angle; }
    engine::TimelineAction* getTimeline() const { return timeline.get(); }

    // Whether a pillar of a rock of `type` appears long, or short, at `angle`; and the same as it vanishes,
    // whose table is not the same for every type. Neither for an unknown type.
    enum class Length { None, Short, Long };
    static Length appearing(int type, int angle);
    static Length vanishing(int type, int angle);

private:
    void play(const char* animation, bool loop);

    engine::Node* look = nullptr;
    engine::RefPtr<engine::TimelineAction> timeline;
    int type = 0;
    int angle = 0;
};

// A rock with up to four nozzles on a ring; every tap turns the ring a quarter turn clockwise, and after each
// turn the rock arms or disarms its fire box by how many turns it has made. It turns once as it loads.
class DuoMianPenHuoYanInLevel11ObsControl : public vuq::Creatable<DuoMianPenHuoYanInLevel11ObsControl, BaseObsControl> {
public:
    using MapNeeds = mapneeds::Needs<mapneeds::OneOf<"huoZhuType", 1, 2, 3>,
        mapneeds::Trigger<"needFindName", HuoYanPengZhuangInLevel11ObsControl>>;
    using LookNeeds = lookneeds::Needs<lookneeds::Child<"PenHuoShiNode/Image_23">,
        lookneeds::Child<"PenHuoShiNode/PenHuoKouNode_1">, lookneeds::Child<"PenHuoShiNode/PenHuoKouNode_2">,
        lookneeds::Child<"PenHuoShiNode/PenHuoKouNode_3">, lookneeds::Child<"PenHuoShiNode/PenHuoKouNode_4">>;

    static constexpr int kNozzles = 4;
    static constexpr float kTurnSeconds = 0.5f;
    static constexpr float kQuarterTurn = 90;
    static constexpr int kFaceZ = 100;

    void initWithValueArr(engine::ValueMap& values) override;
    virtual void PenHuoKouRotaAct();

    int getTurns() const { return turns; }
    int getType() const { return huoZhuType; }
    engine::Node* getRing() const { return ring; }
    HuoZhuInLevel11ObsControl* getPillar(int nozzle) const { return pillars[nozzle - 1]; }
    // Whether a rock of `type` arms its box after the turn that brings its counter to `turns`; empty for a
    // type that leaves the box alone.
    static std::optional<bool> armsAfter(int type, int turns);

private:
    void turned();

    engine::Node* ring = nullptr;
    // Children of the ring.
    std::array<HuoZhuInLevel11ObsControl*, kNozzles> pillars{};
    int huoZhuType = 0;
    int turns = 0;
    std::string boxName;
};
