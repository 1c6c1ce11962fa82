#pragma once

#include "GUI/Puzzle/Mechanisms/LookNeeds.h"
#include "GUI/Puzzle/Mechanisms/MapNeeds.h"
#include "GUI/Puzzle/Obstacles/BaseObsControl.h"

#include <array>
#include <string>

class CallChuanJiGuanInLevel6ObsControl;

// A boat the horns call: it sails to its far stop and waits there; when she lands on it, it carries her home
// and arms the horns again.
class ZhaoHuanChuanInLevel6ObsControl : public vuq::Creatable<ZhaoHuanChuanInLevel6ObsControl, BaseObsControl> {
public:
    using MapNeeds = mapneeds::Needs<mapneeds::Trigger<"callChuanJiGuanName", CallChuanJiGuanInLevel6ObsControl>>;
    // The boat's state by its numbers in the game; on the way out it still reads at rest.
    enum State : int { AT_REST = 0, WAITING_FAR = 1, GOING_HOME = 2 };

    void initWithValueArr(engine::ValueMap& values) override;
    void startKaiChuan();
    void startBack();

    int getState() const;
    const engine::Vec2& getHome() const { return home; }
    const engine::Vec2& getFarStop() const { return farStop; }

private:
    float tripSeconds() const;

    std::string hornsName;
    engine::Vec2 home;
    engine::Vec2 farStop;
    float speed = 0;
    // A call while it sails out is ignored.
    enum class Trip { AtRest, SailingOut, WaitingFar, GoingHome };
    Trip trip = Trip::AtRest;
};

// Four horns; blown yellow, red, blue, green, they call the boat. A wrong horn, or yellow again, starts the
// order over.
class CallChuanJiGuanInLevel6ObsControl : public vuq::Creatable<CallChuanJiGuanInLevel6ObsControl, BaseObsControl> {
public:
    using LookNeeds
        = lookneeds::Needs<lookneeds::Child<"huanglabaImag">, lookneeds::Child<"huanglabaImag/shengyinNode">,
            lookneeds::Child<"honglabaImag">, lookneeds::Child<"honglabaImag/shengyinNode">,
            lookneeds::Child<"lanlabaImag">, lookneeds::Child<"lanlabaImag/shengyinNode">,
            lookneeds::Child<"lvlabaImag">, lookneeds::Child<"lvlabaImag/shengyinNode">>;
    using MapNeeds = mapneeds::Needs<mapneeds::Solid<"chuanName", ZhaoHuanChuanInLevel6ObsControl>>;

    enum Horn : int { YELLOW = 1, RED = 2, BLUE = 3, GREEN = 4 };
    static constexpr int kHornCount = 4;
    static constexpr const char* kBlowSound = "labaLevel6";
    static constexpr const char* kWaveLayout = "Map/map6/labaShengYinNodeLevel6.csb";
    static constexpr float kSwellSeconds = 0.1f;
    static constexpr float kHoldSeconds = 0.4f;
    static constexpr float kSwellScale = 1.2f;

    void initWithValueArr(engine::ValueMap& values) override;
    bool onTouchBegan(engine::Touch* touch) override;
    engine::Vec2 getTouchPosInNode(engine::Node* node, engine::Touch* touch) const;
    void passAndCallChuan();
    void reInitTheCallJiGuan();

    int getProgress() const { return progress; }
    engine::Node* getHorn(int horn) const { return horn >= 1 && horn <= kHornCount ? horns[horn - 1] : nullptr; }

private:
    void blown(int horn, engine::Node* wave);

    std::array<engine::Node*, kHornCount> horns{};
    std::array<engine::Rect, kHornCount> touchRects{};
    int progress = 0;
    std::string boatName;
};
