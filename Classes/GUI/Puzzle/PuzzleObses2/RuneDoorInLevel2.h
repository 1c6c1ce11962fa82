#pragma once

#include "GUI/Puzzle/Mechanisms/PathDoor.h"

// The stone door that bars the way past the rune panel: solved, the panel slides it away along its path.
class ZiFuGameShiMenInLevel2ObsControl : public vuq::Creatable<ZiFuGameShiMenInLevel2ObsControl, PathDoorObsControl> {
public:
    static constexpr const char* kDoorSound = "stoneDoorLevel2";

    ZiFuGameShiMenInLevel2ObsControl()
        : Creatable(kDoorSound)
    { }

    void passGameStartMove() { openAlongPath(); }
};
