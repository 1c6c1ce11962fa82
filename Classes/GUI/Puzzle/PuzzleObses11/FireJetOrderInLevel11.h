#pragma once

#include "GUI/Puzzle/Mechanisms/LayoutParts.h"
#include "GUI/Puzzle/Mechanisms/LookNeeds.h"
#include "GUI/Puzzle/Mechanisms/MapNeeds.h"
#include "GUI/Puzzle/Obstacles/BaseObsControl.h"

#include <array>
#include <string>

class PenHuoJiGuanInLevel11ObsControl;

// The unseen keeper of the four fire jets' order: it counts the jets tapped in its order and, at a tap out of
// order, raises again every cover lowered so far.
class PenHuoJiGuanKongZhiQiInLevel11ObsControl
    : public vuq::Creatable<PenHuoJiGuanKongZhiQiInLevel11ObsControl, BaseObsControl> {
public:
    static constexpr int kJets = 4;
    // The jets by their numbers (0 to 3), in the order their covers must come down.
    static constexpr std::array<int, kJets> kOrder{3, 0, 1, 2};
    // The jet of number n is named by this format with n + 1.
    static constexpr const char* kJetNameFormat = "penhuohuozhuObj%d";

    static std::string jetName(int number);

    virtual void ClinckNum(int number);
    virtual bool IsRight() const { return right; }
    virtual bool IsPass() const { return pass; }

    int getTapCount() const { return tapCount; }

private:
    std::array<int, kJets> taps{};
    int tapCount = 0;
    bool right = false;
    bool pass = false;
};

// A fire jet burning under a cover that a tap in the right order lowers, so she can walk on it. Landing on it
// while it burns, or while its cover moves, kills her.
class PenHuoJiGuanInLevel11ObsControl : public vuq::Creatable<PenHuoJiGuanInLevel11ObsControl, BaseObsControl> {
public:
    using MapNeeds = mapneeds::Needs<mapneeds::Key<"oneSelfNum">,
        mapneeds::Solid<"chufaqiName", PenHuoJiGuanKongZhiQiInLevel11ObsControl>>;
    using LookNeeds = lookneeds::Needs<lookneeds::Child<"HuoYanNode/Image_3">, lookneeds::Child<"huo">,
        lookneeds::Animation<"huoyanchixuAnim">, lookneeds::Animation<"zhaozidownAnim">,
        lookneeds::Animation<"zhaoziupAnim">, lookneeds::Event<"endDown">, lookneeds::Event<"endUp">>;

    static constexpr const char* kFlameLayout = "Map/map11/huo.csb";
    static constexpr float kFlameScale = 0.6f;

    void initWithValueArr(engine::ValueMap& values) override;
    // The whole tap, by the game's rules, happens as the touch begins: the keeper counts it and the cover comes
    // down if it was in order. The touch is claimed only when the order was already solved before it.
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* /*touch*/) override { }
    void onTouchEnded(engine::Touch* /*touch*/) override { }

    virtual void resetClickTime() { }
    virtual void zhaoziDown();
    virtual void zhaoziUp();

    bool isCoverDown() const { return coverDown; }
    engine::Node* getTapPicture() const { return tapPicture; }

private:
    void coverCameDown();
    void coverWentUp();

    int oneSelfNum = 0;
    std::string controllerName;
    // A picture of the jet's own look, which it owns.
    engine::Node* tapPicture = nullptr;
    LayoutWithTimeline flame;
    bool coverDown = false;
};
