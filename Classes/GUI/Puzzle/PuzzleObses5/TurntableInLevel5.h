#pragma once

#include "GUI/Puzzle/Mechanisms/RingPicture.h"
#include "GUI/Puzzle/PuzzleObses5/DrawbridgeInLevel5.h"

#include <string>

// The turntable picture of the fifth level: turned upright, it lowers the drawbridge ("diaoQiaoName"). A
// finger that leaves its ring's own band turns nothing more until it lifts.
class ZhuanPanGameInLevel5ObsControl : public vuq::Creatable<ZhuanPanGameInLevel5ObsControl, RingPicturePuzzle> {
public:
    using MapNeeds = mapneeds::Needs<mapneeds::Solid<"diaoQiaoName", DiaoQiaoInLevel5ObsControl>>;
    using LookNeeds = lookneeds::Needs<lookneeds::Child<"zhuanPanNode/zhuanPanImag1">,
        lookneeds::Child<"zhuanPanNode/zhuanPanImag2">, lookneeds::Child<"zhuanPanNode/zhuanPanImag3">>;
    static constexpr Look kLook{"zhuanPanNode", {"zhuanPanImag1", "zhuanPanImag2", "zhuanPanImag3"}, "zhuanpanLevel5",
        {kDiscRadius, kMiddleRingRadius}, {kMiddleRingRadius, kOuterRingRadius}};

    void havePassTheZhuanPanPinTuGame();

protected:
    const Look& look() const override { return kLook; }
    void readPartners(engine::ValueMap& values) override;
    void solved() override { havePassTheZhuanPanPinTuGame(); }

private:
    std::string bridgeName;
};
