#pragma once

#include "GUI/Puzzle/Mechanisms/LookNeeds.h"
#include "GUI/Puzzle/Mechanisms/MapNeeds.h"
#include "GUI/Puzzle/Mechanisms/PictureHazard.h"
#include "GUI/Puzzle/PuzzleObses12/MovingPlatformInLevel12.h"

#include <string>

// A teapot whose water column kills. The timed kind pours, flows and stops for ever on its delays; the
// tapped kind rests until the player taps the pot, then pours once and starts its moving platform.
class ChaHuInLevel12ObsControl : public vuq::Creatable<ChaHuInLevel12ObsControl, PictureHazardObsControl> {
public:
    using MapNeeds = mapneeds::Needs<mapneeds::OneOf<"type", 1, 2>,
        mapneeds::When<"type", 2, mapneeds::Solid<"needFindName", YiDongPingTaiInLevel12ObsControl>>>;
    using LookNeeds = lookneeds::Needs<lookneeds::Child<"Node_1/shuizhu/bitiColImag">, lookneeds::Child<"Node_1/hu">,
        lookneeds::Child<"Node_1/shuihua1">, lookneeds::Child<"Node_1/shuihua2">, lookneeds::Animation<"ping">,
        lookneeds::Animation<"daoshui">, lookneeds::Animation<"xunhuan">, lookneeds::Animation<"shou">,
        lookneeds::Event<"enddaoshui">, lookneeds::Event<"endtingzhidaoshui">>;

    enum Kind : int { KIND_TIMED = 1, KIND_TAPPED = 2 };

    // The tapped pot starts its platform this long into the flow, and stops pouring this much later.
    static constexpr float kPlatformAfter = 0.4f;
    static constexpr float kTappedFlowRest = 1.8f;
    static constexpr const char* kSplashPicture = "res/Map/map12/3-1-jitan_2_guang3.png";
    static constexpr const char* kPotPicture = "res/Map/map12/8-chahu1.png";

    void initWithValueArr(engine::ValueMap& values) override;
    bool onTouchBegan(engine::Touch* touch) override;

    void PingAnim();
    void startDaoShuiAnim();
    void startTingZhiDaoShuiAnim();
    void ShuiXunHuanAnim();
    // The pour's end and the stop's end go on with the cycle.
    void animFrameCall(engine::Frame* frame);

    int getKind() const { return kind; }
    engine::Node* getPot() const { return pot; }

private:
    void poured();
    void stopped();

    // Nodes of the teapot's own look.
    engine::Node* pot = nullptr;
    FrameCall frameEvents;
    float startDelay = 0;
    float betweenDelay = 0;
    float continueDelay = 0;
    int kind = 0;
    std::string platformName;
};
