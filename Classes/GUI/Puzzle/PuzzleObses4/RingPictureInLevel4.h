#pragma once

#include "GUI/Puzzle/Mechanisms/RingPicture.h"

#include <string>
#include <vector>

// What the turntable picture asks of an island it raises. The island reports its arrival back with
// `ZhuanPanPinTuGameInLevel4ObsControl::zhanPanIslandHadEffected`.
class ZhuanPanRisingIsland {
public:
    virtual ~ZhuanPanRisingIsland() = default;
    virtual void startZhuanPanIslandEffect() = 0;
};

// The turntable picture of the fourth level. Turned upright, it raises the islands it names, with the
// grinding of stone until the last of them has arrived; the islands shake the scene while they rise, and
// the last arrival ends the shake.
class ZhuanPanPinTuGameInLevel4ObsControl
    : public vuq::Creatable<ZhuanPanPinTuGameInLevel4ObsControl, RingPicturePuzzle> {
public:
    using MapNeeds = mapneeds::Solid<"ZhuanPanIslandNames", ZhuanPanRisingIsland>;
    static constexpr Look kLook{"zhuanPanNode", {"zhuanPanImag1", "zhuanPanImag2", "zhuanPanImag3"}, "zhuanPanLevel4"};
    static constexpr const char* kRiseSound = "shiTaiLevel4";

    // Starts every named island.
    void havePassTheZhuanPanPinTuGame();
    // An island's rise has ended.
    void zhanPanIslandHadEffected(const BaseObsControl* island);

    bool allIslandsArrived() const;

protected:
    const Look& look() const override { return kLook; }
    void readPartners(engine::ValueMap& values) override;
    void solved() override { havePassTheZhuanPanPinTuGame(); }

private:
    void endWhenAllArrived();

    std::vector<std::string> islandNames;
    std::vector<bool> islandArrived;
    // The grinding and the shake end once.
    bool ended = false;
};
