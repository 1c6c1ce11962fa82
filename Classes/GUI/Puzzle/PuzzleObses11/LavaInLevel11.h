#pragma once

#include "GUI/Puzzle/Mechanisms/CyclingHazard.h"
#include "GUI/Puzzle/Mechanisms/Drip.h"
#include "GUI/Puzzle/Mechanisms/LookNeeds.h"
#include "GUI/Puzzle/Obstacles/MoveObsControl.h"

// A crack in the cave roof that lets a drop of lava fall again and again; the falling drop kills. Its
// landings are silent.
class YanJiangInLevel11ObsControl : public vuq::Creatable<YanJiangInLevel11ObsControl, DripObsControl> {
public:
    using MapNeeds = mapneeds::Needs<DripObsControl::MapNeeds, mapneeds::Key<"yanJiangSourcePath">>;
    using LookNeeds = lookneeds::Needs<lookneeds::Animation<"showAnim">, lookneeds::Animation<"normalAnim">,
        lookneeds::Animation<"posuiAnim">, lookneeds::Event<"endShow">, lookneeds::Event<"startNormal">,
        lookneeds::Event<"endPoSui">>;

    YanJiangInLevel11ObsControl()
        : Creatable("yanJiangSourcePath", nullptr)
    { }
};

// A nozzle that shoots fire out, holds it two seconds and draws it back, for ever from its start delay;
// the fire kills wherever the look carries its hidden box. One with "isDown" 0 hangs upside down.
class UpDownPenHuoInLevel11ObsControl : public vuq::Creatable<UpDownPenHuoInLevel11ObsControl, CyclingHazard> {
public:
    using LookNeeds = lookneeds::Needs<lookneeds::Child<"Image_2/bitiColImag">, lookneeds::Animation<"yincangAnim">,
        lookneeds::Animation<"chuxianAnim">, lookneeds::Animation<"xiaoshiAnim">, lookneeds::Event<"endchuxian">,
        lookneeds::Event<"endDownInDownAnim">, lookneeds::Event<"endDownAnim">>;

    static constexpr const char* kWithdrawSound = "biTiUpLevel10";
    // How long the fire stays out before it withdraws.
    static constexpr float kFireOutSeconds = 2.0f;
    static constexpr float kUpsideDown = 180;

    UpDownPenHuoInLevel11ObsControl()
        : Creatable(Rules{"Image_2/bitiColImag", hitpicture::AnchoredBox::Hang::FromBottomCentre, "xiaoshiAnim", "",
            "endDownInDownAnim", kWithdrawSound, "endDownAnim", Rest::Never, "yincangAnim", false})
    { }

    void initWithValueArr(engine::ValueMap& values) override;
    // The fire comes out; it withdraws two seconds after it is fully out.
    void startAction() override { startMoveDown(); }
    void startMoveDown();
    void startMoveUp() { CyclingHazard::startAction(); }

protected:
    std::map<std::string, std::function<void()>> moreEvents() override;
};

// A fish of lava that swims its path from the moment it is loaded; she can ride on its back.
class YanJiangYuInLevel11ObsControl : public vuq::Creatable<YanJiangYuInLevel11ObsControl, MoveObsControl> {
public:
    void initWithValueArr(engine::ValueMap& values) override;
};
