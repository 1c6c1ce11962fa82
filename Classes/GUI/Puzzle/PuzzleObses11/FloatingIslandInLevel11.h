#pragma once

#include "GUI/Puzzle/Mechanisms/DippingPlatform.h"
#include "GUI/Puzzle/Obstacles/BaseObsControl.h"

// A rock floating over the lava that she lands on from above and passes through from below and the sides;
// its picture sinks a little under her feet.
class FuKongDaoInLevel11ObsControl
    : public vuq::Creatable<FuKongDaoInLevel11ObsControl, DippingPlatform<BaseObsControl, true>> { };
