#pragma once

#include "GUI/Puzzle/Mechanisms/RingPicture.h"

#include <string>

class DownStoneInLevel3ObsControl;

// The three-ring picture of the third level. Turned upright, it drops the stone hung above the stone
// door's pressure plate.
class PinTuGameInLevel3ObsControl : public vuq::Creatable<PinTuGameInLevel3ObsControl, RingPicturePuzzle> {
public:
    using MapNeeds = mapneeds::Solid<"fallDownStoneName", DownStoneInLevel3ObsControl>;
    static constexpr Look kLook{"PinTuNode", {"PinTuImag1", "PinTuImag2", "PinTuImag3"}, "pinTuRotaLevel3"};

    // Lets the stone fall.
    void passGameCall();

protected:
    const Look& look() const override { return kLook; }
    void readPartners(engine::ValueMap& values) override;
    void solved() override { passGameCall(); }

private:
    std::string stoneName;
};
