#pragma once

#include "GUI/Puzzle/Obstacles/MoveObsControl.h"
#include "GUI/Puzzle/PuzzleObses4/RingPictureInLevel4.h"

#include <string>

// An island that the solved turntable picture raises: hidden from collision and still until then, it rises
// along its path while the world shakes, and at the end of its one pass tells the picture it has arrived.
class ZhanPanIslandInLevel4ObsControl : public vuq::Creatable<ZhanPanIslandInLevel4ObsControl, MoveObsControl>,
                                        public ZhuanPanRisingIsland {
public:
    using MapNeeds = mapneeds::Needs<MoveObsControl::MapNeeds,
        mapneeds::Trigger<"zhuanPanPinTuName", ZhuanPanPinTuGameInLevel4ObsControl>>;
    void initWithValueArr(engine::ValueMap& values) override;
    void startZhuanPanIslandEffect() override;

    bool isRaised() const { return raised; }

private:
    void arrived();

    std::string puzzleName;
    bool raised = false;
};
